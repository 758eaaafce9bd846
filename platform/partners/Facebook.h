#pragma once
// Our stand-in of the Facebook SDK: as much of it as the game calls. Every
// call is recorded in a journal that tests read; the "initialised" flag is
// set by whoever starts the SDK (an adapter, or a test). Main thread only;
// the engine's static reset clears it all.
#include <string>
#include <vector>

namespace engine::partners {

class Facebook {
  public:
    static bool IsInitialized();
    static void SetInitialized(bool initialized);
    // Records "ActivateApp".
    static void ActivateApp();
    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners

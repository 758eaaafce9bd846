#pragma once
// Our stand-in of the GameAnalytics SDK: as much of it as the game calls.
// Every call is recorded in a journal that tests read; the "initialisation
// called" flag is set by whoever starts the SDK (an adapter, or a test).
// Main thread only; the engine's static reset clears it all.
#include <string>
#include <vector>

namespace engine::partners {

class GameAnalytics {
  public:
    static bool IsInitializeCalled();
    static void SetInitializeCalled(bool called);
    // Records "NewDesignEvent <eventName>".
    static void NewDesignEvent(const std::string& eventName);
    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners

#pragma once
// Our stand-in of the ad mediation SDK: as much of it as the game calls.
// Every call is recorded in a journal that tests read. Main thread only; the
// engine's static reset clears it all.
#include <string>
#include <vector>

namespace engine::partners {

class Mediation {
  public:
    // Opens the mediation debugger (a development tool); records
    // "ShowMediationDebugger".
    static void ShowMediationDebugger();
    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners

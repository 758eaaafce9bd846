/*
 * Records requests for the mediation debugger in an in-memory journal, which the engine's static
 * reset or Mediation::Reset empties.
 */
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Mediation.h"

namespace engine::partners {

namespace {
struct State {
    std::vector<std::string> mediationJournal;
};
State& S() {
    static State state;
    return state;
}
const bool resetRegistered = [] {
    // Assigning a fresh State restores whatever fields it has, so a field added later is reset
    // too.
    RegisterStaticReset([] { S() = State{}; });
    return true;
}();
}  // namespace

void Mediation::ShowMediationDebugger() {
    (void)resetRegistered;
    S().mediationJournal.push_back("ShowMediationDebugger");
}
const std::vector<std::string>& Mediation::journal() {
    return S().mediationJournal;
}
void Mediation::Reset() {
    S().mediationJournal.clear();
}

}  // namespace engine::partners

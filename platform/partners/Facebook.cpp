/*
 * Journals calls and plays back scripted answers for one shared State reached through S(). Init
 * keeps the hide callback at once but answers through DeliverLater, so the flag and the completion
 * callback come on a later frame. CoverGame replays the kept callback, and Reset clears flags,
 * callback and journal together.
 */
#include "platform/partners/Facebook.h"

#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Deliver.h"
#include "platform/partners/JournalText.h"

namespace engine::partners {

using journal_text::Flag;

namespace {

struct State {
    bool initialized = false;
    bool initFails = false;
    Facebook::HideCallback onHide;
    std::vector<std::string> journal;
};
State& S() {
    static State state = [] {
        RegisterStaticReset([] { S() = State{}; });
        return State{};
    }();
    return state;
}

}  // namespace

bool Facebook::IsInitialized() {
    return S().initialized;
}
void Facebook::SetInitialized(bool initialized) {
    S().initialized = initialized;
}
void Facebook::Init(InitCallback onInit, HideCallback onHide) {
    State& s = S();
    s.journal.push_back("Init");
    s.onHide = std::move(onHide);
    DeliverLater([onInit = std::move(onInit)] {
        // The script is read when the answer runs, so SetInitFails still counts between Init and
        // that web phase. A failed start leaves the flag as it was, so onInit must look at
        // IsInitialized to tell the outcomes apart.
        if (!S().initFails) S().initialized = true;
        if (onInit) onInit();
    });
}
void Facebook::ActivateApp() {
    S().journal.push_back("ActivateApp");
}
void Facebook::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    std::string list;
    for (const auto& option : options) list += (list.empty() ? "" : ",") + option;
    S().journal.push_back("SetDataProcessingOptions " + list + " " + std::to_string(country) + " " +
                          std::to_string(state));
}
void Facebook::SetAutoLogAppEventsEnabled(bool enabled) {
    S().journal.push_back(std::string("SetAutoLogAppEventsEnabled ") + Flag(enabled));
}
void Facebook::SetAdvertiserIDCollectionEnabled(bool enabled) {
    S().journal.push_back(std::string("SetAdvertiserIDCollectionEnabled ") + Flag(enabled));
}
void Facebook::SetInitFails(bool fails) {
    S().initFails = fails;
}
bool Facebook::CoverGame(bool isGameShown) {
    // A copy is called because the callback may itself call Init or Reset, which replace the
    // stored function while it runs.
    const HideCallback hide = S().onHide;
    if (!hide) return false;
    hide(isGameShown);
    return true;
}
const std::vector<std::string>& Facebook::journal() {
    return S().journal;
}
void Facebook::Reset() {
    S() = State{};
}

}  // namespace engine::partners

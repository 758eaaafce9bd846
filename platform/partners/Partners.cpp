#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Facebook.h"
#include "platform/partners/GameAnalytics.h"

namespace engine::partners {

namespace {
struct State {
    bool gameAnalyticsInitializeCalled = false;
    std::vector<std::string> gameAnalyticsJournal;
    bool facebookInitialized = false;
    std::vector<std::string> facebookJournal;
};
State& S() {
    static State state;
    return state;
}
const bool resetRegistered = [] {
    RegisterStaticReset([] { S() = State{}; });
    return true;
}();
}  // namespace

bool GameAnalytics::IsInitializeCalled() {
    (void)resetRegistered;
    return S().gameAnalyticsInitializeCalled;
}
void GameAnalytics::SetInitializeCalled(bool called) {
    S().gameAnalyticsInitializeCalled = called;
}
void GameAnalytics::NewDesignEvent(const std::string& eventName) {
    S().gameAnalyticsJournal.push_back("NewDesignEvent " + eventName);
}
const std::vector<std::string>& GameAnalytics::journal() {
    return S().gameAnalyticsJournal;
}
void GameAnalytics::Reset() {
    S().gameAnalyticsInitializeCalled = false;
    S().gameAnalyticsJournal.clear();
}

bool Facebook::IsInitialized() {
    return S().facebookInitialized;
}
void Facebook::SetInitialized(bool initialized) {
    S().facebookInitialized = initialized;
}
void Facebook::ActivateApp() {
    S().facebookJournal.push_back("ActivateApp");
}
const std::vector<std::string>& Facebook::journal() {
    return S().facebookJournal;
}
void Facebook::Reset() {
    S().facebookInitialized = false;
    S().facebookJournal.clear();
}

}  // namespace engine::partners

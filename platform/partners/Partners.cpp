#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Facebook.h"
#include "platform/partners/GameAnalytics.h"
#include "platform/partners/Mediation.h"

namespace engine::partners {

namespace {
struct State {
    bool gameAnalyticsInitializeCalled = false;
    std::vector<std::string> gameAnalyticsJournal;
    bool facebookInitialized = false;
    std::vector<std::string> facebookJournal;
    std::vector<std::string> mediationJournal;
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

/*
 * Sends game events to the analytics services and the log, and runs the startup sequence that
 * announces the SDKs and reports the launch. Start begins StartupRoutine, which sets the shared
 * flag, raises the launched event and then starts FirstLaunchRoutine. The ad and level methods do
 * nothing without a live instance, while Log works at any time and marks its lines accordingly.
 */
#include "app/analytics/Analytics.h"

#include "kit/version/GameVersionHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Application.h"
#include "platform/partners/Facebook.h"
#include "platform/partners/GameAnalytics.h"
#include "sdk/Trevic.h"

namespace ovrel {

using Orv::TrevicSDK::Runtime::_Trevic::Trevic;

namespace {
// Initialising this constant registers the reset, which puts the static flag back to false so that
// a value from an earlier run does not carry over.
const bool resetRegistered = [] {
    engine::RegisterStaticReset([] { Analytics::IsSDKsInitilazied = false; });
    return true;
}();
}  // namespace

void Analytics::Awake() {
    (void)resetRegistered;
    MonoSingleton::Awake();
    // A stray is neither kept across scenes nor, by the same test in Start, allowed to run the
    // startup sequence a second time.
    if (IsStray()) {
        Log("Duplicate Analytics object. Are you loading EntryScene twice?");
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
}

void Analytics::Start() {
    if (IsStray()) return;
    StartRoutine(StartupRoutine());
}

engine::Routine Analytics::StartupRoutine() {
    co_await engine::NextFrame{};
    // Set before the event is raised, so a listener that reads the flag already finds it true.
    IsSDKsInitilazied = true;
    SDKInitLaunchedEvent.Raise();
    StartRoutine(FirstLaunchRoutine());
}

engine::Routine Analytics::FirstLaunchRoutine() {
    // Launches in the editor are not reported.
    if (engine::Application::isEditor()) co_return;
    // Holds the event back until GameAnalytics initialisation has been called; if that never
    // happens, no launch event is sent. The result is "GameLaunched:First" or
    // "GameLaunched:Regular".
    co_await engine::WaitUntil{[] { return engine::partners::GameAnalytics::IsInitializeCalled(); }};
    co_await engine::NextFrame{};
    const bool first = GameVersionHandler::GetVersionInfo().firstInstall;
    engine::partners::GameAnalytics::NewDesignEvent(std::string("GameLaunched:") +
                                                    (first ? "First" : "Regular"));
}

void Analytics::OnApplicationPause(bool paused) {
    // The engine reports both pause and resume here; only a resume with Facebook initialised goes
    // on.
    if (paused || !engine::partners::Facebook::IsInitialized()) return;
    engine::partners::Facebook::ActivateApp();
    Log("Resume game for FB.");
}

void Analytics::LogAdResult(const AdsIntegration::AdRequest& request, AdsIntegration::AdResult result) {
    if (!instance) return;
    // Sends the type and result by name; the rewarded placement is not part of the event.
    Trevic::Instance().ANALYTICS_CustomEvent("AdResult", {{"Type", AdsIntegration::ToString(request.adType)},
                                                          {"Result", AdsIntegration::ToString(result)}});
}

void Analytics::LogLevelStart(int levelIndex) {
    if (!instance) return;
    Log("LevelStarted:" + std::to_string(levelIndex));
    Trevic::Instance().ANALYTICS_ProgressionEvents().LevelStart(levelIndex);
}

void Analytics::LogLevelCompleted(int levelIndex) {
    if (!instance) return;
    Log("LevelCompleted:" + std::to_string(levelIndex));
    Trevic::Instance().ANALYTICS_ProgressionEvents().LevelComplete(levelIndex);
}

// Goes to the log only. Layer 2 of level 7 gives "LayerStarted:2:Level7".
void Analytics::LogLayerStart(int layerIndex, int levelIndex) {
    if (!instance) return;
    Log("LayerStarted:" + std::to_string(layerIndex) + ":Level" + std::to_string(levelIndex));
}

void Analytics::LogGenericEvent(const std::string& eventName) {
    Log(eventName);
}

void Analytics::Log(std::string_view message) {
    const char* prefix = instance ? "(Analytics) " : "(Analytics - Not Initialized) ";
    // The view is copied to a std::string because a character pointer and a string_view can't be
    // joined with +.
    engine::Debug::Log(prefix + std::string(message));
}

}  // namespace ovrel

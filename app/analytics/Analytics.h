#pragma once
// The game's bridge to analytics: the ad-result event, the GameAnalytics
// design event for a first or regular launch, optional level progression
// events, the Facebook activation on resume, and the prefixed log of every
// analytics message. A persistent singleton of the entry scene; it reaches
// the publisher SDK only through its facade.
//
// Its start routine waits one frame, then sets IsSDKsInitilazied, raises
// SDKInitLaunchedEvent and starts the first-launch routine: outside the
// editor, once GameAnalytics reports its initialisation called and one more
// frame has passed, the design event "GameLaunched:First" (first install,
// from the game version handler) or "GameLaunched:Regular" is sent, once per
// run.
#include <string>
#include <string_view>

#include "app/ads/AdTypes.h"
#include "kit/core/MonoSingleton.h"

namespace ovrel {

class Analytics : public MonoSingleton<Analytics> {
  public:
    engine::Event<> SDKInitLaunchedEvent;
    // False until the start routine has run.
    static inline bool IsSDKsInitilazied = false;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // "AdResult" with "Type" and "Result" (member names); nothing without an instance.
    static void LogAdResult(const AdsIntegration::AdRequest& request, AdsIntegration::AdResult result);
    // "LevelStarted:<n>" / "LevelCompleted:<n>" and the facade's level
    // progression event; nothing without an instance.
    static void LogLevelStart(int levelIndex);
    static void LogLevelCompleted(int levelIndex);
    // "LayerStarted:<layer>:Level<level>"; nothing without an instance.
    static void LogLayerStart(int layerIndex, int levelIndex);
    // Writes the name to the log; nothing is sent.
    static void LogGenericEvent(const std::string& eventName);
    // "(Analytics) msg" while an instance lives, else "(Analytics - Not Initialized) msg".
    static void Log(std::string_view message);
    static bool IsAllSDKsInitilaized() { return IsSDKsInitilazied; }

  private:
    engine::Routine StartupRoutine();
    engine::Routine FirstLaunchRoutine();
};

}  // namespace ovrel

#pragma once
// The publisher SDK's facade: the one entry point of the SDK.
//
// It lives on its own scene object "Trevic (singleton)" for the whole run,
// created by Instance() (see TrevicSingleton). It
// - runs the ordered, timed initialisation of all partners (Initialize),
// - holds the static hooks into which partner adapters and the own analytics
//   client register themselves (see TrevicHooks.h for their contract),
// - forwards the game's analytics calls to whatever is registered, and
// - watches pause and resume of the app and reports a session timeout.
// It knows no partner by name: a build without a partner leaves its hooks
// empty. In the authoring editor the analytics operations do nothing and the
// initialisation steps only wait; pause handling is the same everywhere.
//
// Log lines of the facade begin with its object's name and a dot; those of
// the progression, economy and performance objects with their debug name.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/core/Event.h"
#include "sdk/IProgressionEvents.h"
#include "sdk/TrevicConfigObject.h"
#include "sdk/TrevicHooks.h"
#include "sdk/TrevicSingleton.h"
#include "sdk/TrevicTypes.h"
#include "sdk/analytics/TrackingType.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

class Trevic final : public TrevicSingleton<Trevic> {
  public:
    static constexpr const char* kTypeName = "Trevic";
    static constexpr double SessionTimeoutInSeconds = 1800.0;

    // ------------------------------------------------------------ analytics objects

    // Frame-rate and other trackers, run through the tracker factory under
    // the facade's object.
    class PerformanceTrackingClass {
      public:
        explicit PerformanceTrackingClass(std::string debugName) : _debugName(std::move(debugName)) {}
        void PerformanceTrackingStart(const std::string& trackerId, TrackingType type,
                                      SaveDataType saveDataType, int saveInterval);
        // Hands the tracker's samples to ActionAnalyticsPerformance and
        // destroys it; without such a tracker only logs.
        void PerformanceTrackingEnd(const std::string& trackerId);
        // The tracker's samples (empty when it does not exist); with cleanup
        // they are also handed on and then cleared.
        TrevicRecords PerformanceTrackingGetData(const std::string& trackerId, bool cleanup);
        void SaveMetrics(const std::string& trackerId);

      private:
        const std::string _debugName;
    };

    class ProgressionEventsClass final : public EventStructure::IProgressionEvents {
      public:
        explicit ProgressionEventsClass(std::string debugName)
            : ANALYTICS_PerformanceTracking("TrevicProgression"), _debugName(std::move(debugName)) {}

        // Level start also starts the tracker "Level<n>_FPS"; complete and fail end it.
        void LevelStart(int level) override;
        void LevelComplete(int level) override;
        void LevelFail(int level) override;
        void TutorialStart(const std::string& tutorialName) override;
        void TutorialComplete(const std::string& tutorialName) override;
        void AreaUnlocked(const std::string& areaName) override;
        void CharacterUnlocked(const std::string& characterName) override;
        void FeatureUnlocked(const std::string& featureName) override;
        // Forwarded on every call: whether a call is the first is the caller's business.
        void ANALYTICS_MinutePlayed(int minutes);
        void ANALYTICS_FirstPurchase(const std::string& productId);
        void ANALYTICS_FirstInterstitial();
        void ANALYTICS_FirstRewarded(const std::string& placement);
        void ANALYTICS_FirstBanner();

        PerformanceTrackingClass ANALYTICS_PerformanceTracking;

      private:
        const std::string _debugName;
    };

    // Economy events, keyed ":Earned_Soft_Currency" and so on without a label:
    // each handler puts its own in front.
    class GameEconomyEventsClass {
      public:
        explicit GameEconomyEventsClass(std::string debugName) : _debugName(std::move(debugName)) {}
        void Earned_Soft_Currency(int amount, const std::string& type, const std::string& where);
        void Spent_Soft_Currency(int amount, const std::string& type, const std::string& where);
        void Earned_Hard_Currency(int amount, const std::string& type, const std::string& where);
        void Spent_Hard_Currency(int amount, const std::string& type, const std::string& where);

      private:
        void Send(const char* key, const char* operation, int amount, const std::string& type,
                  const std::string& where);
        const std::string _debugName;
    };

    // ------------------------------------------------------------ initialisation tables

    enum class LoadingDictionaryKey {
        InitializationStart = 0,
        PrivacyStart = 1,
        PrivacyGdprStart = 2,
        PrivacyGdprEnd = 3,
        PrivacyAttStart = 4,
        PrivacyAttEnd = 5,
        PrivacyEnd = 6,
        SocialsStart = 7,
        SocialsEnd = 8,
        TreviclyticsStart = 9,
        TreviclyticsEnd = 10,
        RemoteConfigStart = 11,
        RemoteConfigEnd = 12,
        AnalyticsStart = 13,
        AnalyticsEnd = 14,
        AttributionStart = 15,
        AttributionEnd = 16,
        MediationStart = 17,
        MediationEnd = 18,
        InitializationEnd = 19,
    };
    struct LoadingDictionaryValue {
        LoadingDictionaryValue(float progress, std::string description)
            : Progress(progress), Description(std::move(description)) {}
        const float Progress;  // percent
        std::string Description;
    };
    enum class StopwatchDictionaryKey {
        Initialization = 0,
        Privacy = 1,
        PrivacyGdpr = 2,
        PrivacyAtt = 3,
        Socials = 4,
        Treviclytics = 5,
        RemoteConfig = 6,
        Analytics = 7,
        Attribution = 8,
        Mediation = 9,
    };
    struct StopwatchDictionaryValue {
        std::int64_t Duration = 0;  // milliseconds
    };
    // A step's callbacks, (progress in percent, description): an engine::Event
    // that the static reset empties.
    class StepCallback final : public engine::Event<float, const std::string&>, private TrevicResettable {
        void ResetState() override { Clear(); }
    };

    // ------------------------------------------------------------ instance

    Trevic();

    // Set by the last step of the initialisation sequence.
    bool Initialized() const { return m_IsInitialized; }
    EventStructure::IProgressionEvents& ANALYTICS_ProgressionEvents() { return _analyticsProgressionEvents; }
    ProgressionEventsClass& GetInternalProgressionEventsForSDK() { return _analyticsProgressionEvents; }
    GameEconomyEventsClass ANALYTICS_GameEconomyEvents;

    // Labels the key (see IsKeyLabeled) and hands (key, parameters) to every
    // entry of ActionsAnalyticsCustomEventDictionary. A null map is "no map".
    void ANALYTICS_CustomEvent(const std::string& key, const TrevicParameters& parameters);
    // The same with a value, to ActionsAnalyticsCustomEvent.
    void ANALYTICS_CustomEvent(const std::string& key, float value);

    // ------------------------------------------------------------ mediation

    // The six mediation operations, passed through to the mediation hooks
    // with start and end log lines. The first show request of each kind in a
    // session sends its first-of-session event before it reaches the hook.
    // In editor mode the banner operations do nothing and the others call
    // the success callback, if given. Empty callbacks are never called.
    // With no hook set, an operation with callbacks calls the failure
    // callback (if given) once, between its start and end lines, with a
    // reason naming the operation. A rewarded show without a placement logs
    // an error and calls the failure callback with that text, in editor mode
    // too, and does nothing else.
    void MEDIATION_ShowBanner();
    void MEDIATION_DestroyBanner();
    void MEDIATION_HasInterstitial(SuccessCallback onSuccess, FailureCallback onFail);
    void MEDIATION_ShowInterstitial(SuccessCallback onSuccess, FailureCallback onFail);
    void MEDIATION_HasRewarded(SuccessCallback onSuccess, FailureCallback onFail);
    void MEDIATION_ShowRewarded(const std::string& placement, SuccessCallback onSuccess,
                                FailureCallback onFail);

    // True when the key begins with the name of an event label (case
    // sensitive, no colon needed).
    static bool IsKeyLabeled(std::string_view key);
    // The key itself when labelled, else "Trevic_Custom:" + key.
    static std::string LabelKey(const std::string& key);

    // A remote configuration value (bool, an integer type, float, double, or
    // text as std::optional<std::string>), or `defaultValue` when the getter
    // hook is not set or its answer does not fit T: a whole number serves any
    // integer type that holds it, any number a float or double, a flag only
    // bool; a stored null read as text is absent. Writes no log line.
    template <class T>
    T REMOTECONFIG_Get(const std::string& key, T defaultValue);

    // Pause and resume: the pause hooks, then focus lost or regained; a
    // resume more than SessionTimeoutInSeconds of real time after the last
    // focus loss calls ActionsAnalyticSessionTimeout.
    void OnApplicationPause(bool paused) override;
    // Clears the session's first-ad flags and restarts the pause clock.
    void ResetTrevicSessionValues();

    // Real-time seconds at the last focus loss or session reset.
    double lastTimeTheGamePaused() const { return _lastTimeTheGamePaused; }

    // ------------------------------------------------------------ static state

    static const std::map<LoadingDictionaryKey, LoadingDictionaryValue> LoadingDictionary;
    static std::map<StopwatchDictionaryKey, StopwatchDictionaryValue> StopwatchDictionary;

    static inline StepCallback OnSdkInitializationStart;
    static inline StepCallback OnSdkInitializationEnd;
    static inline StepCallback OnPrivacyInitializationStart;
    static inline StepCallback OnPrivacyInitializationEnd;
    static inline StepCallback OnPrivacyGdprStart;
    static inline StepCallback OnPrivacyGdprEnd;
    static inline StepCallback OnPrivacyAttStart;
    static inline StepCallback OnPrivacyAttEnd;
    static inline StepCallback OnSocialsInitializationStart;
    static inline StepCallback OnSocialsInitializationEnd;
    static inline StepCallback OnTreviclyticsInitializationStart;
    static inline StepCallback OnTreviclyticsInitializationEnd;
    static inline StepCallback OnRemoteConfigInitializationStart;
    static inline StepCallback OnRemoteConfigInitializationEnd;
    static inline StepCallback OnAnalyticsInitializationStart;
    static inline StepCallback OnAnalyticsInitializationEnd;
    static inline StepCallback OnAttributionInitializationStart;
    static inline StepCallback OnAttributionInitializationEnd;
    static inline StepCallback OnMediationInitializationStart;
    static inline StepCallback OnMediationInitializationEnd;

    // Privacy.
    static inline TrevicHook<engine::Routine(engine::Transform*)> FuncPrivacyGdpr;
    static inline TrevicHook<engine::Routine(engine::Transform*)> FuncPrivacyAtt;
    static inline TrevicHook<bool(const std::optional<std::string>&)>
        FuncPrivacyGetConsentByDpsTemplateIdOrName;
    static inline TrevicHook<std::string()> FuncPrivacyGetUserId;
    static inline TrevicHook<bool()> FuncPrivacyGetCcpaFlag;
    static inline TrevicHook<bool()> FuncPrivacyGetCoppaFlag;
    static inline TrevicHook<bool()> FuncPrivacyGetAttFlag;
    // Attribution: (network, revenue, adType, adUnitId, country, placement, currency).
    static inline TrevicHook<PrivacyAction> ActionAttributionInit;
    static inline TrevicHook<void(const std::string&, double, const std::string&, const std::string&,
                                  const std::string&, const std::string&, const std::string&)>
        ActionAttributionAdRevenueEventMaxSdk;
    // Socials and mediation.
    static inline TrevicHookList<PrivacyAction> ActionsSocialsInit;
    static inline TrevicHook<PrivacyAction> ActionMediationInit;
    static inline TrevicHook<PrivacyRoutine> ActionMediationInitAsync;
    static inline TrevicHook<void()> ActionMediationShowBanner;
    static inline TrevicHook<void()> ActionMediationDestroyBanner;
    static inline TrevicHook<void(SuccessCallback, FailureCallback)> ActionMediationHasInterstitial;
    static inline TrevicHook<void(SuccessCallback, FailureCallback)> ActionMediationShowInterstitial;
    static inline TrevicHook<void(SuccessCallback, FailureCallback)> ActionMediationHasRewarded;
    static inline TrevicHook<void(const std::string&, SuccessCallback, FailureCallback)>
        ActionMediationShowRewarded;
    // Analytics.
    static inline TrevicHookList<PrivacyAction> ActionsAnalyticsInit;
    static inline TrevicHookList<PrivacyRoutine> ActionsAnalyticsInitAsync;
    static inline TrevicHookList<void(const std::string&, float)> ActionsAnalyticsCustomEvent;
    static inline TrevicHookList<void(const std::string&, const TrevicParameters&)>
        ActionsAnalyticsCustomEventDictionary;
    // (tracking type name, tracker id, samples).
    static inline TrevicHookList<void(const std::string&, const std::string&, const TrevicRecords&)>
        ActionAnalyticsPerformance;
    static inline TrevicHookList<void(int)> ActionsAnalyticsLevelStart;
    static inline TrevicHookList<void(int)> ActionsAnalyticsLevelComplete;
    static inline TrevicHookList<void(int)> ActionsAnalyticsLevelFail;
    static inline TrevicHookList<void(int)> ActionsAnalyticsMinutePlayed;
    static inline TrevicHookList<void(const std::string&)> ActionsAnalyticsTutorialStart;
    static inline TrevicHookList<void(const std::string&)> ActionsAnalyticsTutorialComplete;
    static inline TrevicHookList<void(const std::string&)> ActionsAnalyticsFirstRewarded;
    static inline TrevicHookList<void(const std::string&)> ActionsAnalyticsFirstPurchase;
    static inline TrevicHookList<void(const std::string&)> ActionsAnalyticsAreaUnlocked;
    static inline TrevicHookList<void(const std::string&)> ActionsAnalyticsCharacterUnlocked;
    static inline TrevicHookList<void(const std::string&)> ActionsAnalyticsFeatureUnlocked;
    static inline TrevicHookList<void()> ActionsAnalyticsFirstInterstitial;
    static inline TrevicHookList<void()> ActionsAnalyticsFirstBanner;
    // (key, amount, type, where).
    static inline TrevicHookList<void(const std::string&, int, const std::string&, const std::string&)>
        ActionsAnalyticsGameEconomyChanged;
    static inline TrevicHookList<void(bool)> ActionsAnalyticsOnPauseStateChange;
    static inline TrevicHook<void()> ActionsAnalyticSessionTimeout;
    static inline TrevicHookList<void()> ActionOnSessionRestart;

    // The hooks of the own analytics client.
    struct Treviclytics {
        static inline TrevicHook<PrivacyRoutine> ActionAnalyticsInitTreviclyticsAsync;
        static inline TrevicHook<engine::Routine()> FunctionRemoteConfigsRefresh;
        static inline TrevicHook<TrevicValue(const std::string&, const TrevicValue&)>
            FunctionRemoteConfigsGet;
        // (platform, adType, adUnitId, placement, revenue, precision, network,
        // networkPlacement, dspName, creativeId, waterfallName, testName,
        // latency in ms, latency per network).
        using AdRevenueSignature = void(const std::string&, const std::string&, const std::string&,
                                        const std::string&, double, const std::string&, const std::string&,
                                        const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&, std::int64_t,
                                        const std::map<std::string, std::int64_t>&);
        static inline TrevicHook<AdRevenueSignature> ActionTreviclyticsOnAdRevenueEarnedMax;
        static inline TrevicHook<AdRevenueSignature> ActionTreviclyticsOnAdDisplaySuccessMax;
        // (platform, adType, adUnitId, placement, network, networkPlacement,
        // dspName, creativeId, waterfallName, testName, latency in ms,
        // errorCode, errorDescription).
        static inline TrevicHook<void(
            const std::string&, const std::string&, const std::string&, const std::string&,
            const std::string&, const std::string&, const std::string&, const std::string&,
            const std::string&, const std::string&, std::int64_t, const std::string&, const std::string&)>
            ActionTreviclyticsOnAdDisplayFailMax;
        // (key, value, type).
        static inline TrevicHook<void(const std::string&, const std::string&, const std::string&)>
            ActionTreviclyticsOnAttributionChangedAppsflyer;
    };

    // The authored configuration, set by TrevicInitializer when it is
    // created; null before that.
    static inline std::shared_ptr<const _Trevic::TrevicConfigObject> TrevicConfigObject;

    // Test-only: empties every hook, step callback and stopwatch entry, drops
    // the configuration and forgets the lazy instance. The engine runs it at
    // shutdown.
    static void ResetStaticState();

  protected:
    void AwakeImpl() override;

  private:
    // The initialisation sequence (TrevicInitialization.cpp): one step a row
    // of its table, each named by its stopwatch.
    struct InitializationStep;
    static const InitializationStep& FindInitializationStep(StopwatchDictionaryKey step);
    engine::Routine Initialize();
    engine::Routine HandleInitializationStep(StopwatchDictionaryKey step);
    engine::Routine HandleInitialization();
    engine::Routine HandlePrivacy();
    engine::Routine HandlePrivacyGdpr();
    engine::Routine HandlePrivacyAtt();
    engine::Routine HandleSocials();
    engine::Routine HandleTreviclytics();
    engine::Routine HandleRemoteConfigs();
    engine::Routine HandleAnalytics();
    engine::Routine HandleAttribution();
    engine::Routine HandleMediation();
    // Calls a privacy-arguments hook with the privacy hooks as they are now.
    template <class F>
    auto CallWithPrivacyArguments(const F& fn);
    std::string LogName() const;

    void HandleFocusLost();
    void HandleFocusRegain();

    bool m_IsInitialized = false;
    bool m_IsRewardedShowed = false;
    bool m_IsInterstitialShowed = false;
    bool m_IsBannerShowed = false;
    double _lastTimeTheGamePaused = 0;
    ProgressionEventsClass _analyticsProgressionEvents;
};

template <class T>
T Trevic::REMOTECONFIG_Get(const std::string& key, T defaultValue) {
    if (!Treviclytics::FunctionRemoteConfigsGet.IsSet()) return defaultValue;
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        const TrevicValue given = defaultValue ? TrevicValue(*defaultValue) : TrevicValue(nullptr);
        const TrevicValue value = Treviclytics::FunctionRemoteConfigsGet(key, given);
        if (value.is_string()) return value.get<std::string>();
        if (value.is_null()) return std::nullopt;
        return defaultValue;
    } else {
        const TrevicValue value = Treviclytics::FunctionRemoteConfigsGet(key, TrevicValue(defaultValue));
        if constexpr (std::is_same_v<T, bool>) {
            return value.is_boolean() ? value.get<bool>() : defaultValue;
        } else if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                const auto u = value.get<std::uint64_t>();
                return std::in_range<T>(u) ? static_cast<T>(u) : defaultValue;
            }
            if (value.is_number_integer()) {
                const auto i = value.get<std::int64_t>();
                return std::in_range<T>(i) ? static_cast<T>(i) : defaultValue;
            }
            return defaultValue;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) return defaultValue;
            const T number = static_cast<T>(value.get<double>());
            return std::isfinite(number) ? number : defaultValue;
        } else {
            static_assert(sizeof(T) == 0, "REMOTECONFIG_Get takes bool, integers, float, double or text");
        }
    }
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic

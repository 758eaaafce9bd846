#pragma once
// The client of the publisher's own analytics service.
//
// At creation, unless in the editor or with the configuration's
// treviclytics_isEnabled off (or no configuration at all: an error line), it
// plugs its handlers into the facade's hooks, each bound to itself. The
// facade's Treviclytics step runs InitializeAsync: it gathers the device and
// app facts once, asks for consent under "Treviclytics", reads the advertising
// id on Android (only with consent; without it the device's unique id and
// name go as null too), and opens the first session ("first_open"). From an
// answered session on, every event is one custom-event request with the
// service's identifiers; a failed session silences the client for the run.
// Nothing is queued, retried or stored: events before the session answer, or
// after a failure, are lost. Its waits count unscaled time.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/core/Engine.h"
#include "sdk/ITrevicThirdPartySdk.h"
#include "sdk/TrevicTypes.h"
#include "sdk/analytics/TreviclyticsApi.h"

namespace Orv::TrevicSDK::Runtime::_Treviclytics {

class TrevicTreviclytics final : public engine::MonoBehaviour,
                                 public _Trevic::ITrevicThirdPartySdkAsyncInitialization {
  public:
    using Parameters = _Trevic::TrevicParameters;
    using Text = TreviclyticsText;
    static constexpr const char* kServiceName = "Treviclytics";

    enum class State { Silent, Waiting, Active, Failed };
    static const char* ToString(State state);

    void Awake() override;

    // ITrevicThirdPartySdk.
    engine::Routine InitializeAsync(_Trevic::FuncPrivacyUserId funcPrivacyGetUserId,
                                    _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                                    _Trevic::FuncPrivacyFlag funcPrivacyGetCcpaFlag,
                                    _Trevic::FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                                    _Trevic::FuncPrivacyFlag funcPrivacyGetAttFlag,
                                    engine::Transform* transform) override;
    std::string DpsTemplateIdOrName() override { return kServiceName; }
    // Not supported: throws std::logic_error.
    void Initialize(_Trevic::FuncPrivacyUserId, _Trevic::FuncPrivacyConsent, _Trevic::FuncPrivacyFlag,
                    _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag, engine::Transform*) override;

    // True once a session answer of this run succeeded and none failed since.
    bool ShouldExecute() const;
    State state() const;

    void CustomEvent(const std::string& key, const Parameters& parameters);
    // {"value": value}, or an empty map for NaN.
    void CustomEvent(const std::string& key, float value);
    void HandleAttribution(const Parameters& parameters);
    engine::Routine RefreshRemoteConfigs();
    // The stored value, or the default when absent or nothing has arrived.
    _Trevic::TrevicValue GetRemoteConfig(const std::string& key, const _Trevic::TrevicValue& defaultValue);

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
    void MinutePlayed(int minutes);
    void TutorialStart(const std::string& tutorialName);
    void TutorialComplete(const std::string& tutorialName);
    void FirstInterstitial();
    void FirstBanner();
    void FirstRewarded(const std::string& placement);
    void FirstPurchase(const std::string& productId);
    void AreaUnlock(const std::string& areaName);
    void FeatureUnlock(const std::string& featureName);
    void CharacterUnlock(const std::string& characterName);
    void GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                            const std::string& where);
    void ApplicationPause(bool pauseStatus);
    void RestartSessionOnSessionTimeout();
    void OnAdRevenueEarnedMax(const std::string& platform, const std::string& adType,
                              const std::string& adUnitId, const std::string& placement, double revenue,
                              const std::string& precision, const std::string& network,
                              const std::string& networkPlacement, const std::string& dspName,
                              const std::string& creativeId, const std::string& waterfallName,
                              const std::string& testName, std::int64_t latency,
                              const std::map<std::string, std::int64_t>& latencyNetwork);
    void OnAdDisplaySuccessMax(const std::string& platform, const std::string& adType,
                               const std::string& adUnitId, const std::string& placement, double revenue,
                               const std::string& precision, const std::string& network,
                               const std::string& networkPlacement, const std::string& dspName,
                               const std::string& creativeId, const std::string& waterfallName,
                               const std::string& testName, std::int64_t latency,
                               const std::map<std::string, std::int64_t>& latencyNetwork);
    void OnAdDisplayFailMax(const std::string& platform, const std::string& adType,
                            const std::string& adUnitId, const std::string& placement,
                            const std::string& network, const std::string& networkPlacement,
                            const std::string& dspName, const std::string& creativeId,
                            const std::string& waterfallName, const std::string& testName,
                            std::int64_t latency, const std::string& errorCode,
                            const std::string& errorDescription);
    // value: the partner's data as JSON text (any other text goes as a string).
    void OnAttributionChangedAppsflyer(const std::string& key, const std::string& value,
                                       const std::string& type);
    void PerformanceMetricsEvent(const std::string& key, const std::string& trackerName,
                                 const _Trevic::TrevicRecords& perfData);

    // The Android advertising queries; any failure counts as not limited and no id.
    static bool IsLimitAdTrackingEnabled();
    static Text GetAdvertisingId();

    // The session's identifiers, for tests and the runner.
    const Text& seid() const { return _seid; }
    std::int32_t seno() const { return _seno; }

  private:
    bool Enabled() const;
    std::string Name() const;
    Parameters WithTime(Parameters parameters) const;
    static Parameters AdParameters(const std::string& platform, const std::string& adType,
                                   const std::string& adUnitId, const std::string& placement, double revenue,
                                   const std::string& precision, const std::string& network,
                                   const std::string& networkPlacement, const std::string& dspName,
                                   const std::string& creativeId, const std::string& waterfallName,
                                   const std::string& testName, std::int64_t latency,
                                   const std::map<std::string, std::int64_t>& latencyNetwork);
    void GatherFacts();
    engine::Routine NewSession(bool isFirstOpen);
    engine::Routine SendCustomEvent(std::string key, Parameters parameters);
    engine::Routine SendAttribution(Parameters parameters);
    engine::Routine HandleFocusRegain();

    bool _wired = false;
    bool _hasConsent = false;
    bool _initialized = false;
    bool _initializedWithErrors = false;
    bool _sessionAnswered = false;
    Text _gaid, _buid, _deid, _geid, _seid;
    std::int32_t _seno = 0;
    bool _t = false;
    Text _exid, _exidx;
    std::optional<std::map<std::string, _Trevic::TrevicValue>> _rc;
    bool _factsGathered = false;
    Text _gameId, _platform, _buildVersion, _companyName, _productName, _identifier, _buildGuid,
        _engineVersion, _deviceUniqueIdentifier;
    bool _advertisingTrackingEnabled = true;
    Text _advertisingId, _installerName, _systemLanguage, _deviceModel, _deviceName, _operatingSystem;
    std::int32_t _systemMemorySize = 0, _processorCount = 0, _processorFrequency = 0;
    Text _processorType, _graphicsDeviceName, _graphicsDeviceType, _graphicsDeviceVendor,
        _graphicsDeviceVersion;
    std::int32_t _graphicsMemorySize = 0;
    bool _graphicsMultiThreaded = false;
    std::int32_t _graphicsShaderLevel = 0;
};

}  // namespace Orv::TrevicSDK::Runtime::_Treviclytics

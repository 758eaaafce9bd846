#pragma once
// The SDK's adapter for the ad mediation partner: banners, interstitial and
// rewarded ads, and their revenue.
//
// At creation it takes the facade's mediation hooks (bound to itself: once it
// is destroyed they count as not set); the synchronous initialiser hook is
// left alone. The initialisation's mediation step runs InitializeAsync: it
// applies the consent answers (no consent accessor: no consent, so no user id;
// no CCPA accessor: not opted out), hands over the SDK key from the
// configuration, starts the partner and waits, a frame at a time and without
// a limit, until the partner reports itself initialised. Without a
// configuration object it logs an error and starts nothing.
//
// Interstitials and rewarded ads go in two steps, each with one pending pair
// of callbacks per format: a has step (ready now, or load and wait) and a show
// step (only on a ready unit). Every call with callbacks gets exactly one of
// its two called, once: a step that replaces a pending pair, and a has step
// that finds the unit ready while a load is pending, first fail the earlier
// pair with name + ".HasInterstitial superseded by a newer request" (and
// alike for each step); a show step on a unit that is not ready fails its own
// caller only and leaves an ad on screen its pair. An empty callback is never
// called. An interstitial succeeds when it is hidden, a rewarded ad when its
// reward arrives; a rewarded ad hidden first fails by the failsafe text.
//
// Revenue and rewarded display results are forwarded to the own analytics
// client's hooks and revenue to the attribution hook, each when set, with a
// latency map of the waterfall's loaded networks (a repeated network name
// keeps its first latency; no waterfall: an empty map, "-" as waterfall and
// test name, latency 0).
//
// The 24 ad handlers are subscribed while enabled; the initialised handler
// from the first enable until the adapter is destroyed. In the authoring
// editor the steps succeed at once, the banner operations and every handler
// do nothing, and initialisation ends at once. No key is ever logged.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/partners/Mediation.h"
#include "sdk/ITrevicThirdPartySdk.h"
#include "sdk/TrevicTypes.h"

namespace Orv::TrevicSDK::Runtime::_MaxSdk {

using _Trevic::FailureCallback;
using _Trevic::FuncPrivacyConsent;
using _Trevic::FuncPrivacyFlag;
using _Trevic::FuncPrivacyUserId;
using _Trevic::SuccessCallback;

class TrevicMaxSdk final : public engine::MonoBehaviour,
                           public _Trevic::ITrevicThirdPartySdkAsyncInitialization {
  public:
    static constexpr const char* kDpsTemplateId = "fHczTMzX8";
    static constexpr const char* kFailsafeText =
        "Manually failing as a failsafe, as we received ad hidden event before others, which is an "
        "unexpected behaviour; but can happen sometimes";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string DpsTemplateIdOrName() override;
    // Not supported: this adapter starts only through InitializeAsync.
    void Initialize(FuncPrivacyUserId funcPrivacyGetUserId,
                    FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                    FuncPrivacyFlag funcPrivacyGetCcpaFlag, FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                    FuncPrivacyFlag funcPrivacyGetAttFlag, engine::Transform* trevicTransform) override;
    engine::Routine InitializeAsync(FuncPrivacyUserId funcPrivacyGetUserId,
                                    FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                                    FuncPrivacyFlag funcPrivacyGetCcpaFlag,
                                    FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                                    FuncPrivacyFlag funcPrivacyGetAttFlag,
                                    engine::Transform* trevicTransform) override;

    void ShowBanner();
    void DestroyBanner();
    void HasInterstitial(SuccessCallback onSuccess, FailureCallback onFail);
    void ShowInterstitial(SuccessCallback onSuccess, FailureCallback onFail);
    void HasRewarded(SuccessCallback onSuccess, FailureCallback onFail);
    void ShowRewarded(const std::string& placement, SuccessCallback onSuccess, FailureCallback onFail);

    bool initialized() const { return _initialized; }
    bool hasConsent() const { return _hasConsent; }
    const std::string& countryCode() const { return _countryCode; }

  private:
    // A step's pending callbacks; absent when no step waits.
    struct Pair {
        SuccessCallback onSuccess;
        FailureCallback onFail;
    };
    using PendingPair = std::optional<Pair>;
    using AdInfo = engine::partners::MediationAdInfo;
    using ErrorInfo = engine::partners::MediationErrorInfo;

    // Stores a new pair; the one it replaces fails with name + "." + step + " superseded...".
    void Replace(PendingPair& pair, Pair next, const char* step);
    // Clears the pair and calls its success or failure callback (when set).
    static void Succeed(PendingPair& pair);
    static void Fail(PendingPair& pair, const std::string& reason);

    void Subscribe(bool on);
    std::string Name() const;
    void LogEvent(const char* event) const;
    void ForwardRevenue(const AdInfo& adInfo) const;

    void OnSdkInitializedEvent(const engine::partners::MediationSdkConfiguration& configuration);

    void OnAdLoadedEventBanner(const std::string& unit, const AdInfo& adInfo);
    void OnAdLoadFailedEventBanner(const std::string& unit, const ErrorInfo& error);
    void OnAdClickedEventBanner(const std::string& unit, const AdInfo& adInfo);
    void OnAdRevenuePaidEventBanner(const std::string& unit, const AdInfo& adInfo);
    void OnAdReviewCreativeIdGeneratedEventBanner(const std::string& unit, const std::string& creativeId,
                                                  const AdInfo& adInfo);
    void OnAdExpandedEventBanner(const std::string& unit, const AdInfo& adInfo);
    void OnAdCollapsedEventBanner(const std::string& unit, const AdInfo& adInfo);

    void OnAdLoadedEventInterstitial(const std::string& unit, const AdInfo& adInfo);
    void OnAdLoadFailedEventInterstitial(const std::string& unit, const ErrorInfo& error);
    void OnAdDisplayedEventInterstitial(const std::string& unit, const AdInfo& adInfo);
    void OnAdDisplayFailedEventInterstitial(const std::string& unit, const ErrorInfo& error,
                                            const std::optional<AdInfo>& adInfo);
    void OnAdClickedEventInterstitial(const std::string& unit, const AdInfo& adInfo);
    void OnAdRevenuePaidEventInterstitial(const std::string& unit, const AdInfo& adInfo);
    void OnAdReviewCreativeIdGeneratedEventInterstitial(const std::string& unit,
                                                        const std::string& creativeId, const AdInfo& adInfo);
    void OnAdHiddenEventInterstitial(const std::string& unit, const AdInfo& adInfo);

    void OnAdLoadedEventRewarded(const std::string& unit, const AdInfo& adInfo);
    void OnAdLoadFailedEventRewarded(const std::string& unit, const ErrorInfo& error);
    void OnAdDisplayedEventRewarded(const std::string& unit, const AdInfo& adInfo);
    void OnAdDisplayFailedEventRewarded(const std::string& unit, const ErrorInfo& error,
                                        const std::optional<AdInfo>& adInfo);
    void OnAdClickedEventRewarded(const std::string& unit, const AdInfo& adInfo);
    void OnAdRevenuePaidEventRewarded(const std::string& unit, const AdInfo& adInfo);
    void OnAdReviewCreativeIdGeneratedEventRewarded(const std::string& unit, const std::string& creativeId,
                                                    const AdInfo& adInfo);
    void OnAdReceivedRewardEventRewarded(const std::string& unit,
                                         const engine::partners::MediationReward& reward,
                                         const AdInfo& adInfo);
    void OnAdHiddenEventRewarded(const std::string& unit, const AdInfo& adInfo);

    bool _hasConsent = false;
    bool _initialized = false;
    std::string _sdkKey;
    std::string _adUnitIdBanner;
    std::string _adUnitIdInterstitial;
    std::string _adUnitIdRewarded;
    PendingPair _interstitialLoad;
    PendingPair _interstitialShow;
    PendingPair _rewardedLoad;
    PendingPair _rewardedShow;
    std::string _countryCode;
    bool _initializedHandlerSubscribed = false;
};

}  // namespace Orv::TrevicSDK::Runtime::_MaxSdk

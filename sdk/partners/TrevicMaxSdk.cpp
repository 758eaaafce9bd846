/*
 * Turns the facade's ad requests into calls on the mediation partner, and the partner's events
 * back into the callers' callbacks. Awake offers the members as facade hooks, OnEnable subscribes
 * the partner's events, and InitializeAsync has to fill in the ad unit ids before a later ad call
 * can name its unit. A load or show request parks its callbacks in one of four pending slots; the
 * matching event handler empties that slot through Succeed or Fail. Whichever event empties the
 * slot first decides the outcome, and later ones find nothing to call. Revenue events bypass the
 * slots and go straight to the analytics and attribution hooks.
 */
#include "sdk/partners/TrevicMaxSdk.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"

namespace Orv::TrevicSDK::Runtime::_MaxSdk {

namespace {

using _Trevic::Trevic;
using engine::partners::Mediation;
using engine::partners::MediationErrorInfo;
using engine::partners::MediationLoadState;
using engine::partners::MediationWaterfallInfo;
using LatencyMap = std::map<std::string, std::int64_t>;

// Passed first to the three analytics hooks (revenue, display success, display failure); the
// attribution hook does not get it.
constexpr const char* kPlatform = "MAX";
// Stands for absent text: waterfall names without a waterfall, and the ad fields of a failed
// rewarded display that came without ad info.
constexpr const char* kNone = "-";

// The steps, banner operations and handlers test this themselves, because hooks and events are
// wired up in the editor as well.
bool Editor() {
    return engine::Application::isEditor();
}

// Returns void, so a step can answer its caller and leave in one statement: return
// Call(onSuccess).
void Call(const SuccessCallback& onSuccess) {
    if (onSuccess) onSuccess();
}

// "<code name> : <load-failure information>", what a failure callback gets.
std::string Reason(const MediationErrorInfo& error) {
    return engine::partners::ToString(error.code) + " : " + error.adLoadFailureInfo;
}

// The waterfall's loaded networks by name; a repeated name keeps its first latency.
LatencyMap Latencies(const std::optional<MediationWaterfallInfo>& waterfall) {
    LatencyMap map;
    if (!waterfall) return map;
    // Responses "A" loaded in 120, "B" not loaded in 300 and "A" loaded in 80 give {A: 120}: the
    // state test drops "B", and emplace does not overwrite the first "A".
    for (const auto& response : waterfall->networkResponses)
        if (response.loadState == MediationLoadState::Loaded)
            map.emplace(response.networkName, response.latencyMillis);
    return map;
}

// Waterfall name, test name and latency, or "-", "-" and 0 without a waterfall.
struct WaterfallFields {
    std::string name = kNone;
    std::string testName = kNone;
    std::int64_t latency = 0;
};
WaterfallFields Fields(const std::optional<MediationWaterfallInfo>& waterfall) {
    // The empty braces pick up the member defaults above. The return below fills the members by
    // position, so reordering the struct would mix up the two names.
    if (!waterfall) return {};
    // This latency is the waterfall's own figure; the per-network ones come from Latencies.
    return {waterfall->name, waterfall->testName, waterfall->latencyMillis};
}

// Subscribes or unsubscribes one member handler.
template <auto Method, class E, class C>
void Wire(E& event, C* self, bool on) {
    // The handler is a template argument, so adding and removing name the same method on the same
    // object, and one list in Subscribe can serve both directions.
    if (on)
        event.template Add<Method>(self);
    else
        event.template Remove<Method>(self);
}

}  // namespace

// ------------------------------------------------------------------ lifecycle

void TrevicMaxSdk::Awake() {
    using T = TrevicMaxSdk;
    // Only the asynchronous start is offered, as Initialize throws. The hooks are in place before
    // the ad unit ids are known; those stay empty until InitializeAsync has read the
    // configuration.
    Trevic::ActionMediationInitAsync.Set(this, &T::InitializeAsync);
    Trevic::ActionMediationShowBanner.Set(this, &T::ShowBanner);
    Trevic::ActionMediationDestroyBanner.Set(this, &T::DestroyBanner);
    Trevic::ActionMediationHasInterstitial.Set(this, &T::HasInterstitial);
    Trevic::ActionMediationShowInterstitial.Set(this, &T::ShowInterstitial);
    Trevic::ActionMediationHasRewarded.Set(this, &T::HasRewarded);
    Trevic::ActionMediationShowRewarded.Set(this, &T::ShowRewarded);
}

void TrevicMaxSdk::OnEnable() {
    // OnDisable leaves this handler subscribed, so the flag keeps a second enable from adding it
    // again. With two subscriptions, one report would run the handler twice.
    if (!_initializedHandlerSubscribed) {
        Mediation::OnSdkInitializedEvent().Add<&TrevicMaxSdk::OnSdkInitializedEvent>(this);
        _initializedHandlerSubscribed = true;
    }
    Subscribe(true);
}

void TrevicMaxSdk::OnDisable() {
    // Takes off the ad handlers only. A report of initialisation that arrives while the adapter is
    // disabled still sets _initialized and so ends the wait in InitializeAsync.
    Subscribe(false);
}

void TrevicMaxSdk::OnDestroy() {
    // Kept past disable so a late report still counts; gone with the adapter.
    Mediation::OnSdkInitializedEvent().Remove<&TrevicMaxSdk::OnSdkInitializedEvent>(this);
    // Cleared together with the removal, so that the flag keeps telling whether the handler is
    // subscribed.
    _initializedHandlerSubscribed = false;
}

void TrevicMaxSdk::Subscribe(bool on) {
    using T = TrevicMaxSdk;
    // Each handler has one line for both directions, so whatever an enable adds, the next disable
    // removes. Banners have expanded and collapsed events in place of displayed, display-failed
    // and hidden; rewarded ads have the interstitial's eight plus the reward.
    auto& b = Mediation::Banner();
    Wire<&T::OnAdLoadedEventBanner>(b.OnAdLoadedEvent, this, on);
    Wire<&T::OnAdLoadFailedEventBanner>(b.OnAdLoadFailedEvent, this, on);
    Wire<&T::OnAdClickedEventBanner>(b.OnAdClickedEvent, this, on);
    Wire<&T::OnAdRevenuePaidEventBanner>(b.OnAdRevenuePaidEvent, this, on);
    Wire<&T::OnAdReviewCreativeIdGeneratedEventBanner>(b.OnAdReviewCreativeIdGeneratedEvent, this, on);
    Wire<&T::OnAdExpandedEventBanner>(b.OnAdExpandedEvent, this, on);
    Wire<&T::OnAdCollapsedEventBanner>(b.OnAdCollapsedEvent, this, on);
    auto& i = Mediation::Interstitial();
    Wire<&T::OnAdLoadedEventInterstitial>(i.OnAdLoadedEvent, this, on);
    Wire<&T::OnAdLoadFailedEventInterstitial>(i.OnAdLoadFailedEvent, this, on);
    Wire<&T::OnAdDisplayedEventInterstitial>(i.OnAdDisplayedEvent, this, on);
    Wire<&T::OnAdDisplayFailedEventInterstitial>(i.OnAdDisplayFailedEvent, this, on);
    Wire<&T::OnAdClickedEventInterstitial>(i.OnAdClickedEvent, this, on);
    Wire<&T::OnAdRevenuePaidEventInterstitial>(i.OnAdRevenuePaidEvent, this, on);
    Wire<&T::OnAdReviewCreativeIdGeneratedEventInterstitial>(i.OnAdReviewCreativeIdGeneratedEvent, this, on);
    Wire<&T::OnAdHiddenEventInterstitial>(i.OnAdHiddenEvent, this, on);
    auto& r = Mediation::Rewarded();
    Wire<&T::OnAdLoadedEventRewarded>(r.OnAdLoadedEvent, this, on);
    Wire<&T::OnAdLoadFailedEventRewarded>(r.OnAdLoadFailedEvent, this, on);
    Wire<&T::OnAdDisplayedEventRewarded>(r.OnAdDisplayedEvent, this, on);
    Wire<&T::OnAdDisplayFailedEventRewarded>(r.OnAdDisplayFailedEvent, this, on);
    Wire<&T::OnAdClickedEventRewarded>(r.OnAdClickedEvent, this, on);
    Wire<&T::OnAdRevenuePaidEventRewarded>(r.OnAdRevenuePaidEvent, this, on);
    Wire<&T::OnAdReviewCreativeIdGeneratedEventRewarded>(r.OnAdReviewCreativeIdGeneratedEvent, this, on);
    Wire<&T::OnAdReceivedRewardEventRewarded>(r.OnAdReceivedRewardEvent, this, on);
    Wire<&T::OnAdHiddenEventRewarded>(r.OnAdHiddenEvent, this, on);
}

std::string TrevicMaxSdk::Name() const {
    // Read anew on each call, so renaming the game object changes later log lines and the failure
    // texts built from the name.
    return gameObject()->name();
}

void TrevicMaxSdk::LogEvent(const char* event) const {
    // Adds no separator of its own: on an object named "Ads", ".ShowBanner" is logged as
    // "Ads.ShowBanner".
    engine::Debug::Log(Name() + event);
}

// ------------------------------------------------------------------ initialisation

std::string TrevicMaxSdk::DpsTemplateIdOrName() {
    // The same id goes to the consent accessor in InitializeAsync, so both must keep using the one
    // constant.
    return kDpsTemplateId;
}

void TrevicMaxSdk::Initialize(FuncPrivacyUserId, FuncPrivacyConsent, FuncPrivacyFlag, FuncPrivacyFlag,
                              FuncPrivacyFlag, engine::Transform*) {
    // Thrown whatever the arguments and before any state changes, so a caller that takes this for
    // a synchronous adapter notices at once.
    throw std::logic_error(
        "TrevicMaxSdk.Initialize is not implemented: the adapter starts through "
        "InitializeAsync");
}

engine::Routine TrevicMaxSdk::InitializeAsync(FuncPrivacyUserId funcPrivacyGetUserId,
                                              FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                                              FuncPrivacyFlag funcPrivacyGetCcpaFlag, FuncPrivacyFlag,
                                              FuncPrivacyFlag, engine::Transform*) {
    // In the editor _initialized stays false even though the routine ends normally, since the
    // handler that sets it returns early there too.
    if (Editor()) co_return;
    engine::Debug::Log(Name() + ".Initialize start");
    const auto config = Trevic::TrevicConfigObject;
    // Leaving here comes before the consent answers are applied and the ids are read, so the ad
    // unit ids are not filled in by this run.
    if (!config) {
        engine::Debug::LogError(Name() +
                                ".Initialize: no SDK configuration object is set; mediation is "
                                "not started");
        co_return;
    }
    // A missing accessor answers no consent, no user id and not opted out.
    const auto& consent = funcPrivacyGetConsentByDpsTemplateIdOrName;
    // The test short-circuits, so an unset accessor is not called. The answer is kept because
    // hasConsent() reports it later.
    _hasConsent = consent && consent(std::optional<std::string>(kDpsTemplateId));
    if (_hasConsent) {
        // Without consent the user id is not even asked for, let alone handed over.
        if (funcPrivacyGetUserId) Mediation::SetUserId(funcPrivacyGetUserId());
        Mediation::SetHasUserConsent(true);
    } else {
        Mediation::SetHasUserConsent(false);
    }
    // Set, like the consent above, before InitializeSdk, so the partner starts with the privacy
    // answers already in place.
    Mediation::SetDoNotSell(funcPrivacyGetCcpaFlag && funcPrivacyGetCcpaFlag());

    // The unit ids are kept as members because later create, load, show and ready calls name their
    // unit by them. Only the Android units are read.
    _sdkKey = config->maxsdk_applovinSdkKey();
    _adUnitIdBanner = config->maxsdk_adUnitAndroidBanner();
    _adUnitIdInterstitial = config->maxsdk_adUnitAndroidInterstitial();
    _adUnitIdRewarded = config->maxsdk_adUnitAndroidRewarded();
    Mediation::SetSdkKey(_sdkKey);
    // OnSdkInitializedEvent ends the wait below by setting _initialized. That handler is
    // subscribed at the first enable, so the adapter must have been enabled for the routine to
    // finish. If the flag is already set from an earlier report, the loop is not entered.
    Mediation::InitializeSdk();
    // No time limit: the step lasts until the partner reports in.
    while (!_initialized) {
        // Gives up control until the next frame; a loop that did not yield would block the thread
        // and could keep the report from arriving.
        const engine::NextFrame next;
        co_await next;
    }
    engine::Debug::Log(Name() + ".Initialize end");
}

void TrevicMaxSdk::OnSdkInitializedEvent(const engine::partners::MediationSdkConfiguration& configuration) {
    if (Editor()) return;
    // Stored before the flag, so whoever sees initialized() as true can also read the country
    // code. ForwardRevenue hands it to the attribution hook; until the report it is empty.
    _countryCode = configuration.countryCode;
    _initialized = true;
    LogEvent(".OnSdkInitializedEvent");
}

// ------------------------------------------------------------------ banner

void TrevicMaxSdk::ShowBanner() {
    if (Editor()) return;
    LogEvent(".ShowBanner");
    // The parameter and the opaque white background are set first, so the banner is created with
    // them. The call to show it follows from OnAdLoadedEventBanner once an ad has loaded.
    Mediation::SetBannerExtraParameter(_adUnitIdBanner, "adaptive_banner", "false");
    Mediation::SetBannerBackgroundColor(_adUnitIdBanner, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    Mediation::CreateBanner(_adUnitIdBanner, engine::partners::MediationBannerPosition::BottomCenter);
}

void TrevicMaxSdk::DestroyBanner() {
    if (Editor()) return;
    LogEvent(".DestroyBanner");
    // Banners take no callbacks and have no pending slot, so there is nobody to answer here.
    Mediation::DestroyBanner(_adUnitIdBanner);
}

// ------------------------------------------------------------------ has and show steps

void TrevicMaxSdk::Replace(PendingPair& pair, Pair next, const char* step) {
    // The new pair is in the slot before the old one fails. If the old failure callback starts the
    // same step again, that request finds this pair, fails it in turn and takes its place, so no
    // caller is lost. With an empty slot, Fail does nothing. On an object named "Ads", the step
    // "HasRewarded" gives "Ads.HasRewarded superseded by a newer request".
    PendingPair earlier = std::exchange(pair, std::move(next));
    Fail(earlier, Name() + "." + step + " superseded by a newer request");
}

void TrevicMaxSdk::Succeed(PendingPair& pair) {
    // The slot is emptied before the callback runs. A callback may therefore start the same step
    // again without its new pair being wiped afterwards, and a repeated event cannot call the old
    // pair twice.
    const PendingPair taken = std::exchange(pair, std::nullopt);
    if (taken) Call(taken->onSuccess);
}

void TrevicMaxSdk::Fail(PendingPair& pair, const std::string& reason) {
    // Takes the pair first for the same reason as Succeed. With no pair or an empty callback the
    // reason is dropped silently. Replace passes its local copy, so the slot holding the newer
    // pair is not touched.
    const PendingPair taken = std::exchange(pair, std::nullopt);
    if (taken && taken->onFail) taken->onFail(reason);
}

void TrevicMaxSdk::HasInterstitial(SuccessCallback onSuccess, FailureCallback onFail) {
    if (Editor()) return Call(onSuccess);
    LogEvent("HasInterstitial start");
    if (Mediation::IsInterstitialReady(_adUnitIdInterstitial)) {
        // This caller is answered directly and never enters the slot. Emptying it means that a
        // loaded event still to come finds no one to call.
        Fail(_interstitialLoad, Name() + ".HasInterstitial superseded by a newer request");
        LogEvent("HasInterstitial end was ready");
        return Call(onSuccess);
    }
    // Parked before the load is requested, so an event raised during that very call would already
    // find the pair. The callbacks are moved from here and must not be used below.
    Replace(_interstitialLoad, {std::move(onSuccess), std::move(onFail)}, "HasInterstitial");
    LogEvent("HasInterstitial end loading");
    Mediation::LoadInterstitial(_adUnitIdInterstitial);
}

// Runs the same steps as HasInterstitial on its own slot, so loading one format does not supersede
// a waiting load of the other.
void TrevicMaxSdk::HasRewarded(SuccessCallback onSuccess, FailureCallback onFail) {
    if (Editor()) return Call(onSuccess);
    LogEvent("HasRewarded start");
    if (Mediation::IsRewardedAdReady(_adUnitIdRewarded)) {
        Fail(_rewardedLoad, Name() + ".HasRewarded superseded by a newer request");
        LogEvent("HasRewarded end was ready");
        return Call(onSuccess);
    }
    Replace(_rewardedLoad, {std::move(onSuccess), std::move(onFail)}, "HasRewarded");
    LogEvent("HasRewarded end loading");
    Mediation::LoadRewardedAd(_adUnitIdRewarded);
}

void TrevicMaxSdk::ShowInterstitial(SuccessCallback onSuccess, FailureCallback onFail) {
    if (Editor()) return Call(onSuccess);
    LogEvent(".ShowInterstitial start");
    if (Mediation::IsInterstitialReady(_adUnitIdInterstitial)) {
        // Reached only with a ready unit, so an earlier show is superseded only when another ad is
        // about to be requested. The pair must be in place before the partner starts showing and
        // raising events.
        Replace(_interstitialShow, {std::move(onSuccess), std::move(onFail)}, "ShowInterstitial");
        Mediation::ShowInterstitial(_adUnitIdInterstitial, "", "");
        LogEvent(".ShowInterstitial end showing");
        return;
    }
    // Only this caller fails: a pair still pending belongs to an ad on screen.
    const std::string error = Name() + ".ShowInterstitial end error: you must invoke HasInterstitial first!";
    engine::Debug::LogError(error);
    if (onFail) onFail(error);
}

void TrevicMaxSdk::ShowRewarded(const std::string& placement, SuccessCallback onSuccess,
                                FailureCallback onFail) {
    if (Editor()) return Call(onSuccess);
    engine::Debug::Log(Name() + ".ShowRewarded start, placement: " + placement);
    if (Mediation::IsRewardedAdReady(_adUnitIdRewarded)) {
        Replace(_rewardedShow, {std::move(onSuccess), std::move(onFail)}, "ShowRewarded");
        // The placement goes to the partner and the log only; it plays no part in the ready check
        // or in which slot is used.
        Mediation::ShowRewardedAd(_adUnitIdRewarded, placement, "");
        LogEvent(".ShowRewarded end showing");
        return;
    }
    const std::string error = Name() + ".ShowRewarded end error: you must invoke HasRewarded first!";
    engine::Debug::LogError(error);
    // As in ShowInterstitial, the failure goes straight to this caller's callback and not through
    // Fail, which would empty the slot of an earlier show.
    if (onFail) onFail(error);
}

// ------------------------------------------------------------------ forwarding

void TrevicMaxSdk::ForwardRevenue(const AdInfo& adInfo) const {
    // Shared by the revenue handlers of the three formats; adInfo.adFormat tells the receiver
    // which one it was.
    const WaterfallFields waterfall = Fields(adInfo.waterfallInfo);
    if (const auto hook = Trevic::Treviclytics::ActionTreviclyticsOnAdRevenueEarnedMax.Get())
        hook(kPlatform, adInfo.adFormat, adInfo.adUnitIdentifier, adInfo.placement, adInfo.revenue,
             adInfo.revenuePrecision, adInfo.networkName, adInfo.networkPlacement, adInfo.dspName,
             adInfo.creativeIdentifier, waterfall.name, waterfall.testName, waterfall.latency,
             Latencies(adInfo.waterfallInfo));
    // Tested separately from the analytics hook, so either works without the other. The argument
    // order differs from the hook above, with the network name first and the revenue second. The
    // amount is passed on unconverted and labelled as US dollars.
    if (const auto hook = Trevic::ActionAttributionAdRevenueEventMaxSdk.Get())
        hook(adInfo.networkName, adInfo.revenue, adInfo.adFormat, adInfo.adUnitIdentifier, _countryCode,
             adInfo.placement, "USD");
}

// ------------------------------------------------------------------ banner events

void TrevicMaxSdk::OnAdLoadedEventBanner(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdLoadedEventBanner");
    // Completes ShowBanner: the banner was only created there, and each load event asks for it to
    // be shown.
    Mediation::ShowBanner(_adUnitIdBanner);
}
void TrevicMaxSdk::OnAdLoadFailedEventBanner(const std::string&, const ErrorInfo&) {
    if (Editor()) return;
    // Logged only: no caller waits for a banner, and nothing here requests another load.
    LogEvent(".OnAdLoadFailedEventBanner");
}
void TrevicMaxSdk::OnAdClickedEventBanner(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdClickedEventBanner");
}
void TrevicMaxSdk::OnAdRevenuePaidEventBanner(const std::string&, const AdInfo& adInfo) {
    if (Editor()) return;
    engine::Debug::Log(Name() + ".OnAdRevenuePaidEventBanner adInfo:" + adInfo.ToString());
    ForwardRevenue(adInfo);
}
void TrevicMaxSdk::OnAdReviewCreativeIdGeneratedEventBanner(const std::string&, const std::string&,
                                                            const AdInfo&) {
    if (Editor()) return;
    engine::Debug::Log("TrevicMaxSdk.OnAdReviewCreativeIdGeneratedEventBanner");
}
void TrevicMaxSdk::OnAdExpandedEventBanner(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdExpandedEventBanner");
}
void TrevicMaxSdk::OnAdCollapsedEventBanner(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdCollapsedEventBanner");
}

// ------------------------------------------------------------------ interstitial events

void TrevicMaxSdk::OnAdLoadedEventInterstitial(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdLoadedEventInterstitial");
    // Does nothing when no has step is waiting, for example after a later call found the unit
    // ready and emptied the slot.
    Succeed(_interstitialLoad);
}
void TrevicMaxSdk::OnAdLoadFailedEventInterstitial(const std::string&, const ErrorInfo& error) {
    if (Editor()) return;
    engine::Debug::Log(Name() + ".OnAdLoadFailedEventInterstitial, code: " +
                       engine::partners::ToString(error.code) + ", description: " + error.adLoadFailureInfo);
    // The slot is free afterwards and no new load is started here; a caller that wants another try
    // has to call HasInterstitial again.
    Fail(_interstitialLoad, Reason(error));
}
void TrevicMaxSdk::OnAdDisplayedEventInterstitial(const std::string&, const AdInfo&) {
    if (Editor()) return;
    // Not yet a success: the caller of ShowInterstitial goes on waiting until the ad is hidden or
    // fails to display.
    LogEvent(".OnAdDisplayedEventInterstitial");
}
void TrevicMaxSdk::OnAdDisplayFailedEventInterstitial(const std::string&, const ErrorInfo& error,
                                                      const std::optional<AdInfo>&) {
    if (Editor()) return;
    engine::Debug::Log(Name() + ".OnAdDisplayFailedEventInterstitial, code: " +
                       engine::partners::ToString(error.code) + ", description: " + error.adLoadFailureInfo);
    // Empties the slot, so a hidden event after the failure cannot report the same show as a
    // success.
    Fail(_interstitialShow, Reason(error));
}
void TrevicMaxSdk::OnAdClickedEventInterstitial(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdClickedEventInterstitial");
}
void TrevicMaxSdk::OnAdRevenuePaidEventInterstitial(const std::string&, const AdInfo& adInfo) {
    if (Editor()) return;
    engine::Debug::Log(Name() + ".OnAdRevenuePaidEventInterstitial adInfo:" + adInfo.ToString());
    ForwardRevenue(adInfo);
}
void TrevicMaxSdk::OnAdReviewCreativeIdGeneratedEventInterstitial(const std::string&, const std::string&,
                                                                  const AdInfo&) {
    if (Editor()) return;
    engine::Debug::Log("TrevicMaxSdk.OnAdReviewCreativeIdGeneratedEventInterstitial");
}
void TrevicMaxSdk::OnAdHiddenEventInterstitial(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdHiddenEventInterstitial");
    // Success is reported at this point so that the caller carries on only once the ad has left
    // the screen.
    Succeed(_interstitialShow);
}

// ------------------------------------------------------------------ rewarded events

void TrevicMaxSdk::OnAdLoadedEventRewarded(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdLoadedEventRewarded");
    Succeed(_rewardedLoad);
}
void TrevicMaxSdk::OnAdLoadFailedEventRewarded(const std::string&, const ErrorInfo& error) {
    if (Editor()) return;
    engine::Debug::Log(Name() + ".OnAdLoadFailedEventRewarded, code: " +
                       engine::partners::ToString(error.code) + ", description: " + error.adLoadFailureInfo);
    Fail(_rewardedLoad, Reason(error));
}
void TrevicMaxSdk::OnAdDisplayedEventRewarded(const std::string&, const AdInfo& adInfo) {
    if (Editor()) return;
    const LatencyMap latencies = Latencies(adInfo.waterfallInfo);
    // The display is reported to analytics only. The show pair stays pending, because a rewarded
    // show is decided by the reward, the hidden event or a display failure.
    LogEvent(".OnAdDisplayedEventRewarded");
    const WaterfallFields waterfall = Fields(adInfo.waterfallInfo);
    if (const auto hook = Trevic::Treviclytics::ActionTreviclyticsOnAdDisplaySuccessMax.Get())
        hook(kPlatform, adInfo.adFormat, adInfo.adUnitIdentifier, adInfo.placement, adInfo.revenue,
             adInfo.revenuePrecision, adInfo.networkName, adInfo.networkPlacement, adInfo.dspName,
             adInfo.creativeIdentifier, waterfall.name, waterfall.testName, waterfall.latency, latencies);
}
void TrevicMaxSdk::OnAdDisplayFailedEventRewarded(const std::string&, const ErrorInfo& error,
                                                  const std::optional<AdInfo>& adInfo) {
    if (Editor()) return;
    const std::string code = engine::partners::ToString(error.code);
    engine::Debug::Log(Name() + ".OnAdDisplayFailedEventRewarded, code :  " + code +
                       ", description : " + error.adLoadFailureInfo);
    // Answered before the hook is looked up, so the caller hears of the failure even when no
    // analytics hook is set.
    Fail(_rewardedShow, Reason(error));
    const auto hook = Trevic::Treviclytics::ActionTreviclyticsOnAdDisplayFailMax.Get();
    if (!hook) return;
    // Picks one text field through a pointer to member: with ad info, field(&AdInfo::placement) is
    // its placement, without it "-". It fits std::string members only.
    auto field = [&](std::string AdInfo::*member) { return adInfo ? (*adInfo).*member : std::string(kNone); };
    // Taken from the error and not from the ad info, so the waterfall can be reported even when
    // the ad info is absent.
    const WaterfallFields waterfall = Fields(error.waterfallInfo);
    // Unlike the display-success hook, this one gets no revenue and no per-network latencies; it
    // ends with the error code and the load-failure information.
    hook(kPlatform, field(&AdInfo::adFormat), field(&AdInfo::adUnitIdentifier), field(&AdInfo::placement),
         field(&AdInfo::networkName), field(&AdInfo::networkPlacement), field(&AdInfo::dspName),
         field(&AdInfo::creativeIdentifier), waterfall.name, waterfall.testName, waterfall.latency, code,
         error.adLoadFailureInfo);
}
void TrevicMaxSdk::OnAdClickedEventRewarded(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdClickedEventRewarded");
}
void TrevicMaxSdk::OnAdRevenuePaidEventRewarded(const std::string&, const AdInfo& adInfo) {
    if (Editor()) return;
    engine::Debug::Log(Name() + ".OnAdRevenuePaidEventRewarded adInfo:" + adInfo.ToString());
    ForwardRevenue(adInfo);
}
void TrevicMaxSdk::OnAdReviewCreativeIdGeneratedEventRewarded(const std::string&, const std::string&,
                                                              const AdInfo&) {
    if (Editor()) return;
    engine::Debug::Log("TrevicMaxSdk.OnAdReviewCreativeIdGeneratedEventRewarded");
}
void TrevicMaxSdk::OnAdReceivedRewardEventRewarded(const std::string&,
                                                   const engine::partners::MediationReward& reward,
                                                   const AdInfo&) {
    if (Editor()) return;
    engine::Debug::Log(Name() + ".OnAdReceivedRewardEventRewarded, amount = " +
                       std::to_string(reward.amount) + " name = " + reward.label);
    // Order decides the result. Reward then hidden: success here, and the hidden handler finds an
    // empty slot. Hidden then reward: the show has already failed with the failsafe text, and this
    // call does nothing. The amount and label are only logged; the success callback gets neither.
    Succeed(_rewardedShow);
}
void TrevicMaxSdk::OnAdHiddenEventRewarded(const std::string&, const AdInfo&) {
    if (Editor()) return;
    LogEvent(".OnAdHiddenEventRewarded");
    // Still pending: the reward never came, so the show fails rather than hang.
    Fail(_rewardedShow, kFailsafeText);
}

}  // namespace Orv::TrevicSDK::Runtime::_MaxSdk

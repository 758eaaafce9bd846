// The facade's mediation operations: banners, interstitials and rewarded ads,
// passed through to the hooks of the mediation adapter.
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {

bool Editor() {
    return engine::Application::isEditor();
}

// Callers may leave either callback empty, so both helpers test before calling.
void Succeed(const SuccessCallback& onSuccess) {
    if (onSuccess) onSuccess();
}

void Fail(const FailureCallback& onFail, const std::string& reason) {
    if (onFail) onFail(reason);
}

// The answer when no adapter has taken the operation's hook: without it the
// caller would wait for ever.
std::string NoAdapterReason(const std::string& logName, const char* operation) {
    return logName + "." + operation + ": no mediation adapter is registered";
}

}  // namespace

void Trevic::MEDIATION_ShowBanner() {
    if (Editor()) return;
    // Marks the first request, not the first banner seen: the flag is set and the event sent even
    // when no adapter is registered. MEDIATION_DestroyBanner leaves the flag on, so showing a
    // banner again does not repeat the event.
    if (!m_IsBannerShowed) {
        m_IsBannerShowed = true;
        _analyticsProgressionEvents.ANALYTICS_FirstBanner();
    }
    engine::Debug::Log(LogName() + ".MEDIATION_ShowBanner start");
    if (ActionMediationShowBanner.IsSet()) ActionMediationShowBanner();
    engine::Debug::Log(LogName() + ".MEDIATION_ShowBanner end");
}

void Trevic::MEDIATION_DestroyBanner() {
    if (Editor()) return;
    engine::Debug::Log(LogName() + ".MEDIATION_DestroyBanner start");
    if (ActionMediationDestroyBanner.IsSet()) ActionMediationDestroyBanner();
    engine::Debug::Log(LogName() + ".MEDIATION_DestroyBanner end");
}

void Trevic::MEDIATION_HasInterstitial(SuccessCallback onSuccess, FailureCallback onFail) {
    // The editor answers success at once, inside this call and without an adapter, so a check
    // followed by a show runs through to the caller's success callback.
    if (Editor()) return Succeed(onSuccess);
    engine::Debug::Log(LogName() + ".MEDIATION_HasInterstitial start");
    // The callbacks are moved away in the first branch alone; the other one still holds onFail and
    // can answer through it. The same holds for the three operations below.
    if (ActionMediationHasInterstitial.IsSet())
        ActionMediationHasInterstitial(std::move(onSuccess), std::move(onFail));
    else
        Fail(onFail, NoAdapterReason(LogName(), "MEDIATION_HasInterstitial"));
    // Says that the hook has returned, not that the answer is in: an adapter may keep the
    // callbacks and call them later.
    engine::Debug::Log(LogName() + ".MEDIATION_HasInterstitial end");
}

void Trevic::MEDIATION_ShowInterstitial(SuccessCallback onSuccess, FailureCallback onFail) {
    if (Editor()) return Succeed(onSuccess);
    // Stands after the editor test, so a run in the editor sends no first-interstitial event.
    if (!m_IsInterstitialShowed) {
        m_IsInterstitialShowed = true;
        _analyticsProgressionEvents.ANALYTICS_FirstInterstitial();
    }
    engine::Debug::Log(LogName() + ".MEDIATION_ShowInterstitial start");
    if (ActionMediationShowInterstitial.IsSet())
        ActionMediationShowInterstitial(std::move(onSuccess), std::move(onFail));
    else
        Fail(onFail, NoAdapterReason(LogName(), "MEDIATION_ShowInterstitial"));
    engine::Debug::Log(LogName() + ".MEDIATION_ShowInterstitial end");
}

void Trevic::MEDIATION_HasRewarded(SuccessCallback onSuccess, FailureCallback onFail) {
    if (Editor()) return Succeed(onSuccess);
    engine::Debug::Log(LogName() + ".MEDIATION_HasRewarded start");
    if (ActionMediationHasRewarded.IsSet())
        ActionMediationHasRewarded(std::move(onSuccess), std::move(onFail));
    else
        Fail(onFail, NoAdapterReason(LogName(), "MEDIATION_HasRewarded"));
    engine::Debug::Log(LogName() + ".MEDIATION_HasRewarded end");
}

void Trevic::MEDIATION_ShowRewarded(const std::string& placement, SuccessCallback onSuccess,
                                    FailureCallback onFail) {
    // Checked before the editor test: a missing placement is an authoring
    // fault wherever it runs.
    if (placement.empty()) {
        const std::string error = LogName() +
                                  ".MEDIATION_ShowRewarded: placement is null or empty. Provide a meaningful "
                                  "and accurate placement identifier";
        engine::Debug::LogError(error);
        // Leaves before the flag below is touched, so a call without a placement does not use up
        // the first-rewarded event. The caller gets the same text as the log.
        return Fail(onFail, error);
    }
    if (Editor()) return Succeed(onSuccess);
    // The event carries the placement of the first request alone: after "demo", a later request
    // for another placement sends none.
    if (!m_IsRewardedShowed) {
        m_IsRewardedShowed = true;
        _analyticsProgressionEvents.ANALYTICS_FirstRewarded(placement);
    }
    engine::Debug::Log(LogName() + ".MEDIATION_ShowRewarded start, placement: " + placement);
    if (ActionMediationShowRewarded.IsSet())
        ActionMediationShowRewarded(placement, std::move(onSuccess), std::move(onFail));
    else
        Fail(onFail, NoAdapterReason(LogName(), "MEDIATION_ShowRewarded"));
    engine::Debug::Log(LogName() + ".MEDIATION_ShowRewarded end");
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic

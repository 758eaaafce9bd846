/*
 * Serves each ad request in two steps through the Trevic facade: ask whether an ad is there, then
 * show it. ShowAd starts the check, whose success callback calls ShowRewarded or ShowInterstitial,
 * and the outcome ends in a single report that raises the finished event. Two guards work
 * together: Once limits each facade call to one answer, and the reported flag in ShowAd limits the
 * whole request to one report. Callbacks hold an engine reference to the provider instead of a
 * bare pointer, since they may run after it is destroyed.
 */
#include "app/ads/TrevicAdIntegrationProvider.h"

#include <exception>
#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "platform/partners/Mediation.h"
#include "sdk/Trevic.h"

namespace ovrel::AdsIntegration {

using Orv::TrevicSDK::Runtime::_Trevic::FailureCallback;
using Orv::TrevicSDK::Runtime::_Trevic::SuccessCallback;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;

namespace {

using Report = std::function<void(AdResult)>;

// The two callbacks of one facade call, of which only the first answer
// counts; both do nothing once the provider is gone.
struct CallbackPair {
    SuccessCallback onSuccess;
    FailureCallback onFail;
};

// Wraps a success and a failure handler so that they share one answered flag. The operation
// pointer is kept by the callbacks for their warning, so it must outlive them; the callers pass
// string literals.
CallbackPair Once(engine::Ref<TrevicAdIntegrationProvider> self, const char* operation,
                  std::function<void()> onSuccess, std::function<void(const std::string&)> onFail) {
    // On the heap because both callbacks, and any copies of them, must see the same flag after
    // this function has returned.
    auto answered = std::make_shared<bool>(false);
    auto first = [self, answered, operation]() {
        // Tested first, as the warning below uses the provider's logger.
        if (!self) return false;
        if (*answered) {
            self->logger.LogWarning(std::string(operation) +
                                    " answered more than once; the later answer is ignored");
            return false;
        }
        *answered = true;
        return true;
    };
    // The flag is set before the handler runs, so a repeated answer made from inside the handler
    // is ignored too.
    return {[first, onSuccess] {
                if (first()) onSuccess();
            },
            [first, onFail](const std::string& error) {
                if (first()) onFail(error);
            }};
}

}  // namespace

void TrevicAdIntegrationProvider::Awake() {
    // The two checks below share a try block: an exception is logged and does not leave Awake, and
    // one from the first check skips the second.
    if (engine::Application::isDevelopmentBuild()) engine::partners::Mediation::ShowMediationDebugger();
    // Preloads: no one waits for these answers.
    try {
        Trevic::Instance().MEDIATION_HasInterstitial({}, {});
        Trevic::Instance().MEDIATION_HasRewarded({}, {});
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
    }
}

void TrevicAdIntegrationProvider::ShowAd(const AdRequest& request) {
    const AdType type = request.adType;
    engine::Ref<TrevicAdIntegrationProvider> self(this);
    // Covers what Once can't see, namely several sources of a result in one request. If the facade
    // answers at once, the ad is reported Success and the call then throws, the Fail from the
    // catch block finds the flag set and is dropped.
    auto reported = std::make_shared<bool>(false);
    const Report report = [self, reported, type](AdResult result) {
        if (!self || *reported) return;
        *reported = true;
        self->AdFinishedEvent_ThreadUnsafe.Raise(type, result);
    };
    try {
        if (type == AdType::Rewarded) {
            // Copied because the check may answer after ShowAd has returned, when the request
            // reference may no longer be valid.
            const std::string placement = request.rwItem;
            const CallbackPair has = Once(
                self, "HasRewarded", [self, placement, report] { self->ShowRewarded(placement, report); },
                [self, report](const std::string& error) {
                    self->logger.LogError("Trevic Rewarded Error: " + error);
                    report(AdResult::Fail);
                });
            // The callbacks may run inside this call or later; both ways lead through the same
            // report.
            Trevic::Instance().MEDIATION_HasRewarded(has.onSuccess, has.onFail);
        } else {
            const CallbackPair has = Once(
                self, "HasInterstitial", [self, report] { self->ShowInterstitial(report); },
                [self, report](const std::string& error) {
                    self->logger.LogError("Trevic Interstitial Error: " + error);
                    report(AdResult::Fail);
                });
            Trevic::Instance().MEDIATION_HasInterstitial(has.onSuccess, has.onFail);
        }
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
        // Without this a throwing check could leave the request unanswered, and the manager's
        // handler for this type would stay in flight.
        report(AdResult::Fail);
    }
}

// Second step for a rewarded ad, entered from the check's success callback. The report is copied
// into the new callbacks, so it lives on after this call.
void TrevicAdIntegrationProvider::ShowRewarded(const std::string& placement, const Report& report) {
    engine::Ref<TrevicAdIntegrationProvider> self(this);
    const CallbackPair show = Once(
        self, "ShowRewarded", [report] { report(AdResult::Success); },
        [report](const std::string&) { report(AdResult::Fail); });
    // Needs its own catch: when the check answers later, ShowAd's try block has already been left,
    // and an exception would go into the facade's code.
    try {
        Trevic::Instance().MEDIATION_ShowRewarded(placement, show.onSuccess, show.onFail);
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
        report(AdResult::Fail);
    }
}

// Same course as ShowRewarded, but without a placement: the request's rwItem is not passed on for
// interstitials.
void TrevicAdIntegrationProvider::ShowInterstitial(const Report& report) {
    engine::Ref<TrevicAdIntegrationProvider> self(this);
    const CallbackPair show = Once(
        self, "ShowInterstitial", [report] { report(AdResult::Success); },
        [report](const std::string&) { report(AdResult::Fail); });
    try {
        Trevic::Instance().MEDIATION_ShowInterstitial(show.onSuccess, show.onFail);
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
        report(AdResult::Fail);
    }
}

void TrevicAdIntegrationProvider::SetBanner(bool active) {
    // A banner call has no result to report, so an exception is only logged and does not reach the
    // caller.
    try {
        if (active)
            Trevic::Instance().MEDIATION_ShowBanner();
        else
            Trevic::Instance().MEDIATION_DestroyBanner();
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
    }
}

}  // namespace ovrel::AdsIntegration

/*
 * ShowAd starts a coroutine that waits, reads the authored result and raises the finished event,
 * so the manager gets its answer in a later frame with no ad network involved.
 */
#include "app/ads/AdTestIntegration.h"

#include "app/ads/AdsLogger.h"

namespace ovrel::AdsIntegration {

void AdTestIntegration::ShowAd(const AdRequest& request) {
    StartRoutine(Answer(request.adType));
}

// The type comes in by value because the coroutine outlives ShowAd, whose request reference may be
// gone by the time the wait ends.
engine::Routine AdTestIntegration::Answer(AdType type) {
    AdsLogger::Log(std::string("Ad request received: ") + ToString(type));
    co_await engine::WaitFrames{3};
    // Read after the wait, so a result field edited during those three frames still takes effect.
    const AdResult result = type == AdType::Rewarded ? rewardedResult : interstitialResult;
    AdsLogger::Log(std::string("Ad finished with result: ") + ToString(type) + " | " + ToString(result));
    AdFinishedEvent_ThreadUnsafe.Raise(type, result);
}

void AdTestIntegration::SetBanner(bool active) {
    AdsLogger::Log(std::string("banner is set as: ") + (active ? "True" : "False"));
}

}  // namespace ovrel::AdsIntegration

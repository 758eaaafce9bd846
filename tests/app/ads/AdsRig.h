#pragma once
// A provider the test drives by hand: it records each request and reports
// when told (or inside ShowAd, or by throwing, when set so).
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ads/IAdsIntegrationProvider.h"
#include "platform/engine/core/Component.h"

namespace ads_tests {

namespace Ads = ovrel::AdsIntegration;

class ManualProvider : public engine::MonoBehaviour, public Ads::IAdsIntegrationProvider {
  public:
    std::vector<Ads::AdRequest> requests;
    std::vector<bool> banners;
    // Reports this result inside ShowAd when set.
    std::optional<Ads::AdResult> answerAtOnce;
    bool throwInShowAd = false;

    void ShowAd(const Ads::AdRequest& request) override {
        requests.push_back(request);
        if (answerAtOnce) Report(request.adType, *answerAtOnce);
        if (throwInShowAd) throw std::runtime_error("provider broke");
    }
    void SetBanner(bool active) override { banners.push_back(active); }
    void Report(Ads::AdType type, Ads::AdResult result) { AdFinishedEvent_ThreadUnsafe.Raise(type, result); }
};

}  // namespace ads_tests

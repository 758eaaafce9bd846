#pragma once
// A test ads provider: answers every request three frames later with the
// authored result of its type.
#include "app/ads/IAdsIntegrationProvider.h"
#include "platform/engine/core/Component.h"

namespace ovrel::AdsIntegration {

class AdTestIntegration : public engine::MonoBehaviour, public IAdsIntegrationProvider {
  public:
    AdResult interstitialResult = AdResult::Success;
    AdResult rewardedResult = AdResult::Success;

    void ShowAd(const AdRequest& request) override;
    void SetBanner(bool active) override;

  private:
    engine::Routine Answer(AdType type);
};

}  // namespace ovrel::AdsIntegration

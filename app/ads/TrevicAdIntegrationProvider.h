#pragma once
// The ads provider that asks the publisher SDK's facade: for each request
// first whether an ad of the type is ready, then to show it. At creation it
// opens the mediation debugger (development builds only) and asks both
// has-checks with no callbacks, so both kinds start loading.
//
// Each request is reported exactly once: each facade call's callback pair
// answers once (a second call of either is ignored with a warning), an error
// thrown by the facade or an adapter is logged as an exception and reported
// Fail, and callbacks do nothing once the provider is destroyed.
#include "app/ads/IAdsIntegrationProvider.h"
#include "kit/core/NamedLogger.h"
#include "platform/engine/core/Component.h"

namespace ovrel::AdsIntegration {

class TrevicAdIntegrationProvider : public engine::MonoBehaviour, public IAdsIntegrationProvider {
  public:
    NamedLogger logger{"TrevicProvider"};

    void Awake() override;
    void ShowAd(const AdRequest& request) override;
    void SetBanner(bool active) override;

  private:
    void ShowRewarded(const std::string& placement, const std::function<void(AdResult)>& report);
    void ShowInterstitial(const std::function<void(AdResult)>& report);
};

}  // namespace ovrel::AdsIntegration

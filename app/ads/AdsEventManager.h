#pragma once
// Reports every confirmed ad result to analytics ("AdResult"). It listens to
// the ads manager on its own object and removes that handler when destroyed.
#include "app/ads/AdTypes.h"
#include "kit/core/MonoSingleton.h"

namespace ovrel::AdsIntegration {

class AdsManager;

class AdsEventManager : public MonoSingleton<AdsEventManager> {
  public:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnAdResultConfirmed(const AdRequest& request, AdResult result);

    engine::Ref<AdsManager> manager_;
};

}  // namespace ovrel::AdsIntegration

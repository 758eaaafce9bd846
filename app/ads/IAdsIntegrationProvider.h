#pragma once
// What does the work behind the ads manager: shows an ad for a request and
// reports its type and result through AdFinishedEvent_ThreadUnsafe, exactly
// once per request, at any later moment (even inside ShowAd). Listeners add
// and remove their handlers on that event; they must only record the report.
#include "app/ads/AdTypes.h"
#include "platform/engine/core/Event.h"

namespace ovrel::AdsIntegration {

class IAdsIntegrationProvider {
  public:
    virtual ~IAdsIntegrationProvider() = default;

    engine::Event<AdType, AdResult> AdFinishedEvent_ThreadUnsafe;

    virtual void ShowAd(const AdRequest& request) = 0;
    virtual void SetBanner(bool active) = 0;
};

}  // namespace ovrel::AdsIntegration

#pragma once
// The popup that sells an unlockable (a farm booster, the workbench, the lab
// door): its label, description and price "<amount> <sprite tag>", or, for
// an ad-payable item, only the ad button. The ad pays instead of the price:
// its success unlocks the item asked for at the tap without spending
// anything. A failed ad (or no ads manager) shows the error toast and keeps
// the popup open. A buy re-checks the balance; an item already unlocked is
// neither charged nor unlocked again.
#include "app/ads/AdTypes.h"
#include "app/popups/BasePopup.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class UnlockableInteractable;

class UnlockPopup : public ovrel::BasePopup<UnlockPopup> {
  public:
    ovrel::AdsIntegration::AdRequest requestParameters{ovrel::AdsIntegration::AdType::Rewarded,
                                                       ""};  // authored
    engine::Ref<engine::Button> buyButton;                   // authored
    engine::Ref<engine::Button> AdsButton;                   // authored
    engine::Ref<engine::Text> labelText;                     // authored
    engine::Ref<engine::Text> desText;                       // authored
    engine::Ref<engine::Text> infoText;                      // authored
    engine::Ref<engine::Text> notEnoughText;                 // authored
    engine::Ref<UnlockableInteractable> unlockable;
    ResourceCost resourceCost;

    void Awake() override;
    void OnDestroy() override;
    void SetInfo(UnlockableInteractable& target);
    void SetResourceSprite(ResourceType type, int cost);
    void BuyButtonOnTap();
    void AdsButtonOnTap();
    void AfterRewarded(ovrel::AdsIntegration::AdResult result);

  private:
    engine::Ref<UnlockableInteractable> adItem_;
};

}  // namespace game

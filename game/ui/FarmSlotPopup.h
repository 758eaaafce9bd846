#pragma once
// The popup that opens a farm slot, for its price or, for an ad-payable slot,
// for a rewarded ad (only the ad button is shown then). The ad pays instead
// of the price: its success opens the slot asked for at the tap without
// spending anything. A failed ad (or no ads manager) shows the error toast
// and keeps the popup open. A buy re-checks the balance; a slot no longer
// Locked is neither charged nor opened again.
#include "app/ads/AdTypes.h"
#include "app/popups/BasePopup.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class FarmSlot;

class FarmSlotPopup : public ovrel::BasePopup<FarmSlotPopup> {
  public:
    ovrel::AdsIntegration::AdRequest requestParameters{ovrel::AdsIntegration::AdType::Rewarded,
                                                       ""};  // authored
    engine::Ref<engine::Button> buyButton;                   // authored
    engine::Ref<engine::Button> adsButton;                   // authored
    engine::Ref<engine::Text> infoText;                      // authored
    engine::Ref<engine::Text> notEnoughText;                 // authored
    engine::Ref<FarmSlot> farmSlot;
    ResourceCost farmSlotCost;

    void Awake() override;
    void OnDestroy() override;
    void SetInfo(FarmSlot& slot);
    void SetResourceSprite(ResourceType type, int cost);
    void BuyButtonOnTap();
    void AdsButtonOnTap();
    void AfterRewarded(ovrel::AdsIntegration::AdResult result);

  private:
    // Opens the slot once; false when it is gone or no longer Locked.
    bool Open(FarmSlot* slot);
    engine::Ref<FarmSlot> adSlot_;
};

}  // namespace game

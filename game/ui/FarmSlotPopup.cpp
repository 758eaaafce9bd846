/*
 * Offers a locked farm slot for resources or for an advert. SetInfo stores the slot with its cost
 * and shows the popup; the buy button spends and opens the slot, while the ad button opens it
 * later from the advert's callback. Both routes end in Open, which changes only a slot that is
 * still Locked.
 */
#include "game/ui/FarmSlotPopup.h"

#include <string>

#include "game/base/FarmSlot.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/ui/PurchaseText.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void FarmSlotPopup::Awake() {
    BasePopup::Awake();
    if (IsStray()) return;
    if (engine::Button* b = buyButton.get()) b->onClick.Add<&FarmSlotPopup::BuyButtonOnTap>(this);
    if (engine::Button* b = adsButton.get()) b->onClick.Add<&FarmSlotPopup::AdsButtonOnTap>(this);
}

void FarmSlotPopup::OnDestroy() {
    if (engine::Button* b = buyButton.get()) b->onClick.RemoveAll(this);
    if (engine::Button* b = adsButton.get()) b->onClick.RemoveAll(this);
    BasePopup::OnDestroy();
}

void FarmSlotPopup::SetInfo(FarmSlot& slot) {
    farmSlot = &slot;
    farmSlotCost = slot.GetCostInfo();
    purchase::ShowPaymentOptions(slot.isBuyFromAds, farmSlotCost, buyButton.get(), adsButton.get(),
                                 infoText.get(), notEnoughText.get());
    if (!slot.isBuyFromAds) SetResourceSprite(farmSlotCost.resourceType, farmSlotCost.amount);
    Show();
}

void FarmSlotPopup::SetResourceSprite(ResourceType type, int cost) {
    if (engine::Text* t = infoText.get())
        t->text = std::to_string(cost) + ResourceDisplayer::GetResourceIcon(type);
    if (engine::Text* t = notEnoughText.get()) t->text = "NOT ENOUGH " + purchase::PriceWord(type);
}

// Returns true only when this call did the unlocking, so the ad route traces no purchase for a
// slot already open.
bool FarmSlotPopup::Open(FarmSlot* slot) {
    if (!slot || slot->GetCurrentState() != FarmSlot::State::Locked) return false;
    slot->SetCurrentState(FarmSlot::State::Unlocked);
    return true;
}

void FarmSlotPopup::BuyButtonOnTap() {
    FarmSlot* slot = farmSlot.get();
    // State and resources are tested again at the tap, since either may have changed after
    // SetInfo. Nothing is spent unless the slot can still be opened.
    if (slot && slot->GetCurrentState() == FarmSlot::State::Locked && !slot->isBuyFromAds &&
        farmSlotCost.HasEnoughResources()) {
        farmSlotCost.SpendResources();
        Open(slot);
        purchase::TracePurchase("FarmSlotPopup", *slot, &farmSlotCost);
    }
    Hide();
}

void FarmSlotPopup::AdsButtonOnTap() {
    // Kept apart from farmSlot, which SetInfo may point at another slot before the advert ends;
    // the reward belongs to the slot it was requested for.
    adSlot_ = farmSlot;
    purchase::RequestAd(
        requestParameters, [this](ovrel::AdsIntegration::AdResult r) { AfterRewarded(r); }, this);
}

void FarmSlotPopup::AfterRewarded(ovrel::AdsIntegration::AdResult result) {
    purchase::AfterRewarded(result, adSlot_, *this, [this](FarmSlot* slot) {
        // The cost is null because no resources were spent.
        if (Open(slot)) purchase::TracePurchase("FarmSlotPopup", *slot, nullptr);
    });
}

}  // namespace game

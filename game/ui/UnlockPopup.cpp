/*
 * Offers one UnlockableInteractable for its price or for a rewarded ad. SetInfo stores the item
 * and its cost and fills the texts. The buy tap then spends, unlocks and hides in one go, while
 * the ad tap only sends a request and the unlock waits for AfterRewarded. unlockable follows the
 * item on display; adItem_ holds the one the ad was requested for.
 */
#include "game/ui/UnlockPopup.h"

#include <string>

#include "game/base/UnlockableInteractable.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/ui/PurchaseText.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void UnlockPopup::Awake() {
    BasePopup::Awake();
    // A stray copy adds no listeners, so its buttons cannot sell anything.
    if (IsStray()) return;
    if (engine::Button* b = buyButton.get()) b->onClick.Add<&UnlockPopup::BuyButtonOnTap>(this);
    if (engine::Button* b = AdsButton.get()) b->onClick.Add<&UnlockPopup::AdsButtonOnTap>(this);
}

void UnlockPopup::OnDestroy() {
    if (engine::Button* b = buyButton.get()) b->onClick.RemoveAll(this);
    if (engine::Button* b = AdsButton.get()) b->onClick.RemoveAll(this);
    BasePopup::OnDestroy();
}

void UnlockPopup::SetInfo(UnlockableInteractable& target) {
    unlockable = &target;
    resourceCost = target.GetUnlockCost();
    if (engine::Text* t = labelText.get()) t->text = target.GetLabel();
    if (engine::Text* t = desText.get()) t->text = target.GetDescription();
    purchase::ShowPaymentOptions(target.isBuyFromAds, resourceCost, buyButton.get(), AdsButton.get(),
                                 infoText.get(), notEnoughText.get());
    if (!target.isBuyFromAds) SetResourceSprite(resourceCost.resourceType, resourceCost.amount);
    Show();
}

void UnlockPopup::SetResourceSprite(ResourceType type, int cost) {
    if (engine::Text* t = infoText.get())
        t->text = std::to_string(cost) + " " + ResourceDisplayer::GetResourceIcon(type);
    if (engine::Text* t = notEnoughText.get()) t->text = "NOT ENOUGH " + purchase::PriceWord(type);
}

void UnlockPopup::BuyButtonOnTap() {
    UnlockableInteractable* item = unlockable.get();
    if (item && !item->IsUnlocked() && !item->isBuyFromAds && resourceCost.HasEnoughResources()) {
        resourceCost.SpendResources();
        item->Unlock();
        purchase::TracePurchase("UnlockPopup", *item, &resourceCost);
    }
    Hide();
}

void UnlockPopup::AdsButtonOnTap() {
    // SetInfo may show another item before the ad ends; this copy keeps the reward tied to the
    // item that was on display at the tap.
    adItem_ = unlockable;
    purchase::RequestAd(
        requestParameters, [this](ovrel::AdsIntegration::AdResult r) { AfterRewarded(r); }, this);
}

void UnlockPopup::AfterRewarded(ovrel::AdsIntegration::AdResult result) {
    purchase::AfterRewarded(result, adItem_, *this, [](UnlockableInteractable* item) {
        // The item can be destroyed or unlocked by other means while the ad runs, so both are
        // tested again on its return. The trace gets a null cost because nothing was spent.
        if (item && !item->IsUnlocked()) {
            item->Unlock();
            purchase::TracePurchase("UnlockPopup", *item, nullptr);
        }
    });
}

}  // namespace game

#include "game/ui/FarmSlotPopup.h"

#include <string>

#include "game/base/FarmSlot.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/ui/PurchaseText.h"
#include "platform/engine/core/GameObject.h"

namespace game {

namespace {
// The first image on the text's object or below it, inactive ones included.
engine::Image* AdImage(const engine::Text* text) {
    return text ? text->gameObject()->GetComponentInChildren<engine::Image>(true) : nullptr;
}

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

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
    if (slot.isBuyFromAds) {
        SetShown(buyButton.get(), false);
        SetShown(adsButton.get(), true);
        SetShown(notEnoughText.get(), false);
        if (engine::Text* t = infoText.get()) t->text.clear();
        SetShown(AdImage(infoText.get()), true);
    } else {
        SetShown(AdImage(infoText.get()), false);
        SetShown(adsButton.get(), false);
        const bool enough = farmSlotCost.HasEnoughResources();
        SetShown(buyButton.get(), enough);
        SetShown(notEnoughText.get(), !enough);
        SetResourceSprite(farmSlotCost.resourceType, farmSlotCost.amount);
    }
    Show();
}

void FarmSlotPopup::SetResourceSprite(ResourceType type, int cost) {
    if (engine::Text* t = infoText.get())
        t->text = std::to_string(cost) + ResourceDisplayer::GetResourceIcon(type);
    if (engine::Text* t = notEnoughText.get()) t->text = "NOT ENOUGH " + purchase::PriceWord(type);
}

bool FarmSlotPopup::Open(FarmSlot* slot) {
    if (!slot || slot->GetCurrentState() != FarmSlot::State::Locked) return false;
    slot->SetCurrentState(FarmSlot::State::Unlocked);
    return true;
}

void FarmSlotPopup::BuyButtonOnTap() {
    FarmSlot* slot = farmSlot.get();
    if (slot && slot->GetCurrentState() == FarmSlot::State::Locked && !slot->isBuyFromAds &&
        farmSlotCost.HasEnoughResources()) {
        farmSlotCost.SpendResources();
        Open(slot);
        purchase::TracePurchase("FarmSlotPopup", *slot, &farmSlotCost);
    }
    Hide();
}

void FarmSlotPopup::AdsButtonOnTap() {
    adSlot_ = farmSlot;
    purchase::RequestAd(
        requestParameters, [this](ovrel::AdsIntegration::AdResult r) { AfterRewarded(r); }, this);
}

void FarmSlotPopup::AfterRewarded(ovrel::AdsIntegration::AdResult result) {
    if (result != ovrel::AdsIntegration::AdResult::Success) {
        adSlot_ = nullptr;  // one answer per request
        purchase::ShowAdErrorToast();
        return;
    }
    FarmSlot* slot = adSlot_.get();
    adSlot_ = nullptr;
    if (Open(slot)) purchase::TracePurchase("FarmSlotPopup", *slot, nullptr);
    Hide();
}

}  // namespace game

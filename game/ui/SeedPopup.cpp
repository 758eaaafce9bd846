/*
 * Sells seeds for one SeedConverter at a time. SetInfo stores the converter and its current price
 * and decides which of the buy button and the two messages is visible; the tap handler then
 * spends, grants the seed and hides. resourceCost and hasCost_ carry the price between the two, so
 * a tap before SetInfo buys nothing.
 */
#include "game/ui/SeedPopup.h"

#include <string>

#include "game/base/SeedConverter.h"
#include "game/ui/PurchaseText.h"

namespace game {

void SeedPopup::Awake() {
    BasePopup::Awake();
    if (IsStray()) return;
    if (engine::Button* b = buyButton.get()) b->onClick.Add<&SeedPopup::BuyButtonOnTap>(this);
}

void SeedPopup::OnDestroy() {
    if (engine::Button* b = buyButton.get()) b->onClick.RemoveAll(this);
    BasePopup::OnDestroy();
}

void SeedPopup::SetInfo(SeedConverter& converter) {
    seedConverter = &converter;
    const std::optional<ResourceCost> cost = converter.GetSeedCost();
    hasCost_ = cost.has_value();
    resourceCost = cost.value_or(ResourceCost{});
    if (engine::Text* t = gemAmountText.get()) t->text = std::to_string(resourceCost.amount);
    // A converter that returns no cost counts as having no space, so the default ResourceCost put
    // in its place is never offered as a price.
    const bool space = hasCost_ && converter.HasEnoughFarmSlot();
    const bool money = resourceCost.HasEnoughResources();
    if (engine::Button* b = buyButton.get()) b->gameObject()->SetActive(money && space);
    if (engine::GameObject* g = notGemText.get()) g->SetActive(space && !money);
    if (engine::GameObject* g = notSpaceText.get()) g->SetActive(!space);
    Show();
}

void SeedPopup::BuyButtonOnTap() {
    SeedConverter* converter = seedConverter.get();
    if (converter && hasCost_ && converter->HasEnoughFarmSlot() && resourceCost.HasEnoughResources()) {
        resourceCost.SpendResources();
        converter->ConverSeed();
        // The trace takes a pointer to resourceCost, so it has to run before the field is
        // overwritten with the next price.
        purchase::TracePurchase("SeedPopup", *converter, &resourceCost);
        // The next seed has its own price.
        const std::optional<ResourceCost> next = converter->GetSeedCost();
        hasCost_ = next.has_value();
        resourceCost = next.value_or(ResourceCost{});
    }
    Hide();
}

}  // namespace game

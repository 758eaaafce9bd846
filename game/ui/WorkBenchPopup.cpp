/*
 * Sells several crafts of a Workbench in one purchase. SetInfo copies the bench's craft cost, sets
 * the slider's range from the player's balance and shows either the buy button or the not-enough
 * text. Slider changes only rewrite the two amounts; the tap reads the slider again and works out
 * the price itself, so the displayed texts play no part in what is charged.
 */
#include "game/ui/WorkBenchPopup.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/base/Workbench.h"
#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "game/ui/PurchaseText.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace game {

namespace {
// The nearest integer, a half to the even one, held within int32.
long long Nearest(double v) {
    // NaN would pass through the clamp below, and casting it to an integer is undefined, so
    // non-finite values become 0, which the buy handler refuses.
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(v);
    constexpr double top = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<long long>(std::clamp(r, -top, top));
}

ResourceController* Counter(ResourceType type) {
    ResourceManager* resources = ResourceManager::instance.get();
    return resources ? resources->GetResource(type) : nullptr;
}
}  // namespace

void WorkBenchPopup::Awake() {
    BasePopup::Awake();
    if (IsStray()) return;
    if (engine::Button* b = buyButton.get()) b->onClick.Add<&WorkBenchPopup::BuyButtonOnTap>(this);
    if (engine::Slider* s = slider.get()) s->onValueChanged.Add<&WorkBenchPopup::SliderChangeValue>(this);
}

void WorkBenchPopup::OnDestroy() {
    if (engine::Button* b = buyButton.get()) b->onClick.RemoveAll(this);
    if (engine::Slider* s = slider.get()) s->onValueChanged.RemoveAll(this);
    BasePopup::OnDestroy();
}

int WorkBenchPopup::AffordableCrafts() const {
    if (resourceCost.amount <= 0) return 0;
    const ResourceController* counter = Counter(resourceCost.resourceType);
    // A negative balance counts as 0, and the division drops the remainder: 25 held at a cost of
    // 10 gives 2 crafts.
    return counter ? std::max(0, counter->GetResource()) / resourceCost.amount : 0;
}

void WorkBenchPopup::SetInfo(Workbench& bench) {
    workBench = &bench;
    resourceCost = bench.craftCost;
    if (resourceCost.amount <= 0)
        engine::Debug::LogError("WorkBenchPopup | The craft cost " + std::to_string(resourceCost.amount) +
                                    " is not above 0; no craft is offered",
                                this);
    // AffordableCrafts reads resourceCost, so this has to follow the assignment above. It comes
    // before SetValue so that the value is set against this bench's range and not the previous
    // one's.
    SetSliderVariable();
    if (engine::Slider* s = slider.get()) s->SetValue(1);
    const bool canPay = AffordableCrafts() >= 1;
    if (engine::Button* b = buyButton.get()) b->gameObject()->SetActive(canPay);
    if (engine::Text* t = notEnoughText.get()) {
        t->gameObject()->SetActive(!canPay);
        t->text = kNotEnoughText;
    }
    Show();
}

void WorkBenchPopup::SetSliderVariable() {
    engine::Slider* s = slider.get();
    if (!s) return;
    s->SetMinValue(1);
    s->SetMaxValue(static_cast<float>(AffordableCrafts()));
}

void WorkBenchPopup::SliderChangeValue(float v) {
    const Workbench* bench = workBench.get();
    const int reward = bench ? bench->craftReward.amount : 0;
    // The product is formed in double because a float holds only about seven digits. A reward of 3
    // with the slider at 4 reads 12.
    if (engine::Text* t = ingotCostText.get())
        t->text = std::to_string(Nearest(static_cast<double>(reward) * v));
    if (engine::Text* t = gemCostText.get())
        t->text = std::to_string(Nearest(static_cast<double>(resourceCost.amount) * v));
}

void WorkBenchPopup::BuyButtonOnTap() {
    Workbench* bench = workBench.get();
    const engine::Slider* s = slider.get();
    const long long n = s ? Nearest(s->value()) : 0;
    ResourceController* counter = Counter(resourceCost.resourceType);
    // Multiplied in 64 bits so that the product cannot wrap: 100000 crafts at 30000 make
    // 3000000000, which the int limit below then rejects.
    const long long price = n * static_cast<long long>(resourceCost.amount);
    // TrySpendResource stands last in the chain, so no resource leaves the counter unless every
    // other condition already holds.
    if (bench && counter && resourceCost.amount > 0 && n >= 1 && price <= std::numeric_limits<int>::max() &&
        counter->TrySpendResource(static_cast<int>(price))) {
        bench->CraftIngot(static_cast<int>(n));
        // The trace gets the total and not the cost of one craft: 7 crafts at 20 are recorded as
        // 140.
        const ResourceCost paid{resourceCost.resourceType, static_cast<int>(price), false};
        purchase::TracePurchase("WorkBenchPopup", *bench, &paid);
    }
    Hide();
}

}  // namespace game

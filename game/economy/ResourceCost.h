#pragma once
// A price: one currency and an amount, optionally marked as payable by a
// rewarded ad instead (the popups decide the ad path; the checks here look
// at the currency alone).
//
// A cost whose currency has no counter in the scene has never enough and
// spends nothing (the resource manager logs the missing row).
#include <cstdint>

#include "game/economy/ResourceType.h"

namespace game {

class ResourceController;

struct ResourceCost {
    ResourceType resourceType = ResourceType::Gem;
    std::int32_t amount = 0;
    bool isAvaiableForAds = false;

    // The counter's count of the currency is at least `amount`.
    bool HasEnoughResources() const;
    // TrySpendResource(amount) on the currency's counter, which flashes it
    // red; the result is not reported, so callers check the balance first.
    void SpendResources() const;

  private:
    // The live resource manager's counter of the currency, or null.
    ResourceController* Controller() const;
};

}  // namespace game

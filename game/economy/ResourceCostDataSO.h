#pragma once
// An authored table of prices read by index (a farm slot's, a booster's, a
// seed conversion's number).
#include <vector>

#include "game/economy/ResourceCost.h"
#include "kit/core/AuthoredDefinition.h"

namespace game {

class ResourceCostDataSO : public ovrel::AuthoredDefinition {
  public:
    std::vector<ResourceCost> resourceCosts;

    // The price at `index`; null, with an error naming the table and the
    // index, outside the table (never a free price by mistake).
    const ResourceCost* GetCost(int index) const;
    int count() const { return static_cast<int>(resourceCosts.size()); }
};

}  // namespace game

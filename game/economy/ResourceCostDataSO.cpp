/*
 * Hands out prices by checked index. The pointer aims into the table's own vector, so it is good
 * only until that vector is resized or destroyed.
 */
#include "game/economy/ResourceCostDataSO.h"

#include <string>

#include "platform/engine/core/Log.h"

namespace game {

const ResourceCost* ResourceCostDataSO::GetCost(int index) const {
    if (index < 0 || index >= count()) {
        engine::Debug::LogError("ResourceCostDataSO | " + name + " has no cost at index " +
                                std::to_string(index) + " (" + std::to_string(count()) + " costs)");
        return nullptr;
    }
    return &resourceCosts[static_cast<std::size_t>(index)];
}

}  // namespace game

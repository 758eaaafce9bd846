#include "game/base/Workbench.h"

#include <algorithm>
#include <limits>

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"

namespace game {

void Workbench::CraftIngot(int n) {
    if (n <= 0) return;
    ResourceManager* resources = ResourceManager::instance.get();
    ResourceController* reward = resources ? resources->GetResource(craftReward.resourceType) : nullptr;
    if (!reward) return;
    const long long total = static_cast<long long>(n) * craftReward.amount;
    reward->AddResource(static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())), true);
}

}  // namespace game

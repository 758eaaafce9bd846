#pragma once
// Throws pick-ups out of a point: each comes from its recipe's pool (a pool
// the scene lacks is created first, so a reward is never lost), is placed at
// the point and jumps once, half the radius high, for 0.6 s to a random spot
// within the radius on the horizontal plane. Without a pooling manager, or
// when the pool gives nothing, nothing is placed.
#include <memory>

#include "game/economy/ResourceType.h"
#include "kit/core/MonoSingleton.h"
#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Math.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class ResourceSpawnManager : public ovrel::MonoSingleton<ResourceSpawnManager> {
  public:
    static constexpr float kJumpSeconds = 0.6f;

    std::shared_ptr<ovrel::PoolRecipe> gemRecipe;
    std::shared_ptr<ovrel::PoolRecipe> ingotRecipe;
    std::shared_ptr<ovrel::PoolRecipe> dungeonTicketRecipe;

    // The pick-up of the currency; null when none could be placed.
    ovrel::StandardPoolable* SpawnResource(ResourceType type, engine::Vector3 spawnPos, float jumpRadius);
    ovrel::StandardPoolable* SpawnResource(const std::shared_ptr<ovrel::PoolRecipe>& recipe,
                                           engine::Vector3 spawnPos, float jumpRadius);
    // The ticket recipe for DungeonTicket, the ingot recipe for Ingot, the gem
    // recipe for anything else.
    std::shared_ptr<ovrel::PoolRecipe> GetResourceRecipe(ResourceType type) const;
};

}  // namespace game

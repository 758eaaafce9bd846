/*
 * Turns a currency into a recipe, the recipe into a pooled object, and starts that object's jump.
 * The overload taking a type only picks the recipe and forwards, so the checks sit in the overload
 * taking a recipe. The pick-up is returned while its jump is still running.
 */
#include "game/economy/ResourceSpawnManager.h"

#include "kit/blend/OvrelUtilities.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/Log.h"
#include "platform/tween/JumpTween.h"

namespace game {

std::shared_ptr<ovrel::PoolRecipe> ResourceSpawnManager::GetResourceRecipe(ResourceType type) const {
    switch (type) {
        case ResourceType::DungeonTicket:
            return dungeonTicketRecipe;
        case ResourceType::Ingot:
            return ingotRecipe;
        default:
            return gemRecipe;
    }
}

ovrel::StandardPoolable* ResourceSpawnManager::SpawnResource(ResourceType type, engine::Vector3 spawnPos,
                                                             float jumpRadius) {
    return SpawnResource(GetResourceRecipe(type), spawnPos, jumpRadius);
}

ovrel::StandardPoolable* ResourceSpawnManager::SpawnResource(const std::shared_ptr<ovrel::PoolRecipe>& recipe,
                                                             engine::Vector3 spawnPos, float jumpRadius) {
    // A recipe field left unassigned arrives here as null; it has to be caught before the next
    // error text reads the recipe's name.
    if (!recipe) {
        engine::Debug::LogError("ResourceSpawnManager | No recipe to spawn from", this);
        return nullptr;
    }
    ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    if (!pools) {
        engine::Debug::LogError(
            "ResourceSpawnManager | No pooling manager to spawn " + recipe->name() + " from", this);
        return nullptr;
    }
    if (!pools->HasPool(*recipe)) pools->CreatePool(recipe, nullptr);
    ovrel::StandardPoolable* pickup = pools->Request(*recipe);
    if (!pickup) return nullptr;
    engine::Transform& tr = pickup->transform();
    // A reused object may still stand where it was last used, so it is moved to the point before
    // the jump starts.
    tr.SetPosition(spawnPos);
    // A radius of 2 gives a landing spot at most 2 units away and a jump 1 unit high.
    const engine::Vector3 target = spawnPos + ovrel::OvrelUtilities::InsideUnitCircle(jumpRadius);
    engine::tween::JumpTween::Jump(tr, target, jumpRadius * 0.5f, 1, kJumpSeconds);
    return pickup;
}

}  // namespace game

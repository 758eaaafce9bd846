/*
 * Pays out an enemy's drops when its DeathEvent fires, as pick-ups for gems and as direct credit
 * for other currencies. It needs the EnemyUnit on the same object, found in Awake and kept for
 * unsubscribing.
 */
#include "game/economy/ResourceCollectibleDropper.h"

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceSpawnManager.h"
#include "game/enemies/EnemyUnit.h"
#include "platform/engine/core/Log.h"

namespace game {

void ResourceCollectibleDropper::Awake() {
    unit_ = GetComponent<EnemyUnit>();
    if (EnemyUnit* unit = unit_.get())
        unit->DeathEvent.Add<&ResourceCollectibleDropper::OnDeath>(this);
    else
        engine::Debug::LogError(
            "ResourceCollectibleDropper | No enemy unit on " + name() + "; it drops nothing", this);
}

void ResourceCollectibleDropper::OnDestroy() {
    if (EnemyUnit* unit = unit_.get()) unit->DeathEvent.Remove<&ResourceCollectibleDropper::OnDeath>(this);
    unit_.Reset();
}

void ResourceCollectibleDropper::OnDeath(EnemyUnit& /*unit*/) {
    // Read once, so the whole payout starts from one point.
    const engine::Vector3 p = transform().position();
    for (const ResourceCost& drop : resourceDrops) {
        if (drop.resourceType == ResourceType::Gem) {
            ResourceSpawnManager* spawner = ResourceSpawnManager::instance.get();
            if (!spawner) {
                engine::Debug::LogError(
                    "ResourceCollectibleDropper | No resource spawn manager for gem drops", this);
                // Skips this drop only; later drops of other currencies are still paid.
                continue;
            }
            // An amount of 5 makes five separate pick-ups. The counter is not credited here, since
            // gems count only when collected.
            for (int i = 0; i < drop.amount; ++i) spawner->SpawnResource(ResourceType::Gem, p, kJumpRadius);
            continue;
        }
        if (const ResourceManager* manager = ResourceManager::instance.get())
            if (ResourceController* counter = manager->GetResource(drop.resourceType))
                counter->AddResource(drop.amount, true);
    }
}

}  // namespace game

/*
 * Builds small shared pieces for dungeon and base objects out of registered prefabs and pool
 * recipes. The zone and the chest pick-ups come from the economy prefabs, which must be registered
 * first, while the crystal effect is registered here and later fetched by its asset path.
 */
#include "content/dungeon/DungeonFixtures.h"

#include "content/economy/EconomyPrefabs.h"
#include "game/base/InteractionArea.h"
#include "kit/pooling/ParticlePoolable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/scene/Assets.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace content {

// The prefab arrives with the duration from pickups.json; the argument replaces it for this one
// instance.
engine::GameObject* BuildInteractionZone(engine::GameObject& parent, float duration) {
    if (!engine::Engine::Current().HasPrefab("InteractionZone")) {
        engine::Debug::LogError(parent.name() +
                                " has no interaction zone: \"InteractionZone\" is not registered");
        return nullptr;
    }
    engine::GameObject* zone = engine::Instantiate("InteractionZone", &parent.transform());
    if (zone)
        if (auto* area = zone->GetComponent<game::InteractionArea>()) area->interactionDuration = duration;
    return zone;
}

std::shared_ptr<ovrel::PoolRecipe> ChestRewardRecipe(const std::string& name) {
    // An empty name means the chest gives no pick-up, so no lookup is made. Otherwise "Gem"
    // becomes "Pickup.Gem", the name RegisterEconomyPrefabs uses.
    if (name.empty()) return nullptr;
    return PickupRecipe("Pickup." + name);
}

void RegisterDungeonPrefabs(engine::Engine& engine) {
    engine.RegisterPrefab("CrystalHitFX", [](engine::Transform* parent) {
        engine::GameObject* g = engine::GameObject::Create("CrystalHitFX", parent);
        auto* p = g->AddComponent<engine::ParticleSystem>();
        p->main.loop = false;
        p->main.duration = 0.4f;
        p->main.startLifetime = 0.5f;
        // Neither looping nor starting by itself, the effect stays still until some code plays it.
        p->main.playOnAwake = false;
        g->AddComponent<ovrel::ParticlePoolable>();
        return g;
    });
    engine::AssetRegistry::Register<ovrel::PoolRecipe>(
        "Pools/CrystalHitFX", std::function<std::shared_ptr<ovrel::PoolRecipe>()>([] {
            auto recipe = std::make_shared<ovrel::PoolRecipe>("CrystalHitFX");
            // Must equal the prefab name registered above, since the recipe refers to its prefab
            // only by this string.
            recipe->poolablePrefab = "CrystalHitFX";
            recipe->startingPoolSize = 4;
            return recipe;
        }));
}

std::shared_ptr<ovrel::PoolRecipe> CrystalHitRecipe() {
    return engine::AssetRegistry::Load<ovrel::PoolRecipe>("Pools/CrystalHitFX");
}

}  // namespace content

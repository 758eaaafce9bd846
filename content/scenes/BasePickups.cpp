// The base's pick-up machinery: the pools, the spawn manager, the movement
// system, and the (empty) interactable accessor that the base's controllers
// are built under.
#include "content/economy/EconomyPrefabs.h"
#include "content/scenes/Scenes.h"
#include "game/base/InteractableAccessor.h"
#include "game/economy/CurrencyCollectibleMovementSystem.h"
#include "game/economy/ResourceSpawnManager.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/GameObject.h"

namespace content {

using engine::GameObject;

void BuildPickups(const GameSetup& setup) {
    auto* pools = GameObject::Create("PoolingManager")->AddComponent<ovrel::PoolingManager>();
    auto* spawner = GameObject::Create("ResourceSpawnManager")->AddComponent<game::ResourceSpawnManager>();
    spawner->gemRecipe = PickupRecipe("Pickup.Gem");
    spawner->ingotRecipe = PickupRecipe("Pickup.Ingot");
    spawner->dungeonTicketRecipe = PickupRecipe("Pickup.Ticket");
    for (const auto& recipe : {spawner->gemRecipe, spawner->ingotRecipe, spawner->dungeonTicketRecipe,
                               PickupRecipe("Pickup.Health")})
        if (recipe) pools->poolRecipes.push_back(recipe);
    GameObject::Create("InteractableAccessor")->AddComponent<game::InteractableAccessor>();
    GameObject* g = GameObject::Create("CurrencyCollectibleMovementSystem");
    auto* system = g->AddComponent<game::CurrencyCollectibleMovementSystem>();
    try {
        ConfigurePickupSystem(*system, setup);
    } catch (...) {
        engine::Destroy(g);  // no system with made-up ranges
        throw;
    }
}

}  // namespace content

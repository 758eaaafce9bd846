#pragma once
// The authored pick-ups and the base's reusable pieces, built from
// pickups.json in the data folder: the prefabs "Pickup.Gem", "Pickup.Ingot",
// "Pickup.Ticket" and "Pickup.Health" with their pool recipes as assets under
// "Pools/<prefab>"; "Item", the chest reward (four models and a label);
// "InteractionZone", a trigger zone with its bar reading "_Progress"; and
// "PriceLabel", a world price label with its gem and ad icons.
#include <memory>
#include <string>

#include "content/Game.h"
#include "kit/pooling/PoolRecipe.h"

namespace game {
class CurrencyCollectibleMovementSystem;
}

namespace content {

// Reads pickups.json and registers the prefabs and recipes; throws
// DefinitionError, registering nothing, when the file is missing or malformed
// (a negative value, an interaction duration that is not above 0 and finite).
void RegisterEconomyPrefabs(engine::Engine& engine, const GameSetup& setup);

// The recipe of a registered pick-up prefab ("Pickup.Gem", ...); null when
// there is none.
std::shared_ptr<ovrel::PoolRecipe> PickupRecipe(const std::string& prefab);

// The authored ranges and speed applied to a movement system; throws
// DefinitionError when they are missing or not above 0 (the collect range may
// be 0).
void ConfigurePickupSystem(game::CurrencyCollectibleMovementSystem& system, const GameSetup& setup);

}  // namespace content

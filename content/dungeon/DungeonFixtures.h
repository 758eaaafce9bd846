#pragma once
// Pieces the base's and the dungeons' fixtures are built from: the
// interaction zone under a fixture, the pick-up a chest gives, and the
// crystal's hit effect.
#include <memory>
#include <string>

#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace content {

// The authored "InteractionZone" under `parent`, firing after `duration`
// seconds of the player standing in it; nullptr (with an error) when the
// zone is not registered.
engine::GameObject* BuildInteractionZone(engine::GameObject& parent, float duration);

// The pick-up recipe named in dungeons.json ("Gem", "Ingot", "Ticket",
// "Health"); null for the empty name.
std::shared_ptr<ovrel::PoolRecipe> ChestRewardRecipe(const std::string& name);

// The crystal's hit effect, "CrystalHitFX", with its recipe under
// "Pools/CrystalHitFX".
void RegisterDungeonPrefabs(engine::Engine& engine);
std::shared_ptr<ovrel::PoolRecipe> CrystalHitRecipe();

}  // namespace content

#pragma once
// The authored enemies, their projectiles and the player's bullet, built from
// enemies.json in the data folder: the prefabs "Enemy.Melee", "Enemy.Shooter",
// "Enemy.Boss" (the one kind of type Boss, whose death ends a dungeon),
// "Enemy.Missile", "EnemyBullet", "EnemyMissile" and "PlayerBullet", and
// their pool recipes as assets under "Pools/<prefab>".
//
// Every enemy has a wander, a chase and an attack state (wander first, then
// attack or chase; chase hands over to attack; attack back to chase), contact
// damage, a health bar, its attacks (a close strike, bullet volleys or a
// lobbed missile), a dropper of its optional "drops" (costs as
// AuthoredCosts.h reads them: a negative amount is a DefinitionError), an
// animator ("Move", "Idle", "Attack", the rate parameter "Speed") and pooled
// hit and death effects ("EnemyFX.<kind>.Hit", "EnemyFX.<kind>.Death").
#include <memory>
#include <string>
#include <vector>

#include "content/Game.h"
#include "kit/pooling/PoolRecipe.h"

namespace game {
class EnemyMovementSystem;
}

namespace content {

inline constexpr const char* kEnemyKinds[] = {"Melee", "Shooter", "Missile"};

// Reads enemies.json and registers the prefabs and recipes; throws
// DefinitionError, registering nothing, when the file is missing or malformed.
// A pool size above ovrel::PoolRecipe::kMaxStartingPoolSize is one error line
// naming the file and the member, and the limit is used.
void RegisterCombatPrefabs(engine::Engine& engine, const GameSetup& setup);

// The recipe of a registered prefab ("Enemy.Melee", "PlayerBullet", ...);
// null when there is none.
std::shared_ptr<ovrel::PoolRecipe> CombatRecipe(const std::string& prefab);
// The recipes of an enemy kind's pooled hit and death effects ("Melee", ...),
// for the pooling manager of every scene with that kind.
std::vector<std::shared_ptr<ovrel::PoolRecipe>> EnemyEffectRecipes(const std::string& kind);

// The authored cast settings applied to a movement system; castsPerEnemy
// above game::EnemyMovementSystem::kMaxCastsPerEnemy is one error line naming
// the file and the member, and the limit is used. Throws DefinitionError when
// the movement system's definition is missing or malformed.
void ConfigureMovementSystem(game::EnemyMovementSystem& system, const GameSetup& setup);

}  // namespace content

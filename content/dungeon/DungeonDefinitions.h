#pragma once
// The authored dungeons, read from dungeons.json in the data folder: the run
// (time per ticket, the dungeon scenes in play order, the loop increases),
// the base's door, trader and crystal, and each dungeon scene's layout
// (start, exit, spawners, chests, boss).
//
// Every read throws DefinitionError naming the file and the member: a time
// per ticket that is not a positive finite number, a listed index that is
// no registered scene, a negative price, an enemy entry whose health or
// speed is not above 0, a chest item without a registered template. An
// empty scene list is an error line, not a throw: the run is kept without
// dungeons, so the door refuses to open.
#include <string>
#include <vector>

#include "content/definitions/Definition.h"
#include "game/economy/ResourceCost.h"
#include "game/player/Stat.h"
#include "platform/engine/core/Engine.h"

namespace content {

inline constexpr const char* kDungeonsFile = "dungeons.json";

struct DungeonRunDefinition {
    float timePerTicket = 60;
    std::vector<int> dungeonSceneIndexes;
    float healthIncreasePerLoop = 0;
    float speedIncreasePerLoop = 0;
};

struct BaseDungeonDefinition {
    engine::Vector3 dungeonDoorPoint;
    engine::Vector3 doorPosition;
    game::ResourceCost minEnteranceCost;
    float doorInteractionDuration = 1;
    engine::Vector3 traderPosition;
    game::ResourceCost firstTicketCost, ticketCost, ticketReward;
    float traderInteractionDuration = 1;
    engine::Vector3 crystalPosition;
    float crystalRotationSpeed = 0, gemThrowRadius = 0, crystalTriggerRadius = 0;
};

struct EnemyEntryDefinition {
    std::string kind;  // "Melee" for the prefab "Enemy.Melee"
    int count = 0;
    float maxHp = 0, speed = 0;
};

struct SpawnerDefinition {
    engine::Vector3 position;
    float spawnRadius = 0, maxSpawnDistance = 0, spawnDistanceCheckGap = 0, respawnCooldown = 0;
    std::vector<EnemyEntryDefinition> enemies;
};

struct ChestDefinition {
    engine::Vector3 position;
    bool dropsItem = false;
    game::Stat::Type itemType = game::Stat::Type::Damage;
    float itemStatBonus = 0;
    std::string itemPrefab;
    std::string collectableReward;  // "Gem", "Ingot", "Ticket", "Health" or empty for none
};

struct DungeonSceneDefinition {
    int buildIndex = 0;
    std::string name;
    engine::Vector3 start, exit;
};

// The whole file.
Definition LoadDungeons(const std::filesystem::path& dataFolder);
DungeonRunDefinition ReadDungeonRun(const Definition& file, const engine::Engine& engine);
BaseDungeonDefinition ReadBaseDungeon(const Definition& file);
DungeonSceneDefinition ReadDungeonScene(const Definition& scene);
SpawnerDefinition ReadSpawner(const Definition& spawner);
ChestDefinition ReadChest(const Definition& chest, const engine::Engine& engine);
// The boss as a spawner of one boss enemy.
SpawnerDefinition ReadBoss(const Definition& boss);

}  // namespace content

/*
 * Holds the kill record in memory and mirrors it to disk. Awake loads it and lists the spawners;
 * spawners then read their counts at start and report kills through AddEnemyDeath, which saves
 * each time. The player's death and the dungeon's completion both lead to EraseRecord, which ends
 * the saving.
 */
#include "game/dungeon/EnemySpawnManager.h"

#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/EnemySpawner.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerUnit.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void EnemySpawnManager::EnemyDeathCountData::AddEnemyDeath(int enemyIndex) {
    if (enemyIndex < 0) return;
    // Grows just far enough for the index: a first death of kind 2 in an empty list gives 0, 0, 1.
    if (enemyDeathCounts.size() <= static_cast<std::size_t>(enemyIndex))
        enemyDeathCounts.resize(static_cast<std::size_t>(enemyIndex) + 1, 0);
    ++enemyDeathCounts[static_cast<std::size_t>(enemyIndex)];
}

int EnemySpawnManager::EnemyDeathCountData::GetEnemyDeathCount(int enemyIndex) const {
    if (enemyIndex < 0 || static_cast<std::size_t>(enemyIndex) >= enemyDeathCounts.size()) return 0;
    return enemyDeathCounts[static_cast<std::size_t>(enemyIndex)];
}

void EnemySpawnManager::Data::AddEnemyDeath(int spawnerIndex, int enemyIndex) {
    if (spawnerIndex < 0) return;
    // Spawners passed over by the growth get empty lists, which read as 0 deaths.
    if (spawnerData.size() <= static_cast<std::size_t>(spawnerIndex))
        spawnerData.resize(static_cast<std::size_t>(spawnerIndex) + 1);
    spawnerData[static_cast<std::size_t>(spawnerIndex)].AddEnemyDeath(enemyIndex);
}

EnemySpawnManager::EnemyDeathCountData* EnemySpawnManager::Data::GetEnemyDeathCount(int spawnerIndex) {
    if (spawnerIndex < 0 || static_cast<std::size_t>(spawnerIndex) >= spawnerData.size()) return nullptr;
    // Points into the vector, so it must not be kept across an AddEnemyDeath that may grow the
    // list.
    return &spawnerData[static_cast<std::size_t>(spawnerIndex)];
}

void EnemySpawnManager::Awake() {
    ovrel::SaveUtility::TryLoadFromDisk(SAVE_NAME, data);
    spawners.clear();
    // Done in Awake because spawners look up their index from Start on. Reordering the children
    // would assign saved deaths to other spawners.
    for (EnemySpawner* s : gameObject()->GetComponentsInChildren<EnemySpawner>(true))
        spawners.emplace_back(s);
}

void EnemySpawnManager::Start() {
    if (PlayerUnit* unit = PlayerAccessor::LiveUnit()) {
        unit->DeathEvent.Add<&EnemySpawnManager::EraseRecord>(this);
        // Remembered so that OnDestroy unsubscribes from the very object subscribed to here, if it
        // still exists.
        player_ = unit;
    }
    if (DungeonManager* dungeon = DungeonManager::instance.get()) {
        dungeon->DungeonFinishedEvent.Add<&EnemySpawnManager::EraseRecord>(this);
        dungeon_ = dungeon;
    }
}

void EnemySpawnManager::OnDestroy() {
    if (PlayerUnit* unit = player_.get()) unit->DeathEvent.Remove<&EnemySpawnManager::EraseRecord>(this);
    if (DungeonManager* dungeon = dungeon_.get())
        dungeon->DungeonFinishedEvent.Remove<&EnemySpawnManager::EraseRecord>(this);
}

int EnemySpawnManager::IndexOf(const EnemySpawner& spawner) const {
    for (std::size_t i = 0; i < spawners.size(); ++i)
        if (spawners[i].get() == &spawner) return static_cast<int>(i);
    return -1;
}

void EnemySpawnManager::AddEnemyDeath(const EnemySpawner& spawner, int enemyIndex) {
    const int i = IndexOf(spawner);
    if (i < 0 || enemyIndex < 0) return;
    data.AddEnemyDeath(i, enemyIndex);
    if (!erased_) ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
}

EnemySpawnManager::EnemyDeathCountData& EnemySpawnManager::GetEnemyDeathCountData(
    const EnemySpawner& spawner) {
    // An unlisted spawner has index -1, which yields nullptr and falls through to the spare
    // counts.
    if (EnemyDeathCountData* counts = data.GetEnemyDeathCount(IndexOf(spawner))) return *counts;
    // Emptied on each use, so changes made by an earlier caller don't show up for the next.
    unrecorded_ = {};
    return unrecorded_;
}

void EnemySpawnManager::EraseRecord() {
    ovrel::SaveUtility::EraseData(SAVE_NAME);
    erased_ = true;
}

}  // namespace game

#pragma once
// The parent of a dungeon's spawners: it remembers which of their enemies
// were killed, per spawner and per kind, in the record "DungeonSpawners", so
// that killed enemies stay dead when the player leaves a dungeon unfinished
// and comes back (the spawners give some back with time).
//
// A spawner's index in the record is its place among the manager's children
// (inactive ones too, hierarchy order) at creation; a kind's index is its
// entry in the spawner's list. The record is erased when the player dies and
// when the dungeon is completed; from then on nothing more is written in this
// scene (a late kill would bring it back), though the record in memory stays.
#include <string>
#include <vector>

#include "kit/core/MonoSingleton.h"
#include "kit/saves/SaveData.h"
#include "platform/engine/core/Component.h"

namespace game {

class DungeonManager;
class EnemySpawner;
class PlayerUnit;

class EnemySpawnManager : public engine::MonoBehaviour {
  public:
    static constexpr const char* SAVE_NAME = "DungeonSpawners";

    struct EnemyDeathCountData {
        // Deaths per entry index that have not returned.
        std::vector<int> enemyDeathCounts;
        ENGINE_JSON_FIELDS(enemyDeathCounts)

        void AddEnemyDeath(int enemyIndex);
        // 0 for an index outside the list.
        int GetEnemyDeathCount(int enemyIndex) const;
    };

    struct Data : ovrel::SaveData {
        std::vector<EnemyDeathCountData> spawnerData;
        ENGINE_JSON_FIELDS(spawnerData)

        // Grows the list to the spawner index as needed; a negative index
        // records nothing.
        void AddEnemyDeath(int spawnerIndex, int enemyIndex);
        // The spawner's counts; nullptr when none are recorded.
        EnemyDeathCountData* GetEnemyDeathCount(int spawnerIndex);
    };

    Data data;
    std::vector<engine::Ref<EnemySpawner>> spawners;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Records one kill of the spawner's entry and saves; a spawner not in the
    // list records nothing.
    void AddEnemyDeath(const EnemySpawner& spawner, int enemyIndex);
    // The spawner's counts in the record (the spawner may change them), or a
    // new empty one, not stored, when none are recorded.
    EnemyDeathCountData& GetEnemyDeathCountData(const EnemySpawner& spawner);
    // The spawner's place in the list; -1 when it is not in it.
    int IndexOf(const EnemySpawner& spawner) const;
    bool erased() const { return erased_; }

  private:
    void EraseRecord();
    engine::Ref<PlayerUnit> player_;
    engine::Ref<DungeonManager> dungeon_;
    EnemyDeathCountData unrecorded_;
    bool erased_ = false;
};

}  // namespace game

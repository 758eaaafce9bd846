#pragma once
// The parent of a dungeon's chests: it saves which were opened
// ("DungeonChests", chest indexes in the order first opened), and a chest
// opened in an earlier visit opens again giving only the health collectable.
// A chest's index is its place among the manager's children (inactive ones
// too, hierarchy order) at creation. The record is erased when the dungeon
// is completed (not on death); from then on nothing more is written in this
// scene. A recorded index outside the list is skipped with an error and left
// out of the count (a repeated one counts once); a chest
// missing from the list records nothing.
#include <memory>
#include <vector>

#include "kit/core/MonoSingleton.h"
#include "kit/pooling/PoolRecipe.h"
#include "kit/saves/SaveData.h"
#include "platform/engine/core/Event.h"

namespace game {

class DungeonChest;
class DungeonManager;

class DungeonChestManager : public ovrel::MonoSingleton<DungeonChestManager> {
  public:
    static constexpr const char* SAVE_NAME = "DungeonChests";

    struct Data : ovrel::SaveData {
        std::vector<int> openedChestIndexes;
        ENGINE_JSON_FIELDS(openedChestIndexes)
    };

    engine::Event<> OpenedChestCountUpdatedEvent;
    std::shared_ptr<ovrel::PoolRecipe> healthCollectableRecipe;  // authored
    Data data;
    std::vector<engine::Ref<DungeonChest>> chests;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetOpenedChestCount() const { return static_cast<int>(data.openedChestIndexes.size()); }
    int GetTotalChestCount() const { return static_cast<int>(chests.size()); }
    int IndexOf(const DungeonChest& chest) const;

  private:
    void OnChestOpened(DungeonChest& chest);
    void OnDungeonFinished();
    engine::Ref<DungeonManager> dungeon_;
    bool erased_ = false;
};

}  // namespace game

/*
 * Keeps the list of opened chests in step between the save and the scene. Awake numbers the
 * chests, applies the record to them and then listens to each; OnChestOpened adds to the record,
 * saves it and announces the new count. The dungeon manager's DungeonFinishedEvent erases the
 * record and stops further saves.
 */
#include "game/dungeon/DungeonChestManager.h"

#include <algorithm>
#include <string>

#include "game/dungeon/DungeonChest.h"
#include "game/dungeon/DungeonManager.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace game {

void DungeonChestManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    chests.clear();
    for (DungeonChest* c : gameObject()->GetComponentsInChildren<DungeonChest>(true)) chests.emplace_back(c);
    if (ovrel::SaveUtility::TryLoadFromDisk(SAVE_NAME, data)) {
        std::vector<int> valid;
        for (const int i : data.openedChestIndexes) {
            // With 6 chests a record of [2, 5, 2, 9] becomes [2, 5]: the second 2 is dropped
            // silently and 9 with an error.
            if (std::find(valid.begin(), valid.end(), i) != valid.end()) continue;
            if (i < 0 || i >= GetTotalChestCount()) {
                engine::Debug::LogError(std::string(SAVE_NAME) + ": chest index " + std::to_string(i) +
                                        " is outside the " + std::to_string(GetTotalChestCount()) +
                                        " chests; it is skipped");
                continue;
            }
            valid.push_back(i);
            DungeonChest* chest = chests[static_cast<std::size_t>(i)].get();
            // Only the reward is swapped; the chest itself stays closed and can be opened again.
            chest->dropsItem = false;
            chest->collectableReward = healthCollectableRecipe;
        }
        data.openedChestIndexes = std::move(valid);
    }
    for (const auto& c : chests)
        if (DungeonChest* chest = c.get())
            chest->ChestOpenedEvent.Add<&DungeonChestManager::OnChestOpened>(this);
}

void DungeonChestManager::Start() {
    if (IsStray()) return;
    if (DungeonManager* dungeon = DungeonManager::instance.get()) {
        dungeon->DungeonFinishedEvent.Add<&DungeonChestManager::OnDungeonFinished>(this);
        dungeon_ = dungeon;
    }
}

void DungeonChestManager::OnDestroy() {
    for (const auto& c : chests)
        if (DungeonChest* chest = c.get())
            chest->ChestOpenedEvent.Remove<&DungeonChestManager::OnChestOpened>(this);
    if (DungeonManager* dungeon = dungeon_.get())
        dungeon->DungeonFinishedEvent.Remove<&DungeonChestManager::OnDungeonFinished>(this);
}

int DungeonChestManager::IndexOf(const DungeonChest& chest) const {
    for (std::size_t i = 0; i < chests.size(); ++i)
        if (chests[i].get() == &chest) return static_cast<int>(i);
    return -1;
}

void DungeonChestManager::OnChestOpened(DungeonChest& chest) {
    const int i = IndexOf(chest);
    auto& opened = data.openedChestIndexes;
    // A chest restored from the record ends here when opened again, so it neither counts twice nor
    // causes a save.
    if (i < 0 || std::find(opened.begin(), opened.end(), i) != opened.end()) return;
    opened.push_back(i);
    // After the dungeon is finished the count still goes up, but writing would bring the erased
    // record back.
    if (!erased_) ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
    OpenedChestCountUpdatedEvent.Raise();
}

void DungeonChestManager::OnDungeonFinished() {
    ovrel::SaveUtility::EraseData(SAVE_NAME);
    erased_ = true;
}

}  // namespace game

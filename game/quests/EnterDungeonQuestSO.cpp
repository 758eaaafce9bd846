/*
 * Reads the dungeon manager once and reports the full requirement or 0; with no subscription,
 * claiming needs no cleanup.
 */
#include "game/quests/EnterDungeonQuestSO.h"

#include "game/dungeon/DungeonManager.h"

namespace game {

void EnterDungeonQuestSO::StartQuest() {
    const DungeonManager* dungeon = DungeonManager::instance.get();
    if (!dungeon) return ReportMissing("DungeonManager");
    UpdateQuestProgress(dungeon->HasPlayerEverEnteredDungeon() ? questRequirement : 0);
}

}  // namespace game

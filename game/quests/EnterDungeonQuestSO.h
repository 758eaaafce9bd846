#pragma once
// Enter a dungeon: the goal once a run has been started since the saves were
// last erased (the dungeon record's total time is above 0), else 0. Checked
// only at start, so a quest added before any run stays at 0 until the base
// loads again after one.
#include "game/quests/QuestSO.h"

namespace game {

class EnterDungeonQuestSO : public QuestSO {
  public:
    void StartQuest() override;
};

}  // namespace game

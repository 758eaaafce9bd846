#pragma once
// Unlock the workbench: the goal once the workbench under the interactable
// accessor is unlocked, else 0; the goal again when it is unlocked.
#include "game/quests/QuestSO.h"
#include "platform/engine/core/Object.h"

namespace game {

class UnlockableInteractable;
class Workbench;

class WorkbenchQuestSO : public QuestSO {
  public:
    engine::Ref<Workbench> workbench;

    void StartQuest() override;
    void ClaimQuest() override;

  private:
    void OnUnlocked(UnlockableInteractable& unlocked);
    void Unsubscribe();
};

}  // namespace game

#pragma once
// Open the lab door: the goal once the door under the interactable
// accessor's lab controller is unlocked, else 0; the goal again when it is
// unlocked.
#include "game/quests/QuestSO.h"
#include "platform/engine/core/Object.h"

namespace game {

class LabDoor;
class UnlockableInteractable;

class LabDoorQuestSO : public QuestSO {
  public:
    engine::Ref<LabDoor> labDoor;

    void StartQuest() override;
    void ClaimQuest() override;

  private:
    void OnUnlocked(UnlockableInteractable& unlocked);
    void Unsubscribe();
};

}  // namespace game

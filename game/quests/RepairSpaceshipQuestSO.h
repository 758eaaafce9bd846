#pragma once
// Repair the spaceship: the goal once every part of the lab workshop's
// repair list reads repaired in the lab's record, else 0; checked again at
// every repair (after the lab has recorded it: the lab subscribes when it
// is created, the quest a frame after the scene starts at the earliest).
// Both are found under the interactable accessor's lab controller.
#include "game/quests/QuestSO.h"
#include "platform/engine/core/Object.h"

namespace game {

class LabController;
class LabWorkshop;

class RepairSpaceshipQuestSO : public QuestSO {
  public:
    engine::Ref<LabWorkshop> labWorkshop;
    engine::Ref<LabController> labController;

    void StartQuest() override;
    void ClaimQuest() override;

  private:
    void OnSpaceshipPartRepaired(int index);
    bool AllRepaired() const;
    void Unsubscribe();
};

}  // namespace game

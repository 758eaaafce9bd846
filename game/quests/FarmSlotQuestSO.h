#pragma once
// Plant farm slots: the number of the farm's slots whose state is Active now
// (a bought, unplanted slot does not count), counted again at every change
// of a slot's state. The slots are those under the interactable accessor's
// farm controller.
#include <vector>

#include "game/quests/QuestSO.h"
#include "platform/engine/core/Object.h"

namespace game {

class FarmSlot;

class FarmSlotQuestSO : public QuestSO {
  public:
    std::vector<engine::Ref<FarmSlot>> farmSlots;

    void StartQuest() override;
    void ClaimQuest() override;

  private:
    void OnFarmSlotStateChanged(FarmSlot& slot);
    int ActiveCount() const;
    void Unsubscribe();
};

}  // namespace game

#pragma once
// Buy seeds: the farm record's count of bought seeds, read again each time
// the seed converter sells one (after the farm has counted it: the farm
// subscribes when it starts, the quest a frame later at the earliest). Both
// are found under the interactable accessor's farm controller.
#include "game/quests/QuestSO.h"
#include "platform/engine/core/Object.h"

namespace game {

class FarmController;
class SeedConverter;

class SeedQuestSO : public QuestSO {
  public:
    engine::Ref<FarmController> farmController;
    engine::Ref<SeedConverter> seedConverter;

    void StartQuest() override;
    void ClaimQuest() override;

  private:
    void OnSeedConverted();
    void Unsubscribe();
};

}  // namespace game

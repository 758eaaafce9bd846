#pragma once
// The base's first three steps for a new player: gather gems at the central
// crystal, buy a seed, plant it. The step is the record "Tutorial"
// ({"tutorialIndex":N}), saved at each advance; a step whose condition holds
// on entry advances at once, so one start can run through several. From
// step 3 on the tutorial kills its arrow's tweens, takes its pointer back and
// destroys its own object.
//
// It starts once, when the quest manager adds its first quest. Step 0 waits
// for the lifetime gem total to reach the first current quest's goal; step
// 1 for a bought seed (skipped when one was bought before); step 2 for any
// farm slot stored Active.
//
// The arrow floats above the target (target + (0, distance, 0)), bobbing 1
// up and back each second, and faces the camera; the pointer rides on the
// player, is active only while there is a target, turns towards it on the
// ground plane (keeping its facing at distance 0) and shows its model (its
// children) only farther than 3 units away. A missing source is logged by
// name and the step waits; destroyed, it leaves no handler behind.
// With tracing on, every step entered writes "tutorial step: N" (or "done").
#include <cstdint>

#include "game/economy/ResourceType.h"
#include "kit/saves/SaveData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"

namespace game {

class FarmController;
class FarmSlot;
class QuestManager;
class QuestSO;
class SeedConverter;
class StatisticManager;

class TutorialManager : public engine::MonoBehaviour {
  public:
    struct Data : ovrel::SaveData {
        std::int32_t tutorialIndex = 0;
        ENGINE_JSON_FIELDS(tutorialIndex)
    };

    static constexpr const char* SAVE_NAME = "Tutorial";
    static constexpr int kDoneIndex = 3;
    static constexpr float kShowDistance = 3;

    engine::Ref<engine::Transform> tutorialPointer;    // authored
    engine::Ref<engine::Transform> interactableArrow;  // authored
    std::int32_t gemTutorialTarget = 0;
    engine::Ref<engine::Transform> tutorialTarget;
    Data data;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void UpdateTutorial();
    void ProgressTutorial();
    void PointAtTutorial(engine::Transform& target, float pointDistance);
    void CheckGemTutorial(ResourceType type);
    void CheckSeedTutorial();
    void CheckFarmSlotTutorial(FarmSlot& slot);
    void OnQuestAdded(QuestSO& quest);

  private:
    void EnterGemStep();
    void EnterSeedStep();
    void EnterFarmSlotStep();
    void Finish();
    void UnsubscribeSlots();
    void Unsubscribe();
    FarmController* Farm(const char* step);

    engine::Ref<QuestManager> questManager_;
    engine::Ref<StatisticManager> statistics_;
    engine::Ref<SeedConverter> converter_;
    engine::Ref<FarmController> farm_;
    bool cameraMissingLogged_ = false;
    bool playerMissingLogged_ = false;
};

}  // namespace game

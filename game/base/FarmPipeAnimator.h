#pragma once
// Pulses the farm's pipes once at least one slot is open and one booster is
// unlocked: every animationDuration seconds of game time each active pipe of
// pipeLists[i] gets a scale punch (0.2 each way, 0.4 s) and a turn punch
// (5 degrees about y, 0.5 s), both delayed by delayPerPipe x i. A slot's (or
// booster's) unlock list marks its pipes active when it opens; a missing
// entry lists no pipes.
#include <vector>

#include "game/base/FarmPipe.h"
#include "platform/engine/core/Component.h"

namespace game {

class FarmController;
class FarmSlot;
class FarmSpeedBooster;
class UnlockableInteractable;

class FarmPipeAnimator : public engine::MonoBehaviour {
  public:
    struct PipeList {
        std::vector<engine::Ref<FarmPipe>> pipes;
    };

    float animationDuration = 2;  // authored
    float delayPerPipe = 0.1f;    // authored
    std::vector<PipeList> pipeLists;
    std::vector<PipeList> farmSlotPipeUnlocks;
    std::vector<PipeList> speedBoosterPipeUnlocks;
    bool farmSlotUnlocked = false;
    bool speedBoosterUnlocked = false;
    double animationTimestamp = 0;
    engine::Ref<FarmController> farmController;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UnlockFarmSlotPipes(const FarmSlot& slot);
    void UnlockSpeedBoosterPipes(const FarmSpeedBooster& booster);

  private:
    void OnFarmSlotStateChanged(FarmSlot& slot);
    void OnSpeedBoosterUnlocked(UnlockableInteractable& booster);
    static void Activate(const std::vector<PipeList>& lists, int index);

    std::vector<engine::Ref<FarmSlot>> slots_;
    std::vector<engine::Ref<FarmSpeedBooster>> boosters_;
};

}  // namespace game

#pragma once
// Drives every gem plant of the farm with one shared timer. Each physics
// step (not before passiveGainTimestamp) adds its time to the cycle; the
// ratio (timer / fill time, fill time = passiveGainCooldown -
// cooldownReduction) goes to every tracked plant, and a full cycle restarts
// after passiveGainDelay. A fill time not above 0 logs one error and nothing
// fills.
//
// At start it tracks every Active slot (and each slot that becomes Active
// later) and, a frame later, credits the cycles that fit in the dungeon time
// just spent (cycle = cooldown + delay, boosters not counted), with a toast
// naming the total. A cycle length not above 0 or a time that is no finite
// number credits nothing.
#include <memory>
#include <vector>

#include "game/base/PassiveGemGainDataSO.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace game {

class FarmController;
class FarmSlot;
class GemPlant;

class PassiveGemGainController : public engine::MonoBehaviour {
  public:
    static constexpr const char* kCreditText = "Gem Farm generated {0} gems while you were in Dungeon";
    static constexpr float kCreditToastSeconds = 5;

    float passiveGainCooldown = 20;                                    // authored, seconds
    float passiveGainDelay = 5;                                        // authored, seconds
    std::shared_ptr<const PassiveGemGainDataSO> passiveGemGainDataSO;  // authored
    float passiveGainTimer = 0;
    double passiveGainTimestamp = 0;
    float cooldownReduction = 0;
    engine::Ref<FarmController> farmController;
    std::vector<engine::Ref<GemPlant>> gemPlants;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void AddCooldownReduction(float reductionRate);
    void StartTrackingFarmSlot(FarmSlot& slot);
    float FillTime() const { return passiveGainCooldown - cooldownReduction; }
    // Credits the cycles of `seconds` away to the tracked plants; the gems
    // given (saturated at int32's top).
    long long CreditTimeAway(float seconds);

  private:
    engine::Routine TrackAndCredit();
    void OnFarmSlotStateChanged(FarmSlot& slot);

    std::vector<engine::Ref<FarmSlot>> watched_;
    bool fillErrorLogged_ = false;
};

}  // namespace game

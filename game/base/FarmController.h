#pragma once
// The farm's root: creates one slot per authored slot cost on a grid (columns
// along +x, rows along -z from the holder), restores the record "FarmData"
// at start (boosters first, in stored order, then each slot's state) and
// writes the record at once after every rise of a slot's state, every seed
// bought and every booster unlocked.
//
// A damaged record never reaches outside a list: each repair at load logs an
// error naming the field (a slot state outside 0-2 reads Locked, a negative
// seed count 0, a booster index outside the list is dropped, a repeated one
// kept once).
#include <memory>
#include <string>
#include <vector>

#include "game/base/FarmSlot.h"
#include "game/economy/ResourceCostDataSO.h"
#include "kit/saves/SaveData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace game {

class FarmSpeedBooster;
class SeedConverter;
class UnlockableInteractable;

class FarmController : public engine::MonoBehaviour {
  public:
    struct Data : ovrel::SaveData {
        int convertedSeedCount = 0;
        std::vector<int> unlockedFarmSpeedBoosterIndexes;
        std::vector<int> farmSlotStates;
        ENGINE_JSON_FIELDS(convertedSeedCount, unlockedFarmSpeedBoosterIndexes, farmSlotStates)

        // The stored state; Locked past the end or for a value outside the states.
        FarmSlot::State GetFarmSlotState(int index) const;
        // Pads with Locked up to the index, then sets it (a negative index is ignored).
        void SetFarmSlotState(int index, FarmSlot::State s);
        // Mends what a damaged file can hold, with an error per repair.
        void Repair(int boosterCount);
    };

    static constexpr const char* SAVE_NAME = "FarmData";

    int maxFarmSlotCountPerRow = 3;                                    // authored, at least 1
    engine::Vector2 farmSlotOffset{2, 2};                              // authored
    engine::Ref<engine::Transform> farmSlotHolder;                     // authored
    std::string farmSlotPrefab;                                        // authored: prefab name
    std::shared_ptr<const ResourceCostDataSO> farmSlotCostDataSO;      // authored
    std::shared_ptr<const ResourceCostDataSO> speedBoosterCostDataSO;  // authored
    Data data;
    std::vector<engine::Ref<FarmSlot>> farmSlots;
    std::vector<engine::Ref<FarmSpeedBooster>> speedBoosters;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetTotalFarmSlotCount() const { return static_cast<int>(farmSlots.size()); }
    int GetFarmSlotIndex(const FarmSlot& slot) const;
    int GetSpeedBoosterIndex(const FarmSpeedBooster& booster) const;
    int GetTotalConvertedSeedCount() const { return data.convertedSeedCount; }
    FarmSlot::State GetFarmSlotState(int index) const { return data.GetFarmSlotState(index); }
    ResourceCost GetFarmSlotCost(const FarmSlot& slot) const;
    ResourceCost GetSpeedBoosterCost(const FarmSpeedBooster& booster) const;
    FarmSlot* GetFarmSlot(int index) const;
    FarmSpeedBooster* GetSpeedBooster(int index) const;
    // The slots in the record as digits: 0 locked, 1 unlocked, 2 active.
    std::string StateDigits() const;
    int UnlockedBoosterCount() const { return static_cast<int>(data.unlockedFarmSpeedBoosterIndexes.size()); }
    void SaveFarmData() const;
    // For the editor's scene view: a wire cube of edge 1.5 at each slot's
    // grid place, counted from the holder.
    void DrawGridGizmos() const;
    void OnDrawGizmos() override { DrawGridGizmos(); }

  private:
    void OnFarmSlotStateChanged(FarmSlot& slot);
    void OnSeedConverted();
    void OnSpeedBoosterActivated(UnlockableInteractable& booster);
    void CreateSlots();
    // With tracing on, each slot's, the converter's and each booster's name and x,z.
    void TraceInteractables() const;

    engine::Ref<SeedConverter> seedConverter_;
    bool started_ = false;
};

}  // namespace game

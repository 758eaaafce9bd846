/*
 * Builds the farm's slots and keeps their states, the unlocked boosters and the seed count in one
 * saved record. Awake loads and mends the record and makes the slots; Start pushes the stored
 * progress into slots and boosters and subscribes to their events; from then on the handlers write
 * progress back and save it. The record and the cost tables know a slot or booster by its position
 * in farmSlots or speedBoosters, so the order of these lists must stay stable between saves.
 */
#include "game/base/FarmController.h"

#include <algorithm>
#include <cstdio>

#include "game/base/FarmSpeedBooster.h"
#include "game/base/SeedConverter.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/scene/Gizmos.h"

namespace game {

namespace {
void RepairError(const std::string& what) {
    engine::Debug::LogError(std::string(FarmController::SAVE_NAME) + ": " + what);
}
}  // namespace

// The record grows only when a slot's state is stored, so it may be shorter than farmSlots and an
// index past its end is normal. A stored 7 also reads Locked, which keeps the cast inside the
// enum's states.
FarmSlot::State FarmController::Data::GetFarmSlotState(int index) const {
    if (index < 0 || index >= static_cast<int>(farmSlotStates.size())) return FarmSlot::State::Locked;
    const int v = farmSlotStates[static_cast<std::size_t>(index)];
    return v >= 0 && v <= 2 ? static_cast<FarmSlot::State>(v) : FarmSlot::State::Locked;
}

// Grows the list just far enough: on an empty record, index 3 with state 2 gives 0, 0, 0, 2. It
// accepts a lower state too; the rule that states only rise is kept by OnFarmSlotStateChanged.
void FarmController::Data::SetFarmSlotState(int index, FarmSlot::State s) {
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= farmSlotStates.size())
        farmSlotStates.resize(static_cast<std::size_t>(index) + 1, 0);
    farmSlotStates[static_cast<std::size_t>(index)] = static_cast<int>(s);
}

// With boosterCount 3, the stored indexes 2, -1, 0, 2 become 2, 0 and two errors are logged. Slot
// states beyond the number of slots stay in the list, unlike booster indexes beyond boosterCount.
// Nothing is written here; the mended values go out with the next SaveFarmData.
void FarmController::Data::Repair(int boosterCount) {
    if (convertedSeedCount < 0) {
        RepairError("convertedSeedCount " + std::to_string(convertedSeedCount) + " is negative; 0 is used");
        convertedSeedCount = 0;
    }
    for (std::size_t i = 0; i < farmSlotStates.size(); ++i) {
        if (farmSlotStates[i] >= 0 && farmSlotStates[i] <= 2) continue;
        RepairError("farmSlotStates[" + std::to_string(i) + "] " + std::to_string(farmSlotStates[i]) +
                    " is no slot state; Locked is used");
        farmSlotStates[i] = 0;
    }
    std::vector<int> kept;
    for (const int index : unlockedFarmSpeedBoosterIndexes) {
        if (index < 0 || index >= boosterCount) {
            RepairError("unlockedFarmSpeedBoosterIndexes holds " + std::to_string(index) +
                        ", no booster of the farm; it is skipped");
        } else if (std::find(kept.begin(), kept.end(), index) != kept.end()) {
            RepairError("unlockedFarmSpeedBoosterIndexes holds " + std::to_string(index) +
                        " more than once; it is restored once");
        } else {
            kept.push_back(index);
        }
    }
    unlockedFarmSpeedBoosterIndexes = std::move(kept);
}

void FarmController::Awake() {
    // Filled before Repair, which judges the stored indexes by the number of boosters.
    for (FarmSpeedBooster* booster : gameObject()->GetComponentsInChildren<FarmSpeedBooster>())
        speedBoosters.emplace_back(booster);
    ovrel::SaveUtility::TryLoadFromDisk(SAVE_NAME, data);
    data.Repair(static_cast<int>(speedBoosters.size()));
    CreateSlots();
}

// Makes slot i for cost i, so a slot's index in farmSlots also finds its cost.
void FarmController::CreateSlots() {
    const ResourceCostDataSO* costs = farmSlotCostDataSO.get();
    if (!costs) return;
    if (maxFarmSlotCountPerRow < 1) {
        engine::Debug::LogError("FarmController | maxFarmSlotCountPerRow " +
                                    std::to_string(maxFarmSlotCountPerRow) + " is below 1; no slots are made",
                                this);
        return;
    }
    engine::Transform* holder = farmSlotHolder.get() ? farmSlotHolder.get() : &transform();
    for (int i = 0; i < costs->count(); ++i) {
        FarmSlot* slot = engine::Instantiate<FarmSlot>(farmSlotPrefab, holder);
        // Stopping, rather than going on to the next cost, keeps slot index and cost index in
        // step.
        if (!slot) return;
        const int column = i % maxFarmSlotCountPerRow;
        const int row = i / maxFarmSlotCountPerRow;
        engine::Transform& t = slot->transform();
        // The offset is added to the position the new instance already has. With 3 per row and
        // offsets of 2, slot 4 falls in column 1, row 1 and moves by +2 in x and -2 in z.
        t.SetPosition(t.position() + engine::Vector3{farmSlotOffset.x * static_cast<float>(column), 0,
                                                     -farmSlotOffset.y * static_cast<float>(row)});
        slot->isBuyFromAds = costs->resourceCosts[static_cast<std::size_t>(i)].isAvaiableForAds;
        slot->farmController = this;
        slot->gameObject()->SetName(slot->gameObject()->name() + std::to_string(i));
        farmSlots.emplace_back(slot);
    }
}

void FarmController::Start() {
    // Stored boosters are unlocked before OnSpeedBoosterActivated is added below, so restoring
    // them does not save again. The loop runs over a copy, so a change to the list during Unlock
    // cannot invalidate it.
    for (const int index : std::vector<int>(data.unlockedFarmSpeedBoosterIndexes))
        if (FarmSpeedBooster* booster = GetSpeedBooster(index)) booster->Unlock();
    for (int i = 0; i < GetTotalFarmSlotCount(); ++i) {
        FarmSlot* slot = GetFarmSlot(i);
        if (!slot) continue;
        slot->FarmSlotStateChangedEvent.Add<&FarmController::OnFarmSlotStateChanged>(this);
        // The handler is already attached, but a state taken from the record is no rise over it,
        // so restoring writes nothing.
        slot->SetCurrentState(data.GetFarmSlotState(i));
    }
    if (SeedConverter* converter = GetComponentInChildren<SeedConverter>(true)) {
        converter->SeedCovertedEvent.Add<&FarmController::OnSeedConverted>(this);
        seedConverter_ = converter;
    }
    for (const auto& ref : speedBoosters)
        if (FarmSpeedBooster* booster = ref.get())
            if (!booster->IsUnlocked())
                booster->UnlockedEvent.Add<&FarmController::OnSpeedBoosterActivated>(this);
    started_ = true;
    TraceInteractables();
}

void FarmController::TraceInteractables() const {
    if (!engine::Trace::enabled()) return;
    auto place = [](const engine::Component& c) {
        const engine::Vector3 p = c.transform().position();
        char xz[64];
        std::snprintf(xz, sizeof xz, "%.2f,%.2f", static_cast<double>(p.x), static_cast<double>(p.z));
        engine::Trace::Write("farm interactable: " + c.gameObject()->name() + " " + xz);
    };
    for (const auto& ref : farmSlots)
        if (const FarmSlot* slot = ref.get()) place(*slot);
    if (const SeedConverter* converter = seedConverter_.get()) place(*converter);
    for (const auto& ref : speedBoosters)
        if (const FarmSpeedBooster* booster = ref.get()) place(*booster);
}

// The events hold handlers bound to this object, so a slot, converter or booster that outlives it
// must not keep them.
void FarmController::OnDestroy() {
    for (const auto& ref : farmSlots)
        if (FarmSlot* slot = ref.get()) slot->FarmSlotStateChangedEvent.RemoveAll(this);
    if (SeedConverter* converter = seedConverter_.get()) converter->SeedCovertedEvent.RemoveAll(this);
    for (const auto& ref : speedBoosters)
        if (FarmSpeedBooster* booster = ref.get()) booster->UnlockedEvent.RemoveAll(this);
}

// Compares addresses; -1 means the slot is not in the list.
int FarmController::GetFarmSlotIndex(const FarmSlot& slot) const {
    for (std::size_t i = 0; i < farmSlots.size(); ++i)
        if (farmSlots[i].get() == &slot) return static_cast<int>(i);
    return -1;
}

int FarmController::GetSpeedBoosterIndex(const FarmSpeedBooster& booster) const {
    for (std::size_t i = 0; i < speedBoosters.size(); ++i)
        if (speedBoosters[i].get() == &booster) return static_cast<int>(i);
    return -1;
}

FarmSlot* FarmController::GetFarmSlot(int index) const {
    return index >= 0 && index < GetTotalFarmSlotCount() ? farmSlots[static_cast<std::size_t>(index)].get()
                                                         : nullptr;
}

FarmSpeedBooster* FarmController::GetSpeedBooster(int index) const {
    return index >= 0 && index < static_cast<int>(speedBoosters.size())
               ? speedBoosters[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// A missing table and a null entry both give a default ResourceCost, so the caller gets no sign
// that the lookup failed.
ResourceCost FarmController::GetFarmSlotCost(const FarmSlot& slot) const {
    const ResourceCost* cost =
        farmSlotCostDataSO ? farmSlotCostDataSO->GetCost(GetFarmSlotIndex(slot)) : nullptr;
    return cost ? *cost : ResourceCost{};
}

ResourceCost FarmController::GetSpeedBoosterCost(const FarmSpeedBooster& booster) const {
    const ResourceCost* cost =
        speedBoosterCostDataSO ? speedBoosterCostDataSO->GetCost(GetSpeedBoosterIndex(booster)) : nullptr;
    return cost ? *cost : ResourceCost{};
}

// Gives one digit per slot made, whatever the record's length: three slots with stored states 2, 1
// read 210.
std::string FarmController::StateDigits() const {
    std::string digits;
    for (int i = 0; i < GetTotalFarmSlotCount(); ++i)
        digits += static_cast<char>('0' + static_cast<int>(data.GetFarmSlotState(i)));
    return digits;
}

// Counts costs, not slots, so the grid can be drawn before Awake has made any.
void FarmController::DrawGridGizmos() const {
    const engine::Transform* holder = farmSlotHolder.get() ? farmSlotHolder.get() : &transform();
    const int count = farmSlotCostDataSO ? farmSlotCostDataSO->count() : 0;
    if (maxFarmSlotCountPerRow < 1) return;
    for (int i = 0; i < count; ++i) {
        const int column = i % maxFarmSlotCountPerRow;
        const int row = i / maxFarmSlotCountPerRow;
        engine::Gizmos::DrawWireCube(
            holder->position() + engine::Vector3{farmSlotOffset.x * static_cast<float>(column), 0,
                                                 -farmSlotOffset.y * static_cast<float>(row)},
            engine::Vector3{1.5f, 1.5f, 1.5f});
    }
}

void FarmController::SaveFarmData() const {
    ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
}

// A record of 1 takes a slot's 2 and saves, while a record of 2 is not lowered by a slot's 1.
void FarmController::OnFarmSlotStateChanged(FarmSlot& slot) {
    const int index = GetFarmSlotIndex(slot);
    if (index < 0) return;
    if (static_cast<int>(data.GetFarmSlotState(index)) >= static_cast<int>(slot.GetCurrentState())) return;
    data.SetFarmSlotState(index, slot.GetCurrentState());
    SaveFarmData();
}

void FarmController::OnSeedConverted() {
    ++data.convertedSeedCount;
    SaveFarmData();
}

// Removes itself first, so a booster reports once. New indexes go to the end, which keeps the
// order of unlocking that Start repeats.
void FarmController::OnSpeedBoosterActivated(UnlockableInteractable& unlockable) {
    auto* booster = dynamic_cast<FarmSpeedBooster*>(&unlockable);
    if (!booster) return;
    booster->UnlockedEvent.Remove<&FarmController::OnSpeedBoosterActivated>(this);
    const int index = GetSpeedBoosterIndex(*booster);
    if (index < 0) return;
    auto& list = data.unlockedFarmSpeedBoosterIndexes;
    if (std::find(list.begin(), list.end(), index) != list.end()) return;
    list.push_back(index);
    SaveFarmData();
}

}  // namespace game

/*
 * Follows the farm's slots from start to claim: StartQuest gathers and subscribes to them, each
 * state change triggers a full recount, and ClaimQuest lets them go before the reward is given.
 */
#include "game/quests/FarmSlotQuestSO.h"

#include "game/base/FarmController.h"
#include "game/base/FarmSlot.h"
#include "game/base/InteractableAccessor.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void FarmSlotQuestSO::StartQuest() {
    // Dropping earlier subscriptions first keeps a second start from listing a slot twice, which
    // would count it twice.
    Unsubscribe();
    const InteractableAccessor* accessor = InteractableAccessor::instance.get();
    if (!accessor) return ReportMissing("InteractableAccessor");
    const FarmController* farm = accessor->farmController.get();
    if (!farm) return ReportMissing("FarmController");
    for (FarmSlot* slot : farm->gameObject()->GetComponentsInChildren<FarmSlot>(true)) {
        farmSlots.emplace_back(slot);
        slot->FarmSlotStateChangedEvent.Add<&FarmSlotQuestSO::OnFarmSlotStateChanged>(this);
    }
    UpdateQuestProgress(ActiveCount());
}

void FarmSlotQuestSO::ClaimQuest() {
    Unsubscribe();
    QuestSO::ClaimQuest();
}

void FarmSlotQuestSO::OnFarmSlotStateChanged(FarmSlot&) {
    UpdateQuestProgress(ActiveCount());
}

// Counting afresh instead of adding up events lets progress fall again when a slot leaves Active.
// Slots that no longer exist are skipped.
int FarmSlotQuestSO::ActiveCount() const {
    int n = 0;
    for (const auto& slot : farmSlots)
        if (slot && slot->GetCurrentState() == FarmSlot::State::Active) ++n;
    return n;
}

void FarmSlotQuestSO::Unsubscribe() {
    for (const auto& slot : farmSlots)
        if (slot) slot->FarmSlotStateChangedEvent.RemoveAll(this);
    farmSlots.clear();
}

}  // namespace game

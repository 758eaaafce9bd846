/*
 * Reports the lab door's state as all or nothing. StartQuest finds the door, subscribes and reads
 * its state once; after that the unlock event alone drives progress until ClaimQuest unsubscribes.
 */
#include "game/quests/LabDoorQuestSO.h"

#include "game/base/InteractableAccessor.h"
#include "game/base/LabController.h"
#include "game/base/LabDoor.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void LabDoorQuestSO::StartQuest() {
    Unsubscribe();
    const InteractableAccessor* accessor = InteractableAccessor::instance.get();
    if (!accessor) return ReportMissing("InteractableAccessor");
    const LabController* lab = accessor->labController.get();
    if (!lab) return ReportMissing("LabController");
    LabDoor* door = lab->GetComponentInChildren<LabDoor>(true);
    if (!door) return ReportMissing("LabDoor");
    labDoor = door;
    // The state is read as well as subscribed to, because a door that is already open may raise no
    // further event.
    door->UnlockedEvent.Add<&LabDoorQuestSO::OnUnlocked>(this);
    UpdateQuestProgress(door->IsUnlocked() ? questRequirement : 0);
}

void LabDoorQuestSO::ClaimQuest() {
    Unsubscribe();
    QuestSO::ClaimQuest();
}

void LabDoorQuestSO::OnUnlocked(UnlockableInteractable&) {
    UpdateQuestProgress(questRequirement);
}

void LabDoorQuestSO::Unsubscribe() {
    // The ref is empty before the first start and after a claim, so this can be called at any
    // time.
    if (LabDoor* door = labDoor.get()) door->UnlockedEvent.RemoveAll(this);
    labDoor.Reset();
}

}  // namespace game

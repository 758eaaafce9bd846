/*
 * Turns a yes or no condition into progress: a locked bench reports 0, an unlocked one the full
 * questRequirement. StartQuest drops an earlier subscription before looking the bench up, and
 * ClaimQuest drops it before the base class claims.
 */
#include "game/quests/WorkbenchQuestSO.h"

#include "game/base/InteractableAccessor.h"
#include "game/base/Workbench.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void WorkbenchQuestSO::StartQuest() {
    Unsubscribe();
    const InteractableAccessor* accessor = InteractableAccessor::instance.get();
    if (!accessor) return ReportMissing("InteractableAccessor");
    Workbench* bench = accessor->GetComponentInChildren<Workbench>(true);
    if (!bench) return ReportMissing("Workbench");
    workbench = bench;
    bench->UnlockedEvent.Add<&WorkbenchQuestSO::OnUnlocked>(this);
    // Reads the state directly, since a bench unlocked earlier may raise no further event.
    UpdateQuestProgress(bench->IsUnlocked() ? questRequirement : 0);
}

void WorkbenchQuestSO::ClaimQuest() {
    Unsubscribe();
    QuestSO::ClaimQuest();
}

void WorkbenchQuestSO::OnUnlocked(UnlockableInteractable&) {
    UpdateQuestProgress(questRequirement);
}

void WorkbenchQuestSO::Unsubscribe() {
    if (Workbench* bench = workbench.get()) bench->UnlockedEvent.RemoveAll(this);
    workbench.Reset();
}

}  // namespace game

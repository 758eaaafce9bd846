/*
 * Reports whether the whole ship is repaired, as the full requirement or 0. The workshop supplies
 * the event and the number of parts, while the lab supplies each part's repaired state, so both
 * are held from StartQuest until ClaimQuest or the next start.
 */
#include "game/quests/RepairSpaceshipQuestSO.h"

#include "game/base/InteractableAccessor.h"
#include "game/base/LabController.h"
#include "game/base/LabWorkshop.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void RepairSpaceshipQuestSO::StartQuest() {
    Unsubscribe();
    const InteractableAccessor* accessor = InteractableAccessor::instance.get();
    if (!accessor) return ReportMissing("InteractableAccessor");
    LabController* lab = accessor->labController.get();
    if (!lab) return ReportMissing("LabController");
    LabWorkshop* workshop = lab->GetComponentInChildren<LabWorkshop>(true);
    if (!workshop) return ReportMissing("LabWorkshop");
    // Both refs must be set before the progress line below, since AllRepaired reads them and
    // returns false while either is empty.
    labController = lab;
    labWorkshop = workshop;
    workshop->SpaceshipPartRepairedEvent.Add<&RepairSpaceshipQuestSO::OnSpaceshipPartRepaired>(this);
    UpdateQuestProgress(AllRepaired() ? questRequirement : 0);
}

void RepairSpaceshipQuestSO::ClaimQuest() {
    Unsubscribe();
    QuestSO::ClaimQuest();
}

// The index is not needed: the whole list is read again, so repairs may come in any order.
void RepairSpaceshipQuestSO::OnSpaceshipPartRepaired(int) {
    UpdateQuestProgress(AllRepaired() ? questRequirement : 0);
}

bool RepairSpaceshipQuestSO::AllRepaired() const {
    const LabWorkshop* workshop = labWorkshop.get();
    const LabController* lab = labController.get();
    if (!workshop || !lab) return false;
    // One unrepaired part settles the answer. With a part count of 0 the loop is skipped and the
    // result is true.
    for (int i = 0; i < workshop->PartCount(); ++i)
        if (!lab->IsSpaceshipPartRepaired(i)) return false;
    return true;
}

void RepairSpaceshipQuestSO::Unsubscribe() {
    if (LabWorkshop* workshop = labWorkshop.get()) workshop->SpaceshipPartRepairedEvent.RemoveAll(this);
    labWorkshop.Reset();
    labController.Reset();
}

}  // namespace game

/*
 * Links the repair popup to the lab: the popup is handed this workshop, repairs go out as an
 * event, and repair state is read back from the lab controller, so no copy is held here.
 */
#include "game/base/LabWorkshop.h"

#include "game/base/LabController.h"
#include "game/ui/RepairStationPopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace game {

void LabWorkshop::Awake() {
    labController = GetComponentInParent<LabController>(true);
}

void LabWorkshop::Interact() {
    RepairStationPopup* popup = RepairStationPopup::instance.get();
    if (!popup) {
        engine::Debug::LogError(
            "LabWorkshop | No repair station popup to show for " + engine::Trace::PathOf(*gameObject()),
            this);
        return;
    }
    popup->SetInfo(*this);
}

// Passes the index on unchecked and changes no state itself.
void LabWorkshop::RepairSpaceshipPart(int index) {
    SpaceshipPartRepairedEvent.Raise(index);
}

bool LabWorkshop::IsSpaceshipPartRepaired(int index) const {
    const LabController* lab = labController.get();
    return lab && lab->IsSpaceshipPartRepaired(index);
}

}  // namespace game

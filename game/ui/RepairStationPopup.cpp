/*
 * Fills the repair popup with rows and passes their repairs on to the workshop. SetInfo builds the
 * rows on the first call and later just refreshes their buttons. Each row gets a link back to this
 * popup and its part's index; after a paid tap it calls RepairReceived with that index, and the
 * workshop does the repair.
 */
#include "game/ui/RepairStationPopup.h"

#include "game/base/LabWorkshop.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/ui/RepairUIController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Prefab.h"

namespace game {

std::string RepairStationPopup::GetResourceAmount(ResourceType type) {
    return ResourceDisplayer::GetResourceIcon(type);
}

void RepairStationPopup::SetInfo(LabWorkshop& workshop) {
    Show();
    if (repeat) {
        // What the player can afford may have changed since the last opening, so the rows are
        // checked again, inactive ones included. Their names, prices and ticks are not rewritten
        // here.
        for (RepairUIController* row : gameObject()->GetComponentsInChildren<RepairUIController>(true))
            row->UpdateButtonState();
        return;
    }
    repeat = true;
    labWorkshop = &workshop;
    BuildRows(workshop);
}

void RepairStationPopup::BuildRows(LabWorkshop& workshop) {
    const SpaceshipRepairDataSO* list = workshop.spaceshipRepairDataSO.get();
    if (!list) {
        engine::Debug::LogError("RepairStationPopup | The workshop has no repair list; no rows are built",
                                this);
        return;
    }
    // Without an authored parent the rows go directly under the popup's own transform.
    engine::Transform* holder = parent.get() ? parent.get() : &transform();
    for (int i = 0; i < list->count(); ++i) {
        const RepairData& part = *list->At(i);
        RepairUIController* row = engine::Instantiate<RepairUIController>(repairPart, holder);
        if (!row) {
            engine::Debug::LogError("RepairStationPopup | The row prefab \"" + repairPart +
                                        "\" gives no RepairUIController; no rows are built",
                                    this);
            return;
        }
        row->popup = this;
        if (engine::Text* t = row->desText.get()) t->text = part.info.name;
        // The icon tag and the amount are joined with no space, so a price of 5 is the tag
        // followed directly by 5.
        if (engine::Text* t = row->costTmp.get())
            t->text =
                GetResourceAmount(part.repairCost.resourceType) + std::to_string(part.repairCost.amount);
        if (engine::Image* icon = row->icon.get()) icon->sprite = part.info.icon;
        // The cost must be set before UpdateButtonState below, which reads it to decide whether
        // the button can be pressed.
        row->resourceCost = part.repairCost;
        // The index is the part's position in the repair list, and the same number is used to ask
        // the workshop about the part and later to report its repair, so the two must stay in
        // step.
        row->index = i;
        row->SetRepaired(workshop.IsSpaceshipPartRepaired(i));
        row->UpdateButtonState();
    }
}

void RepairStationPopup::RepairReceived(int index) {
    LabWorkshop* workshop = labWorkshop.get();
    if (!workshop) {
        engine::Debug::LogError("RepairStationPopup | No workshop to repair part " + std::to_string(index),
                                this);
        return;
    }
    workshop->RepairSpaceshipPart(index);
}

}  // namespace game

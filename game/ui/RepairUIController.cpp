/*
 * Handles one repair row, from the tap to the report. The popup fills in the cost, index and
 * state; OnTap then checks, spends, marks the row and reports, in that order. repaired_ holds the
 * state, so it counts even when the tick or button holder is absent.
 */
#include "game/ui/RepairUIController.h"

#include "game/ui/RepairStationPopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace game {

void RepairUIController::Awake() {
    if (engine::Button* b = button.get()) b->onClick.Add<&RepairUIController::OnTap>(this);
}

void RepairUIController::OnDestroy() {
    if (engine::Button* b = button.get()) b->onClick.RemoveAll(this);
}

void RepairUIController::SetRepaired(bool repaired) {
    repaired_ = repaired;
    if (engine::GameObject* holder = buttonHolder.get()) holder->SetActive(!repaired);
    if (engine::Image* t = tick.get()) t->gameObject()->SetActive(repaired);
}

void RepairUIController::UpdateButtonState() {
    if (engine::Button* b = button.get()) b->interactable = resourceCost.HasEnoughResources();
}

void RepairUIController::OnTap() {
    // The balance is tested again because interactable holds only the answer from the last
    // UpdateButtonState, and resources may have been spent elsewhere since.
    if (repaired_ || !resourceCost.HasEnoughResources()) return;
    RepairStationPopup* owner = popup.get() ? popup.get() : RepairStationPopup::instance.get();
    // Nothing is spent for a repair that nobody would record.
    if (!owner || !owner->labWorkshop) {
        engine::Debug::LogError("RepairUIController | No repair station popup with a workshop; part " +
                                    std::to_string(index) + " is not repaired",
                                this);
        return;
    }
    resourceCost.SpendResources();
    // Marked before the report, so a further tap on this row returns at the first check and cannot
    // spend the price twice.
    SetRepaired(true);
    owner->RepairReceived(index);
}

}  // namespace game

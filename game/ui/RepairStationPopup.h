#pragma once
// The lab workshop's popup: one row per part of the workshop's repair list,
// built under `parent` from the row prefab the first time it opens in a
// scene (name, "<sprite tag><amount>" price, icon, and a tick instead of the
// button for a part already repaired); later openings only refresh whether
// each row's button can be pressed.
#include <string>

#include "app/popups/BasePopup.h"
#include "game/economy/ResourceType.h"
#include "platform/engine/core/Transform.h"

namespace game {

class LabWorkshop;

class RepairStationPopup : public ovrel::BasePopup<RepairStationPopup> {
  public:
    engine::Ref<engine::Transform> parent;  // authored: receives the rows
    std::string repairPart;                 // authored: the row prefab's name
    engine::Ref<LabWorkshop> labWorkshop;
    bool repeat = false;  // the rows have been built

    void SetInfo(LabWorkshop& workshop);
    // "<sprite name="Gem">", "<sprite name="Ingot">", "<sprite name="Ticket">";
    // empty for a value outside the currencies.
    static std::string GetResourceAmount(ResourceType type);
    // The workshop's RepairSpaceshipPart with the index; an error without a workshop.
    void RepairReceived(int index);

  private:
    void BuildRows(LabWorkshop& workshop);
};

}  // namespace game

#pragma once
// The lab's repair station: interacting opens the repair-station popup with
// this workshop; the popup's rows call RepairSpaceshipPart once a part's
// price is spent, which raises SpaceshipPartRepairedEvent with the part's
// index (the lab records it). The lab controller is found above it at
// creation; without one no part reads repaired.
#include <memory>

#include "game/base/Interactable.h"
#include "game/base/SpaceshipRepairDataSO.h"
#include "platform/engine/core/Event.h"

namespace game {

class LabController;

class LabWorkshop : public Interactable {
  public:
    engine::Event<int> SpaceshipPartRepairedEvent;
    std::shared_ptr<const SpaceshipRepairDataSO> spaceshipRepairDataSO;  // authored
    engine::Ref<LabController> labController;

    void Awake() override;
    void Interact() override;
    void RepairSpaceshipPart(int index);
    bool IsSpaceshipPartRepaired(int index) const;
    // The parts of the repair list; 0 without one.
    int PartCount() const { return spaceshipRepairDataSO ? spaceshipRepairDataSO->count() : 0; }
};

}  // namespace game

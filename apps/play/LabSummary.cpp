/*
 * Reads the lab, its spaceship and the workbench and formats their state as one line of key=value
 * fields, without changing them.
 */
#include "apps/play/LabSummary.h"

#include <sstream>

#include "game/base/InteractableAccessor.h"
#include "game/base/LabController.h"
#include "game/base/Spaceship.h"
#include "game/base/Workbench.h"
#include "platform/engine/core/Engine.h"

namespace play {

std::string LabSummary() {
    // Each pointer is looked up through the one before it, so one missing link turns the later
    // ones null and their fields fall back to false or 0.
    const game::InteractableAccessor* accessor = game::InteractableAccessor::instance.get();
    const game::LabController* lab = accessor ? accessor->labController.get() : nullptr;
    const game::Spaceship* ship = lab ? lab->spaceship.get() : nullptr;
    const game::Workbench* bench = engine::Engine::Current().FindObjectOfType<game::Workbench>(true);
    std::ostringstream s;
    s << "labDoor=" << (lab && lab->IsLabDoorUnlocked() ? "true" : "false");
    s << " parts=" << (lab ? lab->RepairedPartCount() : 0) << '/' << (lab ? lab->PartCount() : 0);
    s << " smoke=" << (ship ? ship->PlayingSmokeCount() : 0);
    s << " workbench=" << (bench && bench->IsUnlocked() ? "true" : "false");
    return s.str();
}

}  // namespace play

#pragma once
// The authored list of the spaceship's repairable parts; a part's index in
// the list is its number everywhere (the lab's record, the station's rows).
#include <vector>

#include "game/base/RepairData.h"
#include "kit/core/AuthoredDefinition.h"

namespace game {

class SpaceshipRepairDataSO : public ovrel::AuthoredDefinition {
  public:
    std::vector<RepairData> repairs;

    int count() const { return static_cast<int>(repairs.size()); }
    // The part at `index`; null outside the list.
    const RepairData* At(int index) const {
        return index >= 0 && index < count() ? &repairs[static_cast<std::size_t>(index)] : nullptr;
    }
};

}  // namespace game

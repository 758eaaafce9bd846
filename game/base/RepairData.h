#pragma once
// One repairable part of the spaceship: what the repair station shows of it
// (its name and icon) and the price of its repair.
#include "game/economy/ResourceCost.h"
#include "game/ui/DisplayInfo.h"

namespace game {

struct RepairData {
    DisplayInfo info;
    ResourceCost repairCost;
};

}  // namespace game

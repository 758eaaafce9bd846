#pragma once
// The workbench: an unlockable that, once bought, turns gems into ingots
// through the workbench popup. CraftIngot(n) adds n x craftReward.amount of
// the reward's currency with the counter's animation; the popup spends the
// price first.
#include <string>

#include "game/base/UnlockableInteractable.h"

namespace game {

class Workbench : public UnlockableInteractable {
  public:
    ResourceCost unlockCost;   // authored
    ResourceCost craftCost;    // authored
    ResourceCost craftReward;  // authored

    ResourceCost GetUnlockCost() const override { return unlockCost; }
    std::string GetLabel() const override { return "WORK BENCH"; }
    std::string GetDescription() const override { return "Unlock to Produce Ingot"; }
    void CraftIngot(int n);
};

}  // namespace game

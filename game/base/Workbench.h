#pragma once
// The workbench: an unlockable that, once bought, turns gems into ingots
// through the workbench popup. Its record "WorkbenchState" says whether it
// is bought: a bench restored at creation is unlocked without writing, and
// keeps its interaction zone (so the player can go on using it), as does
// one bought now, which writes the record once. Interacting while locked
// opens the unlock popup, once unlocked the workbench popup.
//
// CraftIngot(n) adds n x craftReward.amount of the reward's currency with
// the counter's animation (nothing for n <= 0; the product is taken in 64
// bits and capped at the int32 maximum); the popup spends the price first.
#include <string>

#include "game/base/UnlockableInteractable.h"
#include "kit/saves/SaveData.h"

namespace game {

class Workbench : public UnlockableInteractable {
  public:
    struct Data : ovrel::SaveData {
        bool isUnlocked = false;
        ENGINE_JSON_FIELDS(isUnlocked)
    };

    static constexpr const char* SAVE_NAME = "WorkbenchState";

    ResourceCost unlockCost;   // authored
    ResourceCost craftCost;    // authored
    ResourceCost craftReward;  // authored
    Data data;

    void Interact() override;
    bool CanInteract() const override { return true; }
    void Awake() override;
    void Unlock() override;
    ResourceCost GetUnlockCost() const override { return unlockCost; }
    std::string GetLabel() const override { return "WORK BENCH"; }
    std::string GetDescription() const override { return "Unlock to Produce Ingot"; }
    void CraftIngot(int n);
};

}  // namespace game

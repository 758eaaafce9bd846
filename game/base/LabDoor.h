#pragma once
// The lab's door: an unlockable that, once bought (or restored at load),
// slides its leaf 2 units along local -x over 1 s and then switches the
// leaf off. A second Unlock does nothing.
#include <string>

#include "game/base/UnlockableInteractable.h"
#include "platform/engine/core/Transform.h"

namespace game {

class LabDoor : public UnlockableInteractable {
  public:
    static constexpr float kSlideDistance = 2;
    static constexpr float kSlideSeconds = 1;

    ResourceCost unlockCost;              // authored
    engine::Ref<engine::Transform> mesh;  // authored: the door leaf

    void Unlock() override;
    ResourceCost GetUnlockCost() const override { return unlockCost; }
    std::string GetLabel() const override { return "LAB DOOR"; }
    std::string GetDescription() const override { return "Unlock to Reach Repair Station"; }
};

}  // namespace game

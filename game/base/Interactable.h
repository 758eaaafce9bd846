#pragma once
// Something the player uses by standing in its interaction zone (a door, a
// farm slot, a trader): the zone calls Interact once its bar is full.
#include "platform/engine/core/Component.h"

namespace game {

class Interactable : public engine::MonoBehaviour {
  public:
    virtual void Interact() = 0;
    // Whether the zone may fill at all now.
    virtual bool CanInteract() const { return true; }
};

}  // namespace game

#pragma once
// Base of the UI controls that take taps: buttons, toggles and sliders.
//
// A control is interactable while its own flag is set, it is active and
// enabled, and every canvas group above it (up to one that ignores parent
// groups) is interactable. A control that is not interactable still catches
// the taps that land on it (they do not fall through to what lies below) but
// ignores them.
#include "platform/engine/core/Component.h"

namespace engine {

class Selectable : public MonoBehaviour {
  public:
    bool interactable = true;

    bool IsInteractable() const;

  protected:
    Selectable() = default;
    Selectable(const Selectable& o) : MonoBehaviour(o), interactable(o.interactable) {}
};

}  // namespace engine

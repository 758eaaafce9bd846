#pragma once
// A button: a click on it (press and release on the button) runs its click
// listeners, in the order they were added, while it is interactable. With
// tracing on, every click that runs the listeners writes a trace line naming
// the button.
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;
    // A copy has the settings, not the listeners.
    Button(const Button& o) : Selectable(o) {}
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }

    // Click listeners. A listener that belongs to another object removes
    // itself in its destroy hook.
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine

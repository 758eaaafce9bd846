/*
 * Turns a delivered click into a trace line followed by the listeners' run; a button that is not
 * interactable does neither.
 */
#include "platform/engine/ui/Button.h"

#include <string>

#include "platform/engine/core/Trace.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    Trace::Write("button clicked: " + Trace::PathOf(*gameObject()));
    onClick.Raise();
}

}  // namespace engine

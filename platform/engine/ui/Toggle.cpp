/*
 * Both setters and a click end in SetIsOnWithoutNotify, so the stored flag and the graphic change
 * together.
 */
#include "platform/engine/ui/Toggle.h"

#include <string>

#include "platform/engine/core/Trace.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State is stored before the event, so a listener setting the same value again returns early
    // instead of recursing.
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    Trace::Write(std::string("toggle clicked: ") + Trace::PathOf(*gameObject()) +
                 (isOn_ ? " -> off" : " -> on"));
    SetIsOn(!isOn_);
}

}  // namespace engine

#pragma once
// An on/off switch: a click on it flips it while it is interactable. Every
// change of the state, by a click or by SetIsOn, raises onValueChanged with
// the new state; setting the state it already has raises nothing. The check
// mark graphic, when set, is enabled exactly while the toggle is on.
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Changes the state without raising onValueChanged.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& data) override;

  private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace engine

#pragma once
// Closes its popup from a button: at creation it finds the popup on its own
// object or its parents and adds OnTap to the click listeners of the button on
// its own object; OnTap hides the popup. The listener is removed in the destroy
// hook. Without a popup or a button it logs an error and does nothing.
#include "app/popups/IBasePopup.h"
#include "platform/engine/ui/Button.h"

namespace ovrel {

class PopupHider : public engine::MonoBehaviour {
  public:
    IBasePopup* popup() const;

    void Awake() override;
    void OnDestroy() override;
    void OnTap();

  private:
    // The popup as the component it is, so its liveness can be checked.
    engine::Ref<engine::Component> popup_;
    engine::Ref<engine::Button> button_;
};

}  // namespace ovrel

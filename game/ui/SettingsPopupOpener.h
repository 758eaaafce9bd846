#pragma once
// A button that opens the pause popup: at creation it adds a click listener
// to the button on its own object that shows the live PausePopup (nothing
// happens when there is none). The listener is removed in the destroy hook.
#include "platform/engine/ui/Button.h"

namespace game {

class SettingsPopupOpener : public engine::MonoBehaviour {
  public:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnTap();
    engine::Ref<engine::Button> button_;
};

}  // namespace game

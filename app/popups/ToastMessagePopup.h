#pragma once
// A short message that shows itself for a while and hides again.
//
// ShowAnimated sets the label's text at once, stops a display that is still
// running and starts a new one: show, wait the given seconds of scaled game
// time, hide. A second call while a toast is up therefore replaces the text
// and restarts the full duration; while the game's time scale is 0 the toast
// stays up. The display routine belongs to the popup and ends with its hide.
#include <string>

#include "app/popups/BasePopup.h"
#include "platform/engine/ui/Graphic.h"

namespace ovrel {

class ToastMessagePopup : public BasePopup<ToastMessagePopup> {
  public:
    engine::Ref<engine::Text> messageLabel;
    // The running display, or empty.
    engine::RoutineHandle routine;

    void ShowAnimated(const std::string& text, float seconds);

  private:
    engine::Routine Display(float seconds);
};

}  // namespace ovrel

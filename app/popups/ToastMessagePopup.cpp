/*
 * Swaps the label's text and restarts a timed show-and-hide routine, keeping its handle so that a
 * later call can cancel it.
 */
#include "app/popups/ToastMessagePopup.h"

namespace ovrel {

void ToastMessagePopup::ShowAnimated(const std::string& text, float seconds) {
    // A missing label is logged, yet the popup is still shown for its time.
    if (engine::Text* label = messageLabel.get()) {
        label->text = text;
    } else {
        engine::Debug::LogError("ToastMessagePopup on " + gameObject()->name() + " has no message label");
    }
    if (routine) StopRoutine(routine);
    routine = {};
    routine = StartRoutine(Display(seconds));
}

engine::Routine ToastMessagePopup::Display(float seconds) {
    BasePopup::Show();
    co_await engine::WaitForSeconds{seconds};
    Hide();
    routine = {};
}

}  // namespace ovrel

/*
 * Opens the canvas and fills its label as two independent steps, so a null reference in one does
 * not stop the other.
 */
#include "kit/console/LogPopupCanvasController.h"

namespace ovrel {

void LogPopupCanvasController::ShowFullLog(const std::string& fullLogString) {
    EnablePopUpCanvas();
    if (engine::Text* label = logText.get()) label->text = fullLogString;
}

void LogPopupCanvasController::EnablePopUpCanvas() {
    if (CanvasVisibilityController* v = canvasVisibility.get()) v->Show();
}

void LogPopupCanvasController::DisablePopUpCanvas() {
    if (CanvasVisibilityController* v = canvasVisibility.get()) v->Hide();
}

}  // namespace ovrel

/*
 * Awake hooks Copy to the button and OnDestroy unhooks it; the label is read at the click, so the
 * clipboard gets the text it holds at that moment.
 */
#include "kit/console/LogClipboardController.h"

#include "platform/engine/io/Clipboard.h"

namespace ovrel {

void LogClipboardController::Awake() {
    button_ = GetComponent<engine::Button>();
    if (engine::Button* b = button_.get()) b->onClick.Add<&LogClipboardController::Copy>(this);
}

void LogClipboardController::OnDestroy() {
    if (engine::Button* b = button_.get()) b->onClick.Remove<&LogClipboardController::Copy>(this);
}

void LogClipboardController::Copy() {
    if (const engine::Text* label = labelToCopy.get()) engine::Clipboard::SetText(label->text);
}

}  // namespace ovrel

#pragma once
// The log console's full-text popup: shows one entry's whole text.
#include <string>

#include "kit/core/MonoSingleton.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/ui/Graphic.h"

namespace ovrel {

class LogPopupCanvasController : public MonoSingleton<LogPopupCanvasController> {
  public:
    engine::Ref<engine::Text> logText;
    engine::Ref<CanvasVisibilityController> canvasVisibility;

    void ShowFullLog(const std::string& fullLogString);
    void EnablePopUpCanvas();
    void DisablePopUpCanvas();
    void ExitButtonClicked() { DisablePopUpCanvas(); }
};

}  // namespace ovrel

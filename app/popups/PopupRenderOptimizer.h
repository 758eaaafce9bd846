#pragma once
// Switches a popup's canvas off while the popup is faded out, so an invisible
// popup costs nothing to draw: every frame, a canvas whose group's alpha is
// below 0.01 is disabled, and enabled again once the alpha is above 0.01
// (exactly 0.01 changes nothing). Without a canvas or a group on its object
// it logs an error at creation and does nothing.
#include "platform/engine/ui/Canvas.h"

namespace ovrel {

class PopupRenderOptimizer : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool culled = false;

    void Awake() override;
    void Update() override;
};

}  // namespace ovrel

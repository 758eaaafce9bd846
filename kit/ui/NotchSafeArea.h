#pragma once
// Fits its UI rectangle to the screen's safe area (the part left free by
// notches, rounded corners and system bars), once, at creation. The switches
// stretch it down to the bottom edge or up to the top edge. The offsets stay
// as authored, so a panel with zero offsets fills its anchors exactly.
//
// A display of zero width or height keeps the authored anchors (with a
// warning) instead of dividing by zero. While tracing, the fit is written as
// "safe area: <path> <anchor min> <anchor max>".
#include "platform/engine/core/Engine.h"
#include "platform/engine/io/Screen.h"

namespace ovrel {

class NotchSafeArea : public engine::MonoBehaviour {
  public:
    bool ignoreBottom = false;
    bool ignoreTop = false;

    void Awake() override { AdjustSafeArea(); }
    void AdjustSafeArea();
    static engine::Resolution GetCurrentResolution();
};

}  // namespace ovrel

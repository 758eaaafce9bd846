#pragma once
// Operations shared by the popups: ordering, finding a popup, and the scale
// animations.
//
// The animations move the rectangle's y scale alone (x and z stay), run on
// unscaled time so they play while the game's time scale is 0, and target the
// rectangle's transform, so they die with it. Each first stops the rectangle's running
// animation, so a new one starts from its own start value:
// - AnimateAppear: y scale 0.01 at once, then to 1 over 0.25 s, out-back with
//   overshoot 1.5.
// - AnimateDisappear: y scale 1 at once, then to 0.25 over 0.25 s, in-cubic
//   (the fading canvas has hidden the panel by then).
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace ovrel {

class PopupUtilities {
  public:
    static constexpr float kAnimationSeconds = 0.25f;
    static constexpr float kAppearFrom = 0.01f;
    static constexpr float kDisappearTo = 0.25f;
    static constexpr float kAppearOvershoot = 1.5f;

    // Moves the transform to the end of its parent's children, so it is drawn
    // last, in front of its siblings. A root object stays where it is.
    static void BringToFront(engine::Transform& transform);
    static void AnimateAppear(engine::RectTransform& rect);
    static void AnimateDisappear(engine::RectTransform& rect);

    // The first live component on the object or its parents that is a popup
    // (an IBasePopup), or nullptr.
    static engine::Component* PopupInParents(const engine::GameObject* object);
};

}  // namespace ovrel

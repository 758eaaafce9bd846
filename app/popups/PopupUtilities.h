#pragma once
// Operations shared by the popups: ordering and the scale animations.
#include "platform/engine/Transform.h"

namespace ovrel {

class PopupUtilities {
  public:
    // Moves the transform to the end of its parent's children, so it is drawn
    // last, in front of its siblings. A root object stays where it is.
    static void BringToFront(engine::Transform& transform);
};

}  // namespace ovrel

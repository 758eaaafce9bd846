/*
 * Turns the safe area from screen units into anchor fractions of the display, once it is sure
 * there is a rectangle to set and a display size to divide by.
 */
#include "kit/ui/NotchSafeArea.h"

#include <sstream>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/ui/RectTransform.h"

namespace ovrel {

engine::Resolution NotchSafeArea::GetCurrentResolution() {
    return engine::Screen::currentResolution();
}

void NotchSafeArea::AdjustSafeArea() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Debug::LogWarning("NotchSafeArea on " + gameObject()->name() + " has no UI rectangle", this);
        return;
    }
    const engine::Resolution res = GetCurrentResolution();
    if (res.width <= 0 || res.height <= 0) {
        engine::Debug::LogWarning("NotchSafeArea on " + gameObject()->name() + ": the display reports " +
                                      std::to_string(res.width) + "x" + std::to_string(res.height) +
                                      "; the authored anchors stay",
                                  this);
        return;
    }
    engine::Rect safe = engine::Screen::safeArea();
    if (ignoreBottom) {
        // The height must grow before y is zeroed, or the top edge would drop: y 100 with height
        // 2200 becomes y 0 with height 2300.
        safe.height += safe.y;
        safe.y = 0;
    }
    // Uses y as the step above left it: on a display 2400 high, y 100 gives height 2300, so the
    // top edge is 2400 and anchorMax.y is 1.
    if (ignoreTop) safe.height = static_cast<float>(res.height) - safe.y;
    const auto w = static_cast<float>(res.width);
    const auto h = static_cast<float>(res.height);
    rect->anchorMin = {safe.x / w, safe.y / h};
    rect->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    if (engine::Trace::enabled()) {
        std::ostringstream s;
        s << "safe area: " << engine::Trace::PathOf(*gameObject()) << " (" << rect->anchorMin.x << ", "
          << rect->anchorMin.y << ") (" << rect->anchorMax.x << ", " << rect->anchorMax.y << ")";
        engine::Trace::Write(s.str());
    }
}

}  // namespace ovrel

/*
 * Computes a canvas's scale from the current screen size at each call, so a resized screen needs
 * no update step.
 */
#include "platform/engine/ui/Canvas.h"

#include <cmath>

#include "platform/engine/io/Screen.h"

namespace engine {

float CanvasScaler::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Ratios are blended as logarithms so that opposite ones cancel: 2 and 0.5 at match 0.5 give 1
    // and -1, hence 2^0 = 1, where a plain average would give 1.25.
    const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(w + (h - w) * match);
}

}  // namespace engine

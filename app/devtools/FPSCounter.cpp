/*
 * Counts frames and unscaled time, and refreshes both texts once per window.
 */
#include "app/devtools/FPSCounter.h"

#include <cstdio>

#include "platform/engine/core/Time.h"

namespace ovrel {

void FPSCounter::Start() {
    if (engine::Text* t = fpsText.get()) t->text = "---";
    if (engine::Text* t = frameTimeText.get()) t->text = "---ms";
}

void FPSCounter::Update() {
    timer += engine::Time::unscaledDeltaTime();
    ++frameCount;
    // The window closes on the first frame past one second: 60 frames in 1.002 s show "60" and
    // "16.70ms", then both counters restart.
    if (timer <= 1) return;
    if (engine::Text* t = fpsText.get()) t->text = std::to_string(frameCount);
    if (engine::Text* t = frameTimeText.get()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2fms",
                      static_cast<double>(timer) / static_cast<double>(frameCount) * 1000.0);
        t->text = buffer;
    }
    timer = 0;
    frameCount = 0;
}

}  // namespace ovrel

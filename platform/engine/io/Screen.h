#pragma once
// Static access to the screen: size, refresh rate, sleep time-out, the safe
// area and the display's current resolution.
#include "platform/engine/core/Math.h"
#include "platform/engine/core/RefreshRate.h"

namespace engine {

class Engine;

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

struct Resolution {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const Resolution&) const = default;
};

// What the device tells of its display beyond the screen size: the part left
// free by notches, rounded corners and system bars, and the resolution the
// display runs at. An engine service, so each engine starts from its settings.
class DisplayState {
  public:
    explicit DisplayState(Engine& engine);
    // Pixels, origin bottom-left; the whole screen until set.
    Rect safeArea;
    // The screen size until set.
    Resolution currentResolution;
};

class Screen {
  public:
    static int width();
    static int height();
    static RefreshRate currentRefreshRate();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static Rect safeArea();
    static Resolution currentResolution();
    // The device's answers, set by the runner (and by tests).
    static void SetSafeArea(const Rect& area);
    static void SetCurrentResolution(const Resolution& resolution);
};

}  // namespace engine

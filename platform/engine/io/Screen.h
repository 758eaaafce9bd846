#pragma once
// Static access to the screen: size, refresh rate and sleep time-out.
#include "platform/engine/core/RefreshRate.h"

namespace engine {

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
  public:
    static int width();
    static int height();
    static RefreshRate currentRefreshRate();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace engine

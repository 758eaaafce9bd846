#pragma once
// What the device tells about itself: battery and processors.
//
// The headless device has no battery: its level reads -1 ("cannot tell") and
// its state Unknown until a test or the runner sets them.
namespace engine {

enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

// The state's name as the platform gives it: "Unknown", "Charging", ...
const char* ToString(BatteryStatus status);

class SystemInfo {
  public:
    // 0 to 1, negative when the device cannot tell.
    static float batteryLevel();
    static BatteryStatus batteryStatus();
    static int processorCount();
    // Sets the simulated battery (until the static reset).
    static void SetBattery(float level, BatteryStatus status);
};

}  // namespace engine

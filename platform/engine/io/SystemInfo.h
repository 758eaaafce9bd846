#pragma once
// What the device tells about itself: battery, processors, its profile and
// its unique identifier.
//
// The headless device has no battery: its level reads -1 ("cannot tell") and
// its state Unknown until a test or the runner sets them.
#include <string>

#include "platform/engine/io/DeviceProfile.h"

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
    // The profile with the host's memory and processor count filled in.
    static DeviceProfile deviceProfile();
    // Replaces the profile (until the static reset).
    static void SetDeviceProfile(DeviceProfile profile);
    // A random identifier of 32 hexadecimal digits, made at first use and kept
    // in the data folder ("device_id"); a file that holds anything else is
    // replaced. Read when asked; needs a running engine.
    static std::string deviceUniqueIdentifier();
    // Sets the simulated battery (until the static reset).
    static void SetBattery(float level, BatteryStatus status);
};

}  // namespace engine

#include "platform/engine/io/SystemInfo.h"

#include <thread>

#include "platform/engine/core/StaticReset.h"

namespace engine {

namespace {
struct Battery {
    float level = -1;
    BatteryStatus status = BatteryStatus::Unknown;
};
Battery& State() {
    static Battery battery;
    return battery;
}
const bool resetRegistered = [] {
    RegisterStaticReset([] { State() = Battery{}; });
    return true;
}();
}  // namespace

const char* ToString(BatteryStatus status) {
    switch (status) {
        case BatteryStatus::Unknown:
            return "Unknown";
        case BatteryStatus::Charging:
            return "Charging";
        case BatteryStatus::Discharging:
            return "Discharging";
        case BatteryStatus::NotCharging:
            return "NotCharging";
        case BatteryStatus::Full:
            return "Full";
    }
    return "Unknown";
}

float SystemInfo::batteryLevel() {
    return State().level;
}
BatteryStatus SystemInfo::batteryStatus() {
    return State().status;
}
int SystemInfo::processorCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}
void SystemInfo::SetBattery(float level, BatteryStatus status) {
    State().level = level;
    State().status = status;
}

}  // namespace engine

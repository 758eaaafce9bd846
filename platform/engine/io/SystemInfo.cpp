/*
 * Combines simulated device state with facts read from the host. Battery and profile sit in one
 * static object that the setters change and the static reset restores, while processor count and
 * memory are asked of the system. The device identifier is kept apart from both, in a file in the
 * data folder, so it outlives the reset.
 */
#include "platform/engine/io/SystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/Files.h"

namespace engine {

namespace {
struct Battery {
    float level = -1;
    BatteryStatus status = BatteryStatus::Unknown;
    DeviceProfile profile;
};
Battery& State() {
    // Built at first use, so it is ready even when reached during static initialisation.
    static Battery battery;
    return battery;
}
// The initialiser exists for its side effect: it registers the reset before the program uses this
// state.
const bool resetRegistered = [] {
    RegisterStaticReset([] { State() = Battery{}; });
    return true;
}();

constexpr std::size_t kIdDigits = 32;

bool IsIdentifier(const std::string& text) {
    // The unsigned char parameter matters, because isxdigit is undefined for negative char values.
    return text.size() == kIdDigits &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string NewIdentifier() {
    std::random_device device;
    std::ostringstream out;
    out << std::hex;
    // The low four bits of each draw give one digit, 0 to f.
    for (std::size_t i = 0; i < kIdDigits; ++i) out << (device() & 0xF);
    return out.str();
}

int HostMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying so that the byte count does not overflow a 32-bit long. For
    // example, 4194304 pages of 4096 bytes give 16384.
    const long long mb = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    return static_cast<int>(std::min<long long>(mb, 0x7fffffff));
}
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
    // The library returns 0 when it cannot tell; callers get at least 1.
    return n == 0 ? 1 : static_cast<int>(n);
}
DeviceProfile SystemInfo::deviceProfile() {
    // Works on a copy, so host figures never enter the stored profile. A zero field means "ask the
    // host"; a value that was set wins.
    DeviceProfile p = State().profile;
    if (p.systemMemorySize == 0) p.systemMemorySize = HostMemoryMegabytes();
    if (p.processorCount == 0) p.processorCount = processorCount();
    return p;
}
void SystemInfo::SetDeviceProfile(DeviceProfile profile) {
    State().profile = std::move(profile);
}
std::string SystemInfo::deviceUniqueIdentifier() {
    const std::filesystem::path file = std::filesystem::path(Application::persistentDataPath()) / "device_id";
    std::string stored;
    // A missing file leaves the text empty, which fails the length test below and leads to a new
    // identifier.
    if (std::ifstream in(file); in) std::getline(in, stored);
    if (IsIdentifier(stored)) return stored;
    const std::string made = NewIdentifier();
    // The new identifier is returned even when it cannot be written; a later call then makes a
    // different one.
    if (!files::WriteAtomic(file, made + "\n"))
        Debug::LogWarning("The device identifier could not be kept in the data folder");
    return made;
}
void SystemInfo::SetBattery(float level, BatteryStatus status) {
    State().level = level;
    State().status = status;
}

}  // namespace engine

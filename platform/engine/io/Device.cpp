#include "platform/engine/io/Device.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "platform/engine/core/Engine.h"

namespace engine {

namespace {
struct DeviceState {
    float batteryLevel = -1;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    std::function<UtcClock::TimePoint()> utcNow;
};
DeviceState& State() {
    static DeviceState state;
    return state;
}
const bool resetRegistered = [] {
    Engine::RegisterStaticReset([] { State() = DeviceState{}; });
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
    return State().batteryLevel;
}
BatteryStatus SystemInfo::batteryStatus() {
    return State().batteryStatus;
}
int SystemInfo::processorCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}
void SystemInfo::SetBattery(float level, BatteryStatus status) {
    State().batteryLevel = level;
    State().batteryStatus = status;
}

std::int64_t Profiler::GetTotalAllocatedMemoryLong() {
    const struct mallinfo2 info = mallinfo2();
    const auto heap = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    if (heap > 0) return heap;
    // An allocator that keeps no such figures (a sanitizer's, for one): the
    // process's resident memory instead.
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

double ProcessInfo::TotalProcessorTimeMilliseconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0;
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

int GC::CollectionCount(int /*generation*/) {
    return 0;
}

UtcClock::TimePoint UtcClock::Now() {
    const auto& injected = State().utcNow;
    return injected ? injected() : std::chrono::system_clock::now();
}

void UtcClock::Inject(std::function<TimePoint()> now) {
    State().utcNow = std::move(now);
}

std::string UtcClock::Format(TimePoint t) {
    const std::time_t secs =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

}  // namespace engine

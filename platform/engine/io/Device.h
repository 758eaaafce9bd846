#pragma once
// What the device tells about itself: battery, memory, processor time,
// collector counts and the UTC wall clock.
//
// The headless device has no battery: its level reads -1 ("cannot tell") and
// its state Unknown until a test or the runner sets them. Memory and processor
// time are the real figures of this process. The UTC clock is the system's,
// unless a test injects its own.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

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

class Profiler {
  public:
    // Bytes currently allocated on the heap by this process (its resident
    // memory where the allocator keeps no count).
    static std::int64_t GetTotalAllocatedMemoryLong();
};

class ProcessInfo {
  public:
    // Processor time this process has used so far, in milliseconds.
    static double TotalProcessorTimeMilliseconds();
};

// Collector statistics. Native code has no garbage collector: every count is 0.
class GC {
  public:
    static int CollectionCount(int generation);
};

class UtcClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    // Replaces the clock (for tests); an empty function restores the system's.
    static void Inject(std::function<TimePoint()> now);
    // "yyyy-MM-dd HH:mm:ss" (24-hour clock) of the UTC time.
    static std::string Format(TimePoint t);
};

}  // namespace engine

#pragma once
// The wall clocks: the local date and time of the device, and UTC.
//
// Now() reads the system clock in the local time zone unless a source has been
// injected (tests, deterministic runs); the injection lasts until Restore() or
// the engine's static reset.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/Clock.h"

namespace engine {

// A local calendar date and time of day, to the second.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;

    // ISO 8601 without zone: "2026-12-30T06:16:54".
    std::string ToIso8601() const;
    // The exact form ToIso8601 writes, for a real calendar date and time of
    // day (years 0000..9999); nothing for any other text.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
};

class WallClock {
  public:
    using Source = std::function<DateTime()>;

    static DateTime Now();
    static void Inject(Source source);
    static void Restore();
};

// The UTC time of the system clock, unless one is injected (until the static
// reset): by a test, or by `play`, whose UTC clock follows the engine's.
class UtcClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    // Replaces the clock (for tests); an empty function restores the system's.
    static void Inject(std::function<TimePoint()> now);
    // Injects a UTC time that is `start` plus the real time `clock` has run
    // since this call, so it advances with the frames of an engine on that
    // clock; `clock` must outlive the injection.
    static void Follow(const Clock& clock, TimePoint start);
    // "yyyy-MM-dd HH:mm:ss" (24-hour clock) of the UTC time.
    static std::string Format(TimePoint t);
};

}  // namespace engine

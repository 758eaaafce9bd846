/*
 * Supplies local time and UTC, each through its own replaceable source. An empty source means the
 * system clock, so Restore and the static reset simply clear the stored functions. Follow builds
 * on Inject to derive UTC from an engine clock. The ISO parser and writer use one fixed layout of
 * 19 characters, so text written from a valid DateTime reads back as the same value.
 */
#include "platform/engine/io/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/engine/core/StaticReset.h"

namespace engine {

namespace {
WallClock::Source& Injected() {
    static WallClock::Source source;
    return source;
}
std::function<UtcClock::TimePoint()>& InjectedUtc() {
    static std::function<UtcClock::TimePoint()> now;
    return now;
}
const bool resetRegistered = [] {
    RegisterStaticReset([] {
        Injected() = nullptr;
        InjectedUtc() = nullptr;
    });
    return true;
}();

bool IsLeapYear(int year) {
    // Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, since it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads exactly `width` decimal digits at `pos`.
bool Digits(std::string_view text, std::size_t pos, std::size_t width, int& out) {
    // The caller guarantees that the range lies inside the text. "2026" builds up as 2, 20, 202,
    // 2026.
    out = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}
}  // namespace

std::string DateTime::ToIso8601() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buffer;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    DateTime d;
    if (!Digits(text, 0, 4, d.year) || !Digits(text, 5, 2, d.month) || !Digits(text, 8, 2, d.day) ||
        !Digits(text, 11, 2, d.hour) || !Digits(text, 14, 2, d.minute) || !Digits(text, 17, 2, d.second))
        return std::nullopt;
    // The month is tested first because DaysInMonth relies on it. No lower bounds are needed for
    // the time fields, as Digits accepts no sign. 2024-02-29 passes and 2026-02-29 does not.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) || d.hour > 23 ||
        d.minute > 59 || d.second > 59)
        return std::nullopt;
    return d;
}

DateTime WallClock::Now() {
    if (Injected()) return Injected()();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0. A leap second, 60, is clipped to 59 so that the
    // result stays within what ParseIso8601 accepts.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

void WallClock::Inject(Source source) {
    Injected() = std::move(source);
}

void WallClock::Restore() {
    Injected() = nullptr;
}

UtcClock::TimePoint UtcClock::Now() {
    const auto& injected = InjectedUtc();
    return injected ? injected() : std::chrono::system_clock::now();
}

void UtcClock::Inject(std::function<TimePoint()> now) {
    InjectedUtc() = std::move(now);
}

void UtcClock::Follow(const Clock& clock, TimePoint start) {
    // Only the difference from this reading counts. If the clock reads 10.0 now and 12.5 later,
    // the injected time is then `start` plus 2.5 seconds.
    const double origin = clock.Now();
    Inject([&clock, origin, start] {
        const std::chrono::duration<double> elapsed(clock.Now() - origin);
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    });
}

std::string UtcClock::Format(TimePoint t) {
    // Floor, not truncation, keeps times before 1970 in their own second: half a second before the
    // epoch gives 23:59:59 of the previous day, not 00:00:00.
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

// Device information: battery, memory, processor time, collector counts and
// the UTC clock (the system's, an injected one, or one following an engine).

#include <gtest/gtest.h>

#include "platform/engine/core/Profiler.h"
#include "platform/engine/io/ProcessInfo.h"
#include "platform/engine/io/SystemInfo.h"
#include "platform/engine/io/WallClock.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono;

class DeviceTest : public testing_support::EngineTest {};

TEST_F(DeviceTest, TheHeadlessBatteryCannotTellUntilSet) {
    // A level below zero means that it is not known; it cannot be mistaken for an empty battery at
    // 0.
    EXPECT_LT(engine::SystemInfo::batteryLevel(), 0.0f);
    EXPECT_EQ(engine::SystemInfo::batteryStatus(), engine::BatteryStatus::Unknown);
    engine::SystemInfo::SetBattery(0.8f, engine::BatteryStatus::Discharging);
    EXPECT_FLOAT_EQ(engine::SystemInfo::batteryLevel(), 0.8f);
    Restart();  // the static reset forgets it
    EXPECT_EQ(engine::SystemInfo::batteryStatus(), engine::BatteryStatus::Unknown);
}

TEST_F(DeviceTest, BatteryStatesHaveThePlatformNames) {
    const std::vector<std::pair<engine::BatteryStatus, std::string>> names{
        {engine::BatteryStatus::Unknown, "Unknown"},
        {engine::BatteryStatus::Charging, "Charging"},
        {engine::BatteryStatus::Discharging, "Discharging"},
        {engine::BatteryStatus::NotCharging, "NotCharging"},
        {engine::BatteryStatus::Full, "Full"}};
    for (const auto& [status, name] : names) EXPECT_EQ(engine::ToString(status), name);
}

TEST_F(DeviceTest, ProcessFiguresAreRealAndCollectorCountsAreZero) {
    const double before = engine::ProcessInfo::TotalProcessorTimeMilliseconds();
    // volatile makes the compiler carry out each addition; otherwise it could drop the loop and no
    // processor time would be used.
    volatile double sink = 0;
    for (int i = 0; i < 2'000'000; ++i) sink = sink + i * 0.5;
    // At least equal, not greater: a coarse process clock may not tick during the loop.
    EXPECT_GE(engine::ProcessInfo::TotalProcessorTimeMilliseconds(), before);
    EXPECT_GT(engine::Profiler::GetTotalAllocatedMemoryLong(), 0);
    // Asks for generations 0 to 2; each must give 0.
    for (int g = 0; g < 3; ++g) EXPECT_EQ(engine::GC::CollectionCount(g), 0);
    EXPECT_GE(engine::SystemInfo::processorCount(), 1);
}

TEST_F(DeviceTest, TheUtcClockCanBeInjectedAndFormatsToTheSecond) {
    // Builds a UTC time from calendar parts. The sum counts in milliseconds, so it is cast to the
    // duration of the system clock to fit the type the clock uses.
    const auto at = [](int y, unsigned m, unsigned d, int h, int min, int s, int ms) {
        return time_point_cast<system_clock::duration>(sys_days{year{y} / month{m} / day{d}} + hours{h} +
                                                       minutes{min} + seconds{s} + milliseconds{ms});
    };
    // The first case shows that milliseconds are cut, not rounded: rounding 23:59:59.999 up would
    // carry the leap day into March. The last one shows that single digits get a leading zero.
    const std::vector<std::pair<engine::UtcClock::TimePoint, std::string>> cases{
        {at(2028, 2, 29, 23, 59, 59, 999), "2028-02-29 23:59:59"},
        {at(2027, 1, 1, 0, 0, 0, 0), "2027-01-01 00:00:00"},
        {at(2026, 12, 30, 7, 5, 9, 500), "2026-12-30 07:05:09"},
    };
    for (const auto& [t, text] : cases) EXPECT_EQ(engine::UtcClock::Format(t), text);
    // The function refers to the local cases, so it must be taken out again before the test ends.
    engine::UtcClock::Inject([&] { return cases[0].first; });
    EXPECT_EQ(engine::UtcClock::Format(engine::UtcClock::Now()), "2028-02-29 23:59:59");
    // An empty function brings the system clock back. The two clocks are read one after the other,
    // so 5 s of slack leaves room for a slow machine.
    engine::UtcClock::Inject({});
    EXPECT_NEAR(duration<double>(engine::UtcClock::Now() - system_clock::now()).count(), 0.0, 5.0);
}

TEST_F(DeviceTest, AUtcClockThatFollowsTheEnginesClockAdvancesWithItsFramesOnly) {
    // The engine's clock stands at 0.5 s when Follow is called. If that time were counted, later
    // readings would be half a second ahead.
    Steps(30);  // the clock has run before: the UTC time counts from the call
    const auto start = time_point_cast<system_clock::duration>(sys_days{year{2026} / 12 / 30} + hours{7});
    engine::UtcClock::Follow(engine->clock(), start);
    EXPECT_EQ(engine::UtcClock::Format(engine::UtcClock::Now()), "2026-12-30 07:00:00");
    Steps(600);  // 10 s of frames, in far less of the host's time
    // 600 frames of 1/60 s are 10 s; the small tolerance is for rounding in the sum.
    EXPECT_NEAR(duration<double>(engine::UtcClock::Now() - start).count(), 10.0, 1e-6);
    engine->virtualClock()->Advance(3600);  // real time without frames counts too
    // 07:00:00 plus 10 s of frames plus 3600 s gives 08:00:10.
    EXPECT_EQ(engine::UtcClock::Format(engine::UtcClock::Now()), "2026-12-30 08:00:10");
    Restart();  // the static reset ends it
    // Had the clock still followed the engine, it would show a time near the fixed start date and
    // not the host's.
    EXPECT_NEAR(duration<double>(engine::UtcClock::Now() - system_clock::now()).count(), 0.0, 5.0);
}

}  // namespace

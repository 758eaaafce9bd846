/*
 * Tests the date text, both written and parsed, and the replaceable source behind
 * WallClock::Now(). An injected source is static state, so each test that sets one also removes
 * it, by Restore or by the static reset.
 */
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/WallClock.h"

#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"

namespace {

using engine::DateTime;
using engine::WallClock;

TEST(DateTimeText, IsIso8601LocalTimeWithoutZone) {
    EXPECT_EQ((DateTime{2026, 12, 30, 6, 16, 54}).ToIso8601(), "2026-12-30T06:16:54");
    // Short fields are padded with zeros: year 5 becomes 0005.
    EXPECT_EQ((DateTime{5, 1, 2, 3, 4, 5}).ToIso8601(), "0005-01-02T03:04:05");
}

TEST(DateTimeText, ParsesWhatItWrites) {
    const DateTime d{2024, 2, 29, 23, 59, 59};
    EXPECT_EQ(DateTime::ParseIso8601(d.ToIso8601()), d);
}

TEST(DateTimeText, RejectsAnythingElse) {
    // The February cases follow the leap year rule: 2025 is not divisible by 4, and 1900 is
    // divisible by 100 but not by 400. The year 2000 is divisible by 400 and is accepted below.
    for (const char* text :
         {"", "garbage", "2026-12-30 06:16:54", "2026-12-30T06:16", "2026-12-30T06:16:54Z",
          "2026-13-01T00:00:00", "2026-00-01T00:00:00", "2025-02-29T00:00:00", "1900-02-29T00:00:00",
          "2026-04-31T00:00:00", "2026-12-30T24:00:00", "2026-12-30T06:60:00", "2026-12-30T06:16:60",
          "+026-12-30T06:16:54", "12/30/2026 6:16:54 AM", "2026-12-3aT06:16:54"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
    }
    EXPECT_TRUE(DateTime::ParseIso8601("2000-02-29T00:00:00"));
}

TEST(WallClockSource, CanBeInjectedAndRestored) {
    WallClock::Inject([] { return DateTime{2030, 1, 2, 3, 4, 5}; });
    EXPECT_EQ(WallClock::Now(), (DateTime{2030, 1, 2, 3, 4, 5}));
    WallClock::Restore();
    EXPECT_GE(WallClock::Now().year, 2024);
}

TEST(WallClockSource, TheStaticResetRestoresTheSystemClock) {
    WallClock::Inject([] { return DateTime{1999, 1, 1, 0, 0, 0}; });
    engine::ResetStatics();
    EXPECT_NE(WallClock::Now().year, 1999);
}

}  // namespace

// Play time: the stored total, the minute marks, pause and the UTC clock.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "platform/engine/io/Prefs.h"
#include "platform/engine/io/WallClock.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicLifetime.h"
#include "tests/support/EngineFixture.h"

namespace {

using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Trevic::EventStructure::TrevicLifetime;
using namespace std::chrono_literals;

// Drives play time with two separate clocks: `now` is the UTC time and moves only by assignment,
// while steps move the engine's game time.
class PlayTimeTest : public testing_support::EngineTest {
  protected:
    // The start lies far enough from zero for a test to set the clock back by an hour.
    engine::UtcClock::TimePoint now = engine::UtcClock::TimePoint{} + 1000000s;
    std::vector<int> reported;
    TrevicLifetime* lifetime = nullptr;

    PlayTimeTest() { Begin(); }
    // Runs again after each Restart, to bind the clock and the recorder for the new engine.
    void Begin() {
        engine::UtcClock::Inject([this] { return now; });
        Trevic::ActionsAnalyticsMinutePlayed.Add([this](int m) { reported.push_back(m); });
    }
    void Create() { lifetime = engine::GameObject::Create("Lifetime")->AddComponent<TrevicLifetime>(); }
    // Lets the facade finish its initialisation, so that marks are reported.
    void InitializeFacade() {
        Trevic::Instance();
        for (int i = 0; i < 600 && !Trevic::Instance().Initialized(); ++i) Step(0.1);
        ASSERT_TRUE(Trevic::Instance().Initialized());
    }
    // Opens the preferences file anew, so it sees what was really saved. The default of -1 tells a
    // missing key from a stored zero.
    int Stored() { return engine::Prefs(data.path()).GetInt(TrevicLifetime::PlayTimeKey, -1); }
};

TEST_F(PlayTimeTest, FirstLaunchWritesZeroAtCreation) {
    EXPECT_EQ(TrevicLifetime::TimeSinceLastCache(), 0) << "before any Load";
    Create();
    EXPECT_EQ(Stored(), 0);
    now += 42s;
    EXPECT_EQ(TrevicLifetime::TotalPlaytime(), 42);
}

TEST_F(PlayTimeTest, MarksAreReportedOnceEachInTheirMinute) {
    InitializeFacade();
    Create();
    struct Step {
        std::chrono::seconds total;
        std::vector<int> reported;
    };
    const std::vector<Step> steps = {
        {59s, {}},
        {60s, {1}},
        {61s, {1}},
        {119s, {1}},
        {120s, {1}},
        {180s, {1, 3}},
        {240s, {1, 3}},
        {300s, {1, 3, 5}},
        {14400s, {1, 3, 5, 240}},
        {14460s, {1, 3, 5, 240}},
        {20000s, {1, 3, 5, 240}},
    };
    // The totals in the table count from here and are not added to each other.
    const auto start = now;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.total.count());
        now = start + s.total;
        // The local struct hides the fixture's method, hence `this->`. The second frame in the
        // same minute must not report the mark again.
        this->Step();
        this->Step();
        EXPECT_EQ(reported, s.reported);
    }
    // The total went on to 20000 s, but no mark after minute 240 caused another save.
    EXPECT_EQ(Stored(), 14400) << "saved at the last mark";
}

TEST_F(PlayTimeTest, RelaunchReportsAStoredMinuteAgain) {
    {
        engine::Prefs prefs(data.path());
        // 300 s is exactly minute 5, which a new launch reports although it was reached in an
        // earlier run.
        prefs.SetInt(TrevicLifetime::PlayTimeKey, 300);
        prefs.Save();
    }
    Restart();
    Begin();
    InitializeFacade();
    Create();
    Step();
    EXPECT_EQ(reported, std::vector<int>{5});
}

TEST_F(PlayTimeTest, NothingIsReportedBeforeTheFacadeIsInitialized) {
    Create();
    now += 65s;
    Step();
    EXPECT_TRUE(reported.empty());
}

TEST_F(PlayTimeTest, PauseSavesAndResumeRestartsFromTheStoredTotal) {
    Create();
    now += 30s;
    engine->SetPaused(true);
    Step();
    EXPECT_EQ(Stored(), 30);
    now += 500s;  // in the background
    engine->SetPaused(false);
    Step();
    Step();
    // Resuming takes a new starting time, so the 500 s in the background are not counted.
    EXPECT_EQ(TrevicLifetime::TotalPlaytime(), 30);
    now += 5s;
    EXPECT_EQ(TrevicLifetime::TotalPlaytime(), 35);
}

TEST_F(PlayTimeTest, ClockSetBackAddsNothingAndNeverShrinks) {
    Create();
    now += 100s;
    EXPECT_EQ(TrevicLifetime::TotalPlaytime(), 100);
    engine->SetPaused(true);
    Step();
    engine->SetPaused(false);
    Step();  // the cache is taken again at 100 s
    now -= 3600s;
    // The elapsed time would be -3600 s and is held at zero, so the total stays at its stored 100
    // s.
    EXPECT_EQ(TrevicLifetime::TimeSinceLastCache(), 0);
    EXPECT_EQ(TrevicLifetime::TotalPlaytime(), 100);
}

TEST_F(PlayTimeTest, HugeTotalsSaturate) {
    {
        engine::Prefs prefs(data.path());
        prefs.SetInt(TrevicLifetime::PlayTimeKey, std::numeric_limits<int>::max() - 10);
        prefs.Save();
    }
    Restart();
    Begin();
    Create();
    // 200 years are about 6.3 billion seconds, beyond the largest int of 2147483647, so both the
    // elapsed time and its sum with the stored total must stop there.
    now += std::chrono::hours(24 * 365 * 200);
    EXPECT_EQ(TrevicLifetime::TimeSinceLastCache(), std::numeric_limits<int>::max());
    EXPECT_EQ(TrevicLifetime::TotalPlaytime(), std::numeric_limits<int>::max());
}

TEST_F(PlayTimeTest, TotalIsWrittenAboutOnceAMinuteOfGameTime) {
    Create();
    now += 10s;
    // Game time decides when to write and the UTC clock decides what: after 60 s of frames the
    // value written is 10.
    Steps(59 * 60);  // 59 s of game time
    EXPECT_EQ(Stored(), 0);
    Steps(61);
    EXPECT_EQ(Stored(), 10);
}

TEST_F(PlayTimeTest, NewSessionReloadsTheStoredTotal) {
    Create();
    now += 20s;
    engine::PlayerPrefs::SetInt(TrevicLifetime::PlayTimeKey, 7);
    Trevic::ActionOnSessionRestart.Invoke();
    // The 20 s that were not saved are dropped, and counting starts again from the stored 7.
    EXPECT_EQ(TrevicLifetime::TotalPlaytime(), 7);
}

}  // namespace

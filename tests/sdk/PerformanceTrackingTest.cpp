// Performance trackers: sampling per wall-clock second, periodic and manual
// modes, the factory and the metrics.
#include <chrono>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/SystemInfo.h"
#include "platform/engine/io/WallClock.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Mesh.h"
#include "sdk/analytics/TreviclyticsPerformance.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

using Factory = TrevicPerformanceTrackerFactory;

// Sets up trackers on a virtual engine clock and a UTC clock derived from it. Both move only when
// a test steps or advances the engine, so the second in which a sample falls is the test's choice
// and not the host's.
class PerformanceTrackingTest : public SdkTest {
  protected:
    PerformanceTrackingTest() { UseUtcClock(); }

    // A UTC clock that follows the engine's real-time clock from a fixed start.
    void UseUtcClock() {
        // The lambda captures the fixture rather than a time, so each reading uses the engine and
        // the offset of that moment. A test can therefore change utcOffset later and see the new
        // time at once.
        engine::UtcClock::Inject([this] {
            const auto start =
                std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{7};
            // The sum is in floating-point seconds, and the cast cuts it down to the tick that the
            // system clock's time point holds.
            return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                start + std::chrono::duration<double>(engine->realtimeSinceStartup() + utcOffset));
        });
    }

    // Creates the parent on first use and keeps the raw pointer. A test that restarts the engine
    // and wants a parent again must first set the pointer to null, or it would get the object of
    // the engine before.
    engine::GameObject* Parent() {
        if (!parent) parent = engine::GameObject::Create("Parent");
        return parent;
    }

    double utcOffset = 0;
    engine::GameObject* parent = nullptr;
};

TEST_F(PerformanceTrackingTest, TheUtcClockWritesTheTimeKeyPattern) {
    EXPECT_EQ(engine::UtcClock::Format(engine::UtcClock::Now()), "2026-12-30 07:00:00");
    // 17 hours after 07:00:00 is midnight of the next day. The remaining 61.9 s give 00:01:01.9,
    // and the pattern drops the fraction rather than rounding it up.
    utcOffset = 3600.0 * 17 + 61.9;
    EXPECT_EQ(engine::UtcClock::Format(engine::UtcClock::Now()), "2026-12-31 00:01:01");
}

TEST_F(PerformanceTrackingTest, APeriodicFpsTrackerTakesOneSamplePerSecondAtSixtyFrames) {
    auto* tracker =
        Factory::CreateTracker(Parent(), "Level1_FPS", TrackingType::Fps, SaveDataType::Periodic, 1);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->gameObject()->name(), "Tracker_Fps_Level1_FPS");
    EXPECT_EQ(tracker->transform().parent(), &Parent()->transform());
    ASSERT_EQ(tracker->activeMetrics().size(), 2u);
    Steps(600);  // 10 s
    const TrevicRecords data = tracker->GetTrackedData();
    // Samples are kept per UTC second, and two that fall in one second become one. Ten seconds of
    // frames can thus give nine or ten entries, depending on how the sums of frame times round
    // near the edge of a second.
    EXPECT_GE(data.size(), 9u);
    EXPECT_LE(data.size(), 10u);
    std::string previous;
    for (const auto& sample : data) {
        EXPECT_NEAR(sample.at("AverageFPS").get<float>(), 60.0f, 0.5f);
        EXPECT_NEAR(sample.at("CurrentFPS").get<float>(), 60.0f, 0.5f);
        const std::string createdAt = sample.at("CreatedAt").get<std::string>();
        // The time pattern runs from year to second with fixed widths, so comparing the strings
        // compares the times. The empty string sorts before the first entry, and a repeated second
        // would fail here.
        EXPECT_GT(createdAt, previous);
        previous = createdAt;
    }
}

// A level's tracker on a UTC clock that follows the engine's own clock from
// a launch date, as `play` runs it: one sample a second of frames, whatever
// the host's clock did meanwhile; a pause in the level adds none.
TEST_F(PerformanceTrackingTest, ATenSecondLevelAtSixtyFramesGivesTenSamples) {
    // 240 paused steps are 4 s at sixty frames a second. Both rounds must meet the same bounds, so
    // samples taken during the pause would show as about four too many.
    for (const int awaySteps : {0, 240}) {
        SCOPED_TRACE(awaySteps);
        Restart();
        // The constructor's clock gives way to the one that follows the engine. Its start is cut
        // to a whole second, so the engine's own fractions of a second are also those of the UTC
        // clock.
        engine::UtcClock::Follow(engine->clock(),
                                 std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
        std::vector<std::size_t> samples;
        Trevic::ActionAnalyticsPerformance.Add(
            [&](const std::string&, const std::string& id, const TrevicRecords& data) {
                EXPECT_EQ(id, "Level1_FPS");
                samples.push_back(data.size());
            });
        auto& progression = Trevic::Instance().ANALYTICS_ProgressionEvents();
        // Half a second passes first, so the level does not start on the edge of a UTC second.
        Steps(30);
        progression.LevelStart(1);
        Steps(300);
        engine->SetPaused(true);
        Steps(awaySteps);
        engine->SetPaused(false);
        Steps(300);  // 10 s of frames in all
        progression.LevelComplete(1);
        // No step follows LevelComplete, so the hook must have run inside that call, and just once
        // with all the records together.
        ASSERT_EQ(samples.size(), 1u);
        // Without the pause the level runs from 0.5 s to 10.5 s and touches the eleven seconds 0
        // to 10, which is why eleven samples are still accepted.
        EXPECT_GE(samples[0], 9u);
        EXPECT_LE(samples[0], 11u);
    }
}

TEST_F(PerformanceTrackingTest, SamplesWithinOneUtcSecondMergeKeepingTheFirstValues) {
    auto* tracker = Factory::CreateTracker(Parent(), "b", TrackingType::Battery, SaveDataType::Manual, 1);
    // A manual tracker samples as it is created, so the battery is set only afterwards. The first
    // record then holds the unknown state and the next one the known state.
    engine::SystemInfo::SetBattery(0.5f, engine::BatteryStatus::Charging);
    tracker->SaveMetricsToDictionary();  // same second as the sample at creation
    EXPECT_EQ(tracker->sampleCount(), 1u);

    engine->virtualClock()->Advance(1.0);
    tracker->SaveMetricsToDictionary();
    const TrevicRecords data = tracker->GetTrackedData();
    ASSERT_EQ(data.size(), 2u);
    // The level is given in percent: 0.5 becomes 50, and by the same scale a raw -1 becomes -100.
    EXPECT_FLOAT_EQ(data[0].at("BatteryLevel").get<float>(), -100.0f);  // cannot tell: negative
    EXPECT_EQ(data[0].at("BatteryStatus"), "Unknown");
    EXPECT_FLOAT_EQ(data[1].at("BatteryLevel").get<float>(), 50.0f);
    EXPECT_EQ(data[1].at("BatteryStatus"), "Charging");
    EXPECT_EQ(data[1].at("CreatedAt"), "2026-12-30 07:00:01");
}

TEST_F(PerformanceTrackingTest, WithinOneUtcSecondTheFirstValueOfEachMetricStays) {
    auto* tracker = Factory::CreateTracker(Parent(), "m", TrackingType::Fps, SaveDataType::Manual, 1);
    Step();
    // One frame after creation the UTC second is still the same, so this save adds no record and
    // leaves the null and the zero of the first one in place, although a frame rate could now be
    // measured.
    tracker->SaveMetricsToDictionary();
    auto data = tracker->GetTrackedData();
    ASSERT_EQ(data.size(), 1u);
    // The sample at creation came before any frame: no average yet, rate 0.
    EXPECT_TRUE(data[0].at("AverageFPS").is_null());
    EXPECT_FLOAT_EQ(data[0].at("CurrentFPS").get<float>(), 0.0f);

    // With the step above, 61 frames have passed, about 1.017 s, which puts the next save in the
    // second after the one at creation.
    Steps(60);  // into the next second
    tracker->SaveMetricsToDictionary();
    data = tracker->GetTrackedData();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_NEAR(data[1].at("AverageFPS").get<float>(), 60.0f, 0.1f);
    EXPECT_NEAR(data[1].at("CurrentFPS").get<float>(), 60.0f, 0.1f);
}

TEST_F(PerformanceTrackingTest, GetTrackedDataOfATrackerWithoutSamplesOrOnDemandMetricsIsEmpty) {
    // A periodic tracker takes no sample when it is created, unlike a manual one, and no frame
    // runs here to bring it nearer to its interval of 5 s.
    auto* tracker = Factory::CreateTracker(Parent(), "p", TrackingType::System, SaveDataType::Periodic, 5);
    EXPECT_TRUE(tracker->GetTrackedData().empty());
}

TEST_F(PerformanceTrackingTest, ASystemTrackerReportsCollectionsAndMemory) {
    auto* tracker = Factory::CreateTracker(Parent(), "s", TrackingType::System, SaveDataType::Manual, 1);
    const auto data = tracker->GetTrackedData();
    // The single record needs no explicit save, as a manual tracker has one from the start.
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].at("GarbageCollectionCount"), 0);
    EXPECT_GT(data[0].at("AllocatedMemoryInBytes").get<std::int64_t>(), 0);
}

TEST_F(PerformanceTrackingTest, AtTimeScaleZeroPeriodicTrackersTakeNoSample) {
    engine::Time::SetTimeScale(0);
    auto* periodic = Factory::CreateTracker(Parent(), "p", TrackingType::Fps, SaveDataType::Periodic, 1);
    auto* manual = Factory::CreateTracker(Parent(), "m", TrackingType::Fps, SaveDataType::Manual, 1);
    // These are 3 s of real time but none of game time. The interval of the periodic tracker
    // counts game time, so it is never reached, while the UTC clock moves on.
    Steps(180);
    EXPECT_EQ(periodic->sampleCount(), 0u);
    engine->virtualClock()->Advance(1.0);
    manual->SaveMetricsToDictionary();
    const auto data = manual->GetTrackedData();
    // The UTC second has changed since creation, so the manual save makes a second record even
    // though game time stands still.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_FLOAT_EQ(data[1].at("CurrentFPS").get<float>(), 0.0f);
    EXPECT_FLOAT_EQ(data[1].at("AverageFPS").get<float>(), 0.0f);  // no game time yet: no rate
}

TEST_F(PerformanceTrackingTest, TheFactoryWarnsOnADuplicateAndAMissingTracker) {
    auto* first = Factory::CreateTracker(Parent(), "x", TrackingType::Fps, SaveDataType::Periodic, 1);
    auto* again = Factory::CreateTracker(Parent(), "x", TrackingType::Battery, SaveDataType::Manual, 3);
    // The id alone decides: the second call returns the tracker that exists and ignores its own
    // type, mode and interval.
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->type, TrackingType::Fps);
    // The warning names the existing object, whose name still carries the type it was created
    // with.
    EXPECT_EQ(log->Count(engine::LogType::Warning,
                         "Tracker with ID 'x' already exists. : Tracker_Fps_x (TrevicPerformanceTracker)"),
              1);
    Factory::DestroyTracker("y");
    EXPECT_EQ(log->Count(engine::LogType::Warning, "Tracker with ID 'y' does not exist."), 1);
    EXPECT_EQ(Factory::GetTracker("x"), first);

    // The reference turns false once the object is destroyed, which the raw pointer could not
    // show.
    const engine::Ref<TrevicPerformanceTracker> ref(first);
    Factory::DestroyTracker("x");
    // The id is free as soon as DestroyTracker returns. The object itself is looked at only after
    // a further frame, since destruction may wait until then.
    EXPECT_EQ(Factory::GetTracker("x"), nullptr);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(PerformanceTrackingTest, ATrackerDestroyedWithItsParentFreesItsId) {
    Factory::CreateTracker(Parent(), "x", TrackingType::Fps, SaveDataType::Periodic, 1);
    // The tracker's object is a child of the parent and goes with it. Its id has to leave the
    // registry on this path too, without a call to DestroyTracker, or a lookup would return a dead
    // pointer.
    engine::Destroy(Parent());
    Step();
    EXPECT_EQ(Factory::GetTracker("x"), nullptr);
}

TEST_F(PerformanceTrackingTest, TheFactoryChoosesMetricsByTypeAndMode) {
    struct Case {
        TrackingType type;
        SaveDataType mode;
        std::vector<std::string> keys;
        std::vector<std::string> kinds;  // f frame-based, p periodic, d on demand
        std::vector<float> intervals;
    };
    // The requested interval of 4 reaches only the periodic metrics. The frame-based one keeps 1,
    // and those read on demand keep their own values, 5 for the battery and 1 for the others.
    const std::vector<Case> cases{
        {TrackingType::Fps, SaveDataType::Periodic, {"AverageFPS", "CurrentFPS"}, {"f", "p"}, {1, 4}},
        {TrackingType::Fps, SaveDataType::Manual, {"AverageFPS", "CurrentFPS"}, {"f", "d"}, {1, 1}},
        {TrackingType::Battery,
         SaveDataType::Periodic,
         {"BatteryLevel", "BatteryStatus"},
         {"p", "p"},
         {4, 4}},
        {TrackingType::Battery, SaveDataType::Manual, {"BatteryLevel", "BatteryStatus"}, {"d", "d"}, {5, 5}},
        {TrackingType::System,
         SaveDataType::Periodic,
         {"GarbageCollectionCount", "AllocatedMemoryInBytes"},
         {"p", "p"},
         {4, 4}},
        {TrackingType::System,
         SaveDataType::Manual,
         {"GarbageCollectionCount", "AllocatedMemoryInBytes"},
         {"d", "d"},
         {1, 1}},
        {static_cast<TrackingType>(9), SaveDataType::Periodic, {}, {}, {}},
        {TrackingType::Fps, static_cast<SaveDataType>(9), {}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto metrics = Factory::GetMetrics(c.type, c.mode, 4);
        // The two cases with the value 9 are outside the enums and must give an empty list. The
        // assertion also protects the indexing below, as the expected lists are as long as the
        // keys.
        ASSERT_EQ(metrics.size(), c.keys.size());
        for (std::size_t i = 0; i < metrics.size(); ++i) {
            const auto& m = *metrics[i];
            EXPECT_EQ(m.Key(), c.keys[i]);
            // The frame-based flag is asked first, so a metric with both flags set would count as
            // frame-based.
            const std::string kind = m.useFrameBasedCalculation() ? "f"
                                     : m.usePeriodicCalculation() ? "p"
                                                                  : "d";
            EXPECT_EQ(kind, c.kinds[i]) << m.Key();
            EXPECT_FLOAT_EQ(m.updateInterval(), c.intervals[i]) << m.Key();
        }
    }
}

TEST_F(PerformanceTrackingTest, ScenewideMetricsCountObjectsAndVertices) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.resize(24);
    auto* a = engine::GameObject::Create("A");
    a->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* b = engine::GameObject::Create("B");
    b->AddComponent<engine::SkinnedMeshRenderer>()->sharedMesh = mesh;
    b->AddComponent<engine::MeshFilter>();  // no mesh: skipped
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    hidden->SetActive(false);

    VerticesCountMetric vertices(false, false, 1);
    // A and B contribute 24 vertices each, though they share one mesh. The filter without a mesh
    // adds nothing, and the inactive object is left out, or the sum would be 72.
    EXPECT_EQ(vertices.GetValue(), 48);
    SceneObjectCountMetric all(false, false, 1);
    ActiveObjectCountMetric active(false, false, 1);
    // The inactive object counts among all objects but not among the active ones.
    EXPECT_EQ(all.GetValue(), 3);
    EXPECT_EQ(active.GetValue(), 2);
    EXPECT_EQ(active.Key(), "ActiveObjectCount");

    a->AddComponent<engine::Rigidbody>();
    hidden->AddComponent<engine::Rigidbody>();
    PhysicsBodyCountMetric bodies(false, false, 1);
    // Of the two bodies only the one on the active object counts.
    EXPECT_EQ(bodies.GetValue(), 1);
    EXPECT_EQ(bodies.Key(), "PhysicsBodyCount");
}

TEST_F(PerformanceTrackingTest, MetricUpdateRulesByKind) {
    // The first flag makes a metric periodic and the second makes it frame-based. With neither
    // set, the value is worked out when it is asked for.
    AverageUpdateTimeMetric frameBased(false, true, 1);
    CurrentFPSMetric periodic(true, false, 0.5f);
    CPUUsageMetric onDemand(false, false, 1);
    GPUUsageMetric gpu(true, false, 1);
    for (int i = 0; i < 20; ++i) {
        Step(0.05);
        frameBased.Update(0.05f);
        periodic.Update(0.05f);
        onDemand.Update(0.05f);
        gpu.Update(0.05f);
        // After nine updates 0.45 s have gone by, short of the 0.5 s interval, so nothing is
        // cached yet. The tenth update reaches it.
        if (i == 8) {
            EXPECT_TRUE(periodic.CachedValue().is_null());
        }
    }
    EXPECT_NEAR(frameBased.CachedValue().get<float>(), 0.05f, 1e-6f);
    // One frame of 0.05 s is a rate of 1 / 0.05 = 20.
    EXPECT_NEAR(periodic.CachedValue().get<float>(), 20.0f, 1e-3f);
    // Updates leave an on-demand metric without a cached value; only GetValue produces one.
    EXPECT_TRUE(onDemand.CachedValue().is_null());
    EXPECT_TRUE(onDemand.CalculateOnGetValue());
    EXPECT_GE(onDemand.GetValue().get<float>(), 0.0f);
    // The GPU metric has nothing to report and stays null even after updates that add up to its
    // full interval.
    EXPECT_TRUE(gpu.GetValue().is_null());
}

TEST_F(PerformanceTrackingTest, OneImplementationServesBothNamespaces) {
    using Orv::TrevicSDK::Runtime::_Treviclytics::TrevicPerformanceTracker;
    using Orv::TrevicSDK::Runtime::_Treviclytics::TrevicPerformanceTrackerFactory;
    // The assignment compiles only if both namespaces name the same type, and the lookup below
    // finds the tracker only if both factories share one registry.
    TrevicPerformanceTracker* t = TrevicPerformanceTrackerFactory::CreateTracker(
        Parent(), "n", Orv::TrevicSDK::Runtime::_Treviclytics::TrackingType::Fps,
        Orv::TrevicSDK::Runtime::_Treviclytics::SaveDataType::Periodic, 1);
    EXPECT_EQ(Factory::GetTracker("n"), t);
}

TEST_F(PerformanceTrackingTest, APeriodicSampleIsTakenInTheFrameItsIntervalIsReachedExactly) {
    struct Case {
        double frame;
        int interval;
        int frames;  // frames per interval
    };
    // The frame count is the interval divided by the frame time, for example 3 / (1/30) = 90. Such
    // sums are rarely exact: ten times 0.1 added up in doubles stays just below 1, so a bare
    // comparison would sample one frame late.
    for (const Case c : {Case{1.0 / 60, 1, 60}, Case{0.1, 1, 10}, Case{0.02, 1, 50}, Case{0.1, 2, 20},
                         Case{1.0 / 30, 3, 90}, Case{0.2, 1, 5}}) {
        Restart();
        UseUtcClock();
        // The parent of the round before belonged to the engine that Restart replaced.
        parent = nullptr;
        auto* tracker =
            Factory::CreateTracker(Parent(), "t", TrackingType::Fps, SaveDataType::Periodic, c.interval);
        // One frame short of the interval there must be no sample; the single step after it must
        // bring one.
        Steps(c.frames - 1, c.frame);
        EXPECT_EQ(tracker->sampleCount(), 0u) << c.frame << " s frames, every " << c.interval << " s";
        Step(c.frame);
        EXPECT_EQ(tracker->sampleCount(), 1u) << c.frame << " s frames, every " << c.interval << " s";
        // The second interval is as long as the first, so what rounding left over from the first
        // must not shift the next sample by a frame.
        Steps(c.frames - 1, c.frame);
        EXPECT_EQ(tracker->sampleCount(), 1u) << c.frame << " s frames, every " << c.interval << " s";
        Step(c.frame);
        EXPECT_EQ(tracker->sampleCount(), 2u) << c.frame << " s frames, every " << c.interval << " s";
    }
}

}  // namespace
}  // namespace sdk_tests

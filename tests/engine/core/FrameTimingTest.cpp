// Frame timing: the fixed steps of a frame, the maximum delta, and waits and
// timed destroys whose end falls exactly on a frame; jobs chained after a
// finished job.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/engine/jobs/Jobs.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Journals its fixed updates (with the fixed time) and updates.
class StepRecorder : public engine::MonoBehaviour {
  public:
    std::vector<std::string> journal;
    void FixedUpdate() override {
        // Time is in seconds and the cast truncates, so the added half rounds to the nearest
        // millisecond: a fixed time stored as 0.0399999 gives 39.9999 + 0.5 = 40.4999, which is
        // journalled as 40 and not 39.
        journal.push_back("fixed " + std::to_string(static_cast<int>(engine::Time::time() * 1000 + 0.5)));
    }
    void Update() override { journal.push_back("update"); }
};

// Runs a routine given by the test and records the frame it ended in.
class Waiter : public engine::MonoBehaviour {
  public:
    // Stays -1 until the routine's body writes a frame number, so a negative value means "still
    // waiting".
    long endedAt = -1;
    // The body is stored before it is called. A coroutine lambda reads its captures from the
    // lambda object, not from the coroutine frame, so that object has to outlive each suspension;
    // calling the parameter directly would leave the resumed routine reading a dead capture.
    void Run(std::function<engine::Routine(Waiter&)> body) {
        bodies_.push_back(std::move(body));
        StartRoutine(bodies_.back()(*this));
    }

  private:
    // A list keeps its elements at fixed addresses as more are added. A vector could move the
    // functions when it grows, while suspended routines still refer to them.
    std::list<std::function<engine::Routine(Waiter&)>> bodies_;
};

class FrameTiming : public EngineTest {};

TEST_F(FrameTiming, AFrameOfThreeFixedStepsRunsThemInOrderBeforeItsUpdate) {
    // Set before Restart so that the restarted engine has this step from its first frame.
    settings.fixedDeltaTime = 0.02f;
    Restart();
    auto* r = engine::GameObject::Create("r")->AddComponent<StepRecorder>();
    std::vector<double> fixedTimes;
    // Runs once per fixed step, after that step's FixedUpdate calls, which is why "physics"
    // follows each "fixed" entry in the expected journal.
    engine->phase(engine::Engine::Phase::FixedStep).Add([&] {
        fixedTimes.push_back(engine->time().fixedTime);
        r->journal.push_back("physics");
    });
    Step(0.02);  // started: fixed updates from the next frame
    // Drops what the first frame recorded. That frame used up the step at 20 ms, so the 0.06 s
    // frame holds the three steps ending at 40, 60 and 80 ms.
    r->journal.clear();
    fixedTimes.clear();
    Step(0.06);
    // Fixed updates read the fixed time as Time::time, in milliseconds here.
    EXPECT_EQ(r->journal, (std::vector<std::string>{"fixed 40", "physics", "fixed 60", "physics", "fixed 80",
                                                    "physics", "update"}));
    // Asserted, not just expected, because the loop below indexes three elements.
    ASSERT_EQ(fixedTimes.size(), 3u);
    // Index 0 is the second step since the restart, hence i + 2: 0.04, 0.06, 0.08. The tolerance
    // covers 0.02f not being exactly 0.02.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fixedTimes[i], 0.02 * (i + 2), 1e-6) << i;
    EXPECT_FALSE(engine->time().inFixedStep);
}

TEST_F(FrameTiming, AFrameLongerThanTheMaximumDeltaIsClampedForDeltaTimeAndFixedSteps) {
    struct Case {
        double frame;
        float expectedDelta;
        int fixedSteps;
    };
    // With a maximum of 0.1 s, 0.05 s passes unchanged and holds two steps with 0.01 s left over;
    // 0.1 s is the limit itself and holds five; 0.25 s and 3 s are both cut to 0.1 s and so also
    // give five.
    for (const Case c : {Case{0.05, 0.05f, 2}, Case{0.1, 0.1f, 5}, Case{0.25, 0.1f, 5}, Case{3.0, 0.1f, 5}}) {
        settings.fixedDeltaTime = 0.02f;
        settings.maximumDeltaTime = 0.1f;
        Restart();
        int fixed = 0;
        engine->phase(engine::Engine::Phase::FixedStep).Add([&] { ++fixed; });
        Step(c.frame);
        EXPECT_FLOAT_EQ(engine->time().deltaTime, c.expectedDelta) << c.frame;
        // This is the first frame after Restart, so the total time equals that one clamped delta.
        EXPECT_NEAR(engine->time().time, c.expectedDelta, 1e-6) << c.frame;
        EXPECT_EQ(fixed, c.fixedSteps) << c.frame;
        // Unscaled time is the real time that passed.
        EXPECT_FLOAT_EQ(engine->time().unscaledDeltaTime, static_cast<float>(c.frame)) << c.frame;
        // The next short frame is not owed the clamped-off time.
        fixed = 0;
        // After the 3 s frame, 2.9 s were cut off; carried over, they would add 145 steps here.
        // The 0.05 s case does carry its 0.01 s remainder, but 0.01 + 0.02 still holds one whole
        // step.
        Step(0.02);
        EXPECT_EQ(fixed, 1) << c.frame;
    }
}

TEST_F(FrameTiming, WaitsEndingExactlyOnAFrameResumeInThatFrame) {
    struct Case {
        const char* name;
        double frame;
        std::function<engine::Routine(Waiter&)> body;
        // Counted from the frame in which Run is called, so 1 means the next frame.
        long framesLater;
    };
    // Builds a body for one wait length. The frame number is read after the co_await, so it is the
    // frame in which the routine resumed.
    auto seconds = [](float s) {
        return [s](Waiter& w) -> engine::Routine {
            co_await engine::WaitForSeconds{s};
            w.endedAt = engine::Time::frameCount();
        };
    };
    auto realtime = [](float s) {
        return [s](Waiter& w) -> engine::Routine {
            co_await engine::WaitForSecondsRealtime{s};
            w.endedAt = engine::Time::frameCount();
        };
    };
    // Zero and negative waits still take one frame. The others are whole numbers of frames whose
    // binary values do not match exactly: 0.3f is about 0.300000012, slightly more than three
    // frames of 0.1, so a strict comparison with the summed frames would resume one frame late.
    const std::vector<Case> cases = {
        {"zero seconds", 0.1, seconds(0), 1},
        {"negative seconds", 0.1, seconds(-1), 1},
        {"zero realtime seconds", 0.1, realtime(0), 1},
        {"0.1 s in frames of 0.1 s", 0.1, seconds(0.1f), 1},
        {"0.3 s in frames of 0.1 s", 0.1, seconds(0.3f), 3},
        {"0.7 s in frames of 0.1 s", 0.1, seconds(0.7f), 7},
        {"0.5 s in frames of 1/60 s", 1.0 / 60, seconds(0.5f), 30},
        {"1 s in frames of 0.02 s", 0.02, seconds(1), 50},
        {"0.3 realtime s in frames of 0.1 s", 0.1, realtime(0.3f), 3},
        {"0.5 realtime s in frames of 1/60 s", 1.0 / 60, realtime(0.5f), 30},
    };
    for (const Case& c : cases) {
        Restart();
        auto* w = engine::GameObject::Create("w")->AddComponent<Waiter>();
        Step(c.frame);
        // Read before Run, with no step in between, so the difference below is the number of
        // frames waited.
        const long start = frame();
        w->Run(c.body);
        // The longest case needs 50 frames. The cap of 200 turns a routine that does not resume
        // into a failed expectation, since endedAt stays -1, instead of an endless loop.
        for (int i = 0; i < 200 && w->endedAt < 0; ++i) Step(c.frame);
        EXPECT_EQ(w->endedAt - start, c.framesLater) << c.name;
    }
}

TEST_F(FrameTiming, ATimedDestroyEndingExactlyOnAFrameDestroysInThatFrame) {
    struct Case {
        float delay;
        double frame;
        long frames;
    };
    for (const Case c : {Case{0.1f, 0.1, 1}, Case{0.3f, 0.1, 3}, Case{0.7f, 0.1, 7}, Case{0.5f, 1.0 / 60, 30},
                         Case{1.0f, 0.02, 50}, Case{0.6f, 0.2, 3}}) {
        Restart();
        Step(c.frame);
        // The Ref turns false once its object is destroyed, which a raw pointer could not show.
        engine::Ref<engine::GameObject> g = engine::GameObject::Create("g");
        engine::Destroy(g.get(), c.delay);
        // Stops one frame short of the end, where the object must still exist. For a delay of 30
        // frames this runs 29; for a delay of one frame it runs none, and the object is checked
        // right after Destroy.
        Steps(static_cast<int>(c.frames) - 1, c.frame);
        EXPECT_TRUE(g) << c.delay << " s in frames of " << c.frame;
        Step(c.frame);
        EXPECT_FALSE(g) << c.delay << " s in frames of " << c.frame;
    }
}

// ---------------------------------------------------------------- jobs

class ChainedJobs : public EngineTest, public ::testing::WithParamInterface<bool> {
  protected:
    // The mode is a static switch shared by the whole process, so the destructor sets it back to
    // false for the tests that follow.
    ChainedJobs() { engine::Jobs::SetSynchronous(GetParam()); }
    ~ChainedJobs() override { engine::Jobs::SetSynchronous(false); }
};

// Runs the chained test once per mode; false is the mode with workers.
INSTANTIATE_TEST_SUITE_P(Modes, ChainedJobs, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Synchronous" : "Workers"; });

TEST_P(ChainedJobs, AJobScheduledAfterACompletedJobRunsBeforeItsCompleteReturns) {
    // Atomic because in worker mode a job may increment a counter on another thread. The jobs
    // capture these locals by reference, so each handle is completed before the test returns.
    std::atomic<int> first{0}, second{0}, third{0};
    engine::JobHandle a = engine::Jobs::Schedule([&] { ++first; });
    // Completed before anything depends on it: b must start even though its dependency finished
    // before b was scheduled.
    a.Complete();
    ASSERT_EQ(first, 1);
    engine::JobHandle b = engine::Jobs::Schedule([&] { ++second; }, a);
    b.Complete();
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(b.IsCompleted());
    // Chained on the completed chain again, and on a combination holding it.
    engine::JobHandle c =
        engine::Jobs::Schedule([&] { ++third; }, engine::JobHandle::CombineDependencies({a, b}));
    c.Complete();
    EXPECT_EQ(third, 1);
    // One call per index adds four to third, taking it from 1 to 5.
    engine::JobHandle d = engine::Jobs::ScheduleParallelFor(
        4, 1, [&](int) { ++third; }, b);
    d.Complete();
    EXPECT_EQ(third, 5);
    // Depending on a finished job must not run it again.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace

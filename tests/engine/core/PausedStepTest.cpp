// While the application is paused (in the background) a step runs no frame:
// real time moves on, injected input and the application's events apply, and
// the game stands still until it comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Keyboard.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/input/Touchscreen.h"
#include "platform/engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;

// Counts every hook and routine resume it gets.
struct Counter : engine::MonoBehaviour {
    // Plain tallies, reset only by making a new Counter. The tests compare them with a copy taken
    // earlier, so what matters is the difference between two moments.
    int starts = 0, updates = 0, lates = 0, fixeds = 0, nextFrames = 0, endOfFrames = 0;
    int pauses = 0, resumes = 0, focusLosses = 0;
    // Stays at -1 until the wait ends, so a negative value means it is still pending. The loop
    // that steps until the wait is over relies on this.
    double timedResumeAt = -1;  // real time at which the 2 s game-time wait ended
    void Start() override {
        ++starts;
        // The three routines begin in Start, not when the component is added, so the two-second
        // wait is counted from the first frame and not from time zero.
        StartRoutine(EveryFrame());
        StartRoutine(EveryEndOfFrame());
        StartRoutine(AfterTwoSeconds());
    }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
    void FixedUpdate() override { ++fixeds; }
    // The conditional picks one of the two counters as an lvalue and the increment applies to that
    // one, so a single call never changes both.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    // Adds 1 when focus is lost and 0 when it is gained, so only losses are counted.
    void OnApplicationFocus(bool focused) override { focusLosses += !focused; }

  private:
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            ++nextFrames;
        }
    }
    engine::Routine EveryEndOfFrame() {
        for (;;) {
            co_await engine::WaitForEndOfFrame{};
            ++endOfFrames;
        }
    }
    engine::Routine AfterTwoSeconds() {
        co_await engine::WaitForSeconds{2};
        // Reads real time although the wait runs on game time. The gap between the two clocks is
        // what shows how long the game stood still.
        timedResumeAt = Engine::Current().realtimeSinceStartup();
    }
};

// Everything a frame moves, in one value to compare.
struct Snapshot {
    // The input phase count, real time and the pause and focus counters are left out on purpose:
    // they do change during a paused step and would break the comparison.
    int starts, updates, lates, fixeds, nextFrames, endOfFrames;
    int pointer, fixedPhase, web, tweens;
    long frame;
    double time, unscaledTime, fixedTime;
    engine::Vector3 body;
    // Compares the doubles and the body's position exactly, with no tolerance, so even a tiny
    // advance of a clock or of the body makes two snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

// Sets up one thing for each kind of work a frame does: a Counter for hooks and routines, a moving
// body for physics and a callback in each of five phases. Now() gathers the results, and the tests
// compare a snapshot from before the background time with a later one.
class PausedStepTest : public testing_support::EngineTest {
  protected:
    PausedStepTest() {
        settings.fixedDeltaTime = 0.02f;
        // Restart makes a new engine, so it comes after the settings change and before any object
        // or phase callback is created. Anything added earlier would belong to the engine being
        // replaced.
        Restart();
        counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        body = ball->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        // One unit per second along x with no gravity means the body's x equals the fixed time
        // simulated so far, which a later test uses as its check.
        body->SetVelocity({1, 0, 0});
        engine->phase(Engine::Phase::Input).Add([this] { ++input; });
        engine->phase(Engine::Phase::Pointer).Add([this] { ++pointer; });
        engine->phase(Engine::Phase::FixedStep).Add([this] { ++fixedPhase; });
        engine->phase(Engine::Phase::Web).Add([this] { ++web; });
        engine->phase(Engine::Phase::Tweens).Add([this] { ++tweens; });
    }
    engine::Touchscreen& screen() { return engine->service<engine::Touchscreen>(); }
    // Copies the current values, so a snapshot kept by a test does not follow later steps.
    Snapshot Now() const {
        const auto& t = engine->time();
        return Snapshot{counter->starts, counter->updates,    counter->lates,
                        counter->fixeds, counter->nextFrames, counter->endOfFrames,
                        pointer,         fixedPhase,          web,
                        tweens,          t.frameCount,        t.time,
                        t.unscaledTime,  t.fixedTime,         body->position()};
    }

    Counter* counter = nullptr;
    engine::Rigidbody* body = nullptr;
    int input = 0, pointer = 0, fixedPhase = 0, web = 0, tweens = 0;
};

TEST_F(PausedStepTest, APausedStepRunsOnlyTheInputPhaseAndRealTimeMovesOn) {
    Steps(30);  // 0.5 s
    screen().Pause(true);
    Step();  // the pause lands in this frame's input phase; the frame finishes
    EXPECT_TRUE(engine->app().paused);
    EXPECT_EQ(counter->pauses, 1);
    EXPECT_EQ(frame(), 31);
    const Snapshot before = Now();
    const double real = engine->realtimeSinceStartup();
    // Input is tracked apart from the snapshot because it is the one phase expected to go on: 240
    // paused steps must add exactly 240.
    const int inputs = input;

    Steps(240);  // 4 s in the background
    EXPECT_EQ(Now(), before) << "no frame, hook, routine, fixed step or phase but input";
    EXPECT_EQ(input, inputs + 240);
    // 240 steps of 1/60 s make the 4 s, so real time advances by the full length of each paused
    // step.
    EXPECT_NEAR(engine->realtimeSinceStartup() - real, 4.0, 1e-9);
    EXPECT_EQ(engine->time().unscaledTime, before.unscaledTime) << "game time stands still";
}

TEST_F(PausedStepTest, AfterTheResumeEverythingGoesOnFromWhereItStopped) {
    Steps(60);  // 1 s: the 2 s wait is half way
    const Snapshot running = Now();
    screen().Pause(true);
    Step();
    Steps(240);
    screen().Pause(false);
    Step();  // the resume lands in a paused step: no frame yet
    EXPECT_FALSE(engine->app().paused);
    EXPECT_EQ(counter->resumes, 1);
    // Of the 242 steps since the snapshot only the one in which the pause landed was a frame: 60
    // becomes 61. The 240 background steps and the resuming step add none.
    EXPECT_EQ(frame(), running.frame + 1);

    Step();  // the first frame back: one step's delta, not the time away
    EXPECT_EQ(frame(), running.frame + 2);
    EXPECT_FLOAT_EQ(engine->time().deltaTime, 1.0f / 60);
    EXPECT_FLOAT_EQ(engine->time().unscaledDeltaTime, 1.0f / 60);
    // The 2/60 s are the frame that took the pause and the first frame back. The time in between,
    // a little over 4 s, must not show up here.
    EXPECT_NEAR(engine->time().unscaledTime, running.unscaledTime + 2.0 / 60, 1e-9);
    EXPECT_EQ(counter->updates, running.updates + 2);
    EXPECT_EQ(counter->nextFrames, running.nextFrames + 2);
    // With a speed of 1, x and fixed time are the same number. A catch-up of missed physics steps
    // that moved the body without the clock, or the reverse, would separate them.
    EXPECT_NEAR(body->position().x, engine->time().fixedTime, 1e-4) << "the body moved only in frames";

    // The wait of 2 s of game time ends 2 s of frames after it began.
    while (counter->timedResumeAt < 0 && frame() < 600) Step();
    // The sum is 2 s of game time, 4 s for the 240 paused steps, 1/60 s for the step that took the
    // resume and 1/60 s because the wait began in the first frame. That is about 6.033 s, give or
    // take one frame.
    EXPECT_NEAR(counter->timedResumeAt, 2.0 + 4.0 + 1.0 / 60 + 1.0 / 60, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(engine->time().time, 2.0, 2.0 / 60);
}

TEST_F(PausedStepTest, InputAndApplicationEventsApplyWhileTheGameStandsStill) {
    screen().EnableTracking();
    Steps(10);
    screen().Pause(true);
    Step();
    const Snapshot before = Now();
    // The touch, the focus change and the key are only queued here. The single paused step that
    // follows has to apply all three.
    screen().Down(3, {100, 200});
    screen().Focus(false);
    screen().Inject({engine::TouchInput::Kind::Key, 0, {}, true, engine::KeyCode::Space});
    Step();
    const auto fingers = screen().activeFingers();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(fingers[0].index(), 3);
    EXPECT_FALSE(engine->app().focused);
    EXPECT_EQ(counter->focusLosses, 1);
    EXPECT_TRUE(engine->service<engine::Keyboard>().IsHeld(engine::KeyCode::Space));
    EXPECT_EQ(Now(), before) << "the pointer phase waits for the first frame back";

    screen().Pause(false);
    // The first of the two steps is still paused and only takes the resume, the second is a frame.
    // That is why the pointer phase runs once and not twice.
    Steps(2);
    EXPECT_EQ(pointer, before.pointer + 1);
    // The finger went down in an earlier, paused step, so by the first frame back it is an unmoved
    // touch and no longer a new one.
    EXPECT_EQ(screen().TouchOf(fingers[0]).phase, engine::TouchPhase::Stationary);
}

TEST_F(PausedStepTest, NoSceneSwitchStartOrDestroyHappensInTheBackground) {
    int built = 0;
    AddScene(1, "Next", [&] { ++built; });
    Step();
    screen().Pause(true);
    Step();
    // Requested only after the step that took the pause, so the load, the new component and the
    // destroy below are all asked for while the game already stands still.
    auto op = engine->LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    auto* late = engine::GameObject::Create("Late")->AddComponent<Counter>();
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    // The Ref is taken while the object is alive and turns false once it is destroyed, so it can
    // be tested afterwards where the raw pointer could not.
    const engine::Ref<engine::GameObject> doomedRef(doomed);
    engine::Destroy(doomed);
    Steps(120);
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(op->progress, 0);
    EXPECT_EQ(late->starts, 0);
    EXPECT_TRUE(doomedRef) << "deferred destroys wait for a frame";

    screen().Pause(false);
    // One step takes the resume and the next is the frame that carries out the waiting destroy.
    Steps(2);
    EXPECT_FALSE(doomedRef);
    // The number of frames a load needs is not fixed here, so the loop steps until it is done,
    // with 60 as the limit.
    for (int i = 0; i < 60 && !op->isDone; ++i) Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(built, 1);
}

TEST_F(PausedStepTest, ATouchScriptsPauseLinesAreTimedByRealTime) {
    // If the lines were timed by game time, the clock would stop at 1 s and "pause off" at 5 s
    // would never come due.
    const auto script = engine::TouchScript::Parse("at 1s pause on\nat 5s pause off\nat 5.5s focus off\n");
    ASSERT_TRUE(script.ok()) << testing::PrintToString(script.ErrorLines());
    script.ScheduleOn(screen());
    Steps(360);  // 6 s of steps
    EXPECT_FALSE(engine->app().paused);
    EXPECT_FALSE(engine->app().focused) << "a line due after the pause lands on its real time";
    EXPECT_EQ(counter->pauses, 1);
    EXPECT_EQ(counter->resumes, 1);
    EXPECT_NEAR(engine->realtimeSinceStartup(), 6.0, 1e-9);
    // Frames up to 1 s (the pause lands in that one) and from 5 s on.
    EXPECT_EQ(frame(), 360 - 240);
    // The 120 frames that ran, 60 before the pause and 60 after it, make 2 s, while real time
    // reached 6 s.
    EXPECT_NEAR(engine->time().unscaledTime, 2.0, 1e-6);
    EXPECT_NEAR(engine->time().time, 2.0, 1e-6);
}

}  // namespace

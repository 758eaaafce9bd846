// `pause on|off` in a touch script sends the application to the background
// and back; real time keeps running meanwhile.
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// Uses the fixture unchanged; the tests take its running engine and step it by frames.
class PauseScriptTest : public testing_support::EngineTest {};

// Stores the time with each callback, so one vector shows the order, the number and the moment of
// the pauses.
struct PauseRecorder : engine::MonoBehaviour {
    std::vector<std::pair<bool, double>> calls;  // (paused, real time)
    void OnApplicationPause(bool paused) override {
        // Reads the clock inside the callback: a time taken after Steps returns would be that of
        // the last frame.
        calls.emplace_back(paused, engine::Engine::Current().realtimeSinceStartup());
    }
};

TEST_F(PauseScriptTest, PauseLinesReachBehavioursAtTheirTimes) {
    const auto script = engine::TouchScript::Parse("at 0.5s pause on\nat 2s pause off\n");
    ASSERT_TRUE(script.ok()) << testing::PrintToString(script.ErrorLines());
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].input.kind, engine::TouchInput::Kind::Pause);
    auto* recorder = engine::GameObject::Create("R")->AddComponent<PauseRecorder>();
    script.ScheduleOn(engine->service<engine::Touchscreen>());
    // 180 frames of 1/60 s make 3 s, past both lines of the script.
    Steps(180);
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_TRUE(recorder->calls[0].first);
    EXPECT_FALSE(recorder->calls[1].first);
    // Scripted input lands on a frame, so it can be up to one frame off; the 1e-9 absorbs rounding
    // in the summed frame times.
    EXPECT_NEAR(recorder->calls[0].second, 0.5, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(recorder->calls[1].second, 2.0, 1.0 / 60 + 1e-9);
    EXPECT_FALSE(engine->app().paused);
}

TEST_F(PauseScriptTest, PauseWantsOnOrOff) {
    const auto script = engine::TouchScript::Parse("at 1s pause maybe\n");
    ASSERT_EQ(script.errors().size(), 1u);
    EXPECT_EQ(script.ErrorLines()[0], "line 1: pause wants on or off");
}

TEST_F(PauseScriptTest, RealTimeRunsOnDuringAPauseWithoutFrames) {
    auto* recorder = engine::GameObject::Create("R")->AddComponent<PauseRecorder>();
    engine->SetPaused(true);
    // No Step runs here, so both callbacks must come from SetPaused itself, and their times differ
    // by exactly the 1800.5 s advanced.
    engine->virtualClock()->Advance(1800.5);
    engine->SetPaused(false);
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_DOUBLE_EQ(recorder->calls[1].second - recorder->calls[0].second, 1800.5);
    engine->SetPaused(false);  // no change: no second call
    EXPECT_EQ(recorder->calls.size(), 2u);
}

}  // namespace

/*
 * Checks how touch scripts and screen sizes given as options reach the joystick. The option tests
 * stop at the parse result, while the run tests hand the parsed options to play::Run and read the
 * joystick field of its summary. The last test skips the program: it schedules the same drag on
 * the engine's touchscreen and works out the expected deflection for each frame on its own. The
 * tests that run play or read script files get a temporary data folder and reset the engine's
 * statics when they end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/input/JoystickManager.h"
#include "apps/play/Runner.h"
#include "content/Game.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/content/ContentRuns.h"
#include "tests/support/EngineFixture.h"

namespace {

const std::string kDragUp = std::string(OVREL_CONTENT_DATA_DIR) + "/touch/drag-up.touch";

using content_runs::SummaryOf;

content_runs::ParsedArgs Parse(std::vector<std::string> args) {
    return content_runs::ParseArgs(std::move(args));
}

class PlayTouchTest : public ::testing::Test {
  protected:
    testing_support::TempDir data;
    // GoogleTest calls this even after a failed ASSERT, so static state left by one run does not
    // reach the next test.
    void TearDown() override { engine::ResetStatics(); }
};

TEST_F(PlayTouchTest, ScriptedDragUpEndsAtFullUpwardDeflectionWithoutWarnings) {
    const auto parsed = Parse({"--seconds", "8", "--touch", kDragUp, "--data-dir", data.path().string()});
    ASSERT_TRUE(parsed.options) << parsed.err;
    std::ostringstream out;
    ASSERT_EQ(play::Run(*parsed.options, out), 0);
    const std::string output = out.str();
    // The base scene's curve reads 1 at full deflection.
    EXPECT_NE(SummaryOf(output).find(" joystick=0,1"), std::string::npos) << output;
    EXPECT_EQ(output.find("warning:"), std::string::npos) << output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
}

TEST_F(PlayTouchTest, SummaryReportsAnIdleJoystickWithoutTouches) {
    const auto parsed = Parse({"--seconds", "3", "--data-dir", data.path().string()});
    ASSERT_TRUE(parsed.options);
    std::ostringstream out;
    play::Run(*parsed.options, out);
    EXPECT_NE(SummaryOf(out.str()).find(" joystick=0,0"), std::string::npos) << out.str();
}

class PlayScreenOptionTest : public ::testing::TestWithParam<const char*> {};

// A bad size has to leave the options empty, set exit code 2 and give an error that names the
// option and shows the usage text.
TEST_P(PlayScreenOptionTest, ZeroNegativeOrMalformedSizeIsABadOption) {
    const auto parsed = Parse({"--screen", GetParam()});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.code, 2);
    EXPECT_NE(parsed.err.find("--screen"), std::string::npos);
    EXPECT_NE(parsed.err.find("Usage"), std::string::npos) << parsed.err;
}

// Each value breaks the form in its own way: "0x2340" has width 0 although it also looks like a
// hexadecimal number, "1080" lacks the separator, and "1080x2340x3" has text left over after a
// valid size.
INSTANTIATE_TEST_SUITE_P(Values, PlayScreenOptionTest,
                         ::testing::Values("0x2340", "1080x0", "-1080x2340", "1080x-5", "1080", "x", "axb",
                                           "1080x2340x3", ""));

TEST(PlayOptionsTest, ScreenSizeIsTaken) {
    const auto parsed = Parse({"--screen", "720x1600"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->screenWidth, 720);
    EXPECT_EQ(parsed.options->screenHeight, 1600);
    const auto defaults = Parse({});
    EXPECT_EQ(defaults.options->screenWidth, 1080);
    EXPECT_EQ(defaults.options->screenHeight, 2340);
}

TEST_F(PlayTouchTest, MalformedTouchScriptIsReportedByLineAndNothingRuns) {
    const auto file = data.path() / "bad.touch";
    std::ofstream(file) << "# ok\nat 1s down 0 10 10\nat 2s wiggle 0\nat 3s up 5\n";
    const auto parsed = Parse({"--touch", file.string()});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.code, 2);
    EXPECT_NE(parsed.err.find("line 3: unknown event 'wiggle'"), std::string::npos) << parsed.err;
    EXPECT_NE(parsed.err.find("line 4: "), std::string::npos) << parsed.err;
}

TEST_F(PlayTouchTest, MissingTouchScriptIsABadOption) {
    const auto parsed = Parse({"--touch", (data.path() / "none.touch").string()});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.code, 2);
    EXPECT_NE(parsed.err.find("cannot read the touch script"), std::string::npos);
}

// The same script driven through the engine: screenDelta frame by frame,
// against the deflection worked out from the script's finger positions.
class DragUpFramesTest : public testing_support::EngineTest {};

TEST_F(DragUpFramesTest, ScreenDeltaFollowsTheScriptFrameByFrame) {
    std::ifstream in(kDragUp);
    const auto script = engine::TouchScript::Parse(in);
    ASSERT_TRUE(script.ok());
    content::RegisterGame(*engine);
    // Scheduled before the first Step, so the script's times and frame * dt below count from the
    // same zero.
    script.ScheduleOn(engine->service<engine::Touchscreen>());
    engine->LoadScene(content::kBootstrapScene);

    const double dt = 1.0 / 60.0;
    const float width = static_cast<float>(settings.screenWidth);
    const auto& events = script.events();
    // downFrame is taken from the first event, so that event has to be the touch going down.
    ASSERT_EQ(events.front().input.kind, engine::TouchInput::Kind::Down);
    // The finger's position in the frame at `time`.
    auto fingerAt = [&](double time) {
        // The last event not later than `time` wins, which relies on the events being in time
        // order. The 1e-6 keeps an event whose frame time rounds to just below it.
        engine::Vector2 p;
        for (const auto& e : events)
            if (e.at <= time + 1e-6) p = e.input.position;
        return p;
    };
    // Rounded, not truncated, because the division can land just under a whole number: an event at
    // 1 s belongs to frame 60.
    const long downFrame = std::lround(events.front().at / dt);
    engine::Vector2 initial;
    for (long frame = 1; frame <= 480; ++frame) {
        Step(dt);
        ASSERT_EQ(this->frame(), frame);
        const auto* joystick = ovrel::JoystickManager::instance.get();
        // Until the finger comes down the joystick may not exist yet; if it does, it must read
        // zero.
        if (frame < downFrame) {
            if (joystick) {
                EXPECT_EQ(joystick->screenDelta, engine::Vector2{}) << frame;
            }
            continue;
        }
        ASSERT_TRUE(joystick);
        ASSERT_TRUE(joystick->isActive) << "the level runs before the finger comes down";
        // Both axes are divided by the width, so a distance counts the same in either direction.
        const engine::Vector2 finger = fingerAt(static_cast<double>(frame) * dt) / width;
        // The drag's origin is the finger's position one frame after the touch, so the expected
        // deflection is still zero in both downFrame and downFrame + 1.
        if (frame == downFrame + 1) initial = finger;  // first continue
        engine::Vector2 expected;
        if (frame > downFrame + 1) {
            const engine::Vector2 delta = finger - initial;
            const float m = delta.magnitude();
            // A finger resting on the origin has length 0; skipping it avoids a division by zero
            // and leaves the expected value at zero.
            if (m > 0) {
                // Lengths beyond stickRange count as full deflection. The curve shapes the length
                // only, and delta / m keeps the direction.
                const float normalised = std::min(m, joystick->stickRange) / joystick->stickRange;
                expected = delta / m * joystick->inputCurve.Evaluate(normalised);
            }
        }
        EXPECT_NEAR(joystick->screenDelta.x, expected.x, 1e-5) << "frame " << frame;
        EXPECT_NEAR(joystick->screenDelta.y, expected.y, 1e-5) << "frame " << frame;
    }
    const auto* joystick = ovrel::JoystickManager::instance.get();
    EXPECT_FLOAT_EQ(joystick->screenDelta.y, joystick->inputCurve.Evaluate(1));
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
}

}  // namespace

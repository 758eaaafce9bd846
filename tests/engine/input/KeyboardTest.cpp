// The held-key query and the touch script's key lines.
#include <gtest/gtest.h>

#include "platform/engine/input/Keyboard.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/EngineFixture.h"

namespace {

using KeyboardTest = testing_support::EngineTest;

TEST_F(KeyboardTest, KeysAreUpUntilHeld) {
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
    engine::Keyboard::current().SetHeld(engine::KeyCode::Space, true);
    // The change is visible at once, with no step needed between setting and reading.
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Space));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Return));
    engine::Keyboard::current().SetHeld(engine::KeyCode::Space, false);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
    // Left held on purpose, so that the restart has something to clear.
    engine::Keyboard::current().SetHeld(engine::KeyCode::Space, true);
    Restart();  // a new engine starts with every key up
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
}

// Needs no engine, hence a plain TEST. The lookup is case-sensitive, and an unknown or empty name
// gives an empty optional.
TEST(KeyNames, LowerCaseNamesOnly) {
    EXPECT_EQ(engine::KeyCodeFromName("space"), engine::KeyCode::Space);
    EXPECT_EQ(engine::KeyCodeFromName("backspace"), engine::KeyCode::Backspace);
    EXPECT_FALSE(engine::KeyCodeFromName("Space").has_value());
    EXPECT_FALSE(engine::KeyCodeFromName("").has_value());
}

TEST_F(KeyboardTest, TouchScriptHoldsAndReleasesAKeyOnTime) {
    const auto script = engine::TouchScript::Parse("at 0.5s key space down\nat 1s key space up\n");
    ASSERT_TRUE(script.ok());
    script.ScheduleOn(engine::Touchscreen::current());
    // Despite the name, each entry records a violation in its stretch of time: before the press,
    // during the hold and after the release. All three must stay false.
    bool heldAt[3] = {};
    // 90 steps of 1/60 s are 1.5 s, half a second past the release.
    for (int i = 0; i < 90; ++i) {
        Step();
        const double t = engine::Time::unscaledTime();
        const bool held = engine::Input::GetKey(engine::KeyCode::Space);
        // The margins of 0.01 s leave out only the frames at 0.5 s and 1 s, where rounding could
        // go either way. The neighbours, such as 0.483 s and 0.517 s, are still checked.
        if (t < 0.49) heldAt[0] |= held;
        if (t > 0.51 && t < 0.99) heldAt[1] |= !held;
        if (t > 1.01) heldAt[2] |= held;
    }
    EXPECT_FALSE(heldAt[0]) << "held before its time";
    EXPECT_FALSE(heldAt[1]) << "released while it should be held";
    EXPECT_FALSE(heldAt[2]) << "still held after the release";
}

TEST(KeyScriptLines, BadKeyLinesAreReportedWithTheirLineNumber) {
    // The cases are a capitalised key name, a missing state, an unknown state and a missing key.
    for (const char* line :
         {"at 1s key Space down", "at 1s key space", "at 1s key space hold", "at 1s key"}) {
        const auto script = engine::TouchScript::Parse(std::string("# keys\n") + line);
        ASSERT_FALSE(script.ok()) << line;
        EXPECT_EQ(script.errors().front().line, 2) << line;
        EXPECT_TRUE(script.events().empty());
    }
}

}  // namespace

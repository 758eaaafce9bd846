/*
 * Feeds small scripts to TouchScript::Parse and checks the events or errors it returns. Each
 * script line becomes one timed event, after comments and blank lines are dropped, and the events
 * come out sorted by time. Errors carry the number of their line in the text, and a single one
 * leaves the event list empty, so a script runs whole or not at all. Whether a finger is down is
 * checked along the timeline, so a line can be wrong because of what an earlier event did.
 */
#include "platform/engine/input/TouchScript.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchInput;
using engine::TouchScript;

TEST(TouchScriptTest, ReadsEveryKindOfEvent) {
    const auto script = TouchScript::Parse(
        "# a comment line\n"
        "\n"
        "at 0.5s down 0 10 20.5   # trailing comment\n"
        "at 1s move 0 30 40\n"
        "at 1.5s up 0\n"
        "at 2s down 1 5 5\n"
        "at 2.5s cancel 1\n"
        "at 3s focus off\n"
        "\tat   3.5s   focus on\n");
    ASSERT_TRUE(script.ok()) << testing::PrintToString(script.ErrorLines());
    const auto& e = script.events();
    ASSERT_EQ(e.size(), 7u);
    EXPECT_DOUBLE_EQ(e[0].at, 0.5);
    EXPECT_EQ(e[0].input.kind, TouchInput::Kind::Down);
    // Both numbers have an exact float form, so plain equality works here.
    EXPECT_EQ(e[0].input.position, (engine::Vector2{10, 20.5f}));
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].input.kind, TouchInput::Kind::Move);
    EXPECT_EQ(e[2].input.kind, TouchInput::Kind::Up);
    EXPECT_EQ(e[3].input.finger, 1);
    EXPECT_EQ(e[4].input.kind, TouchInput::Kind::Cancel);
    EXPECT_EQ(e[5].input.kind, TouchInput::Kind::Focus);
    EXPECT_FALSE(e[5].input.on);
    EXPECT_TRUE(e[6].input.on);
}

TEST(TouchScriptTest, SortsByTimeKeepingTheOrderOfEqualTimes) {
    const auto script = TouchScript::Parse(
        "at 2s up 0\n"
        "at 1s down 0 1 1\n"
        "at 2s down 0 5 5\n");
    ASSERT_TRUE(script.ok()) << testing::PrintToString(script.ErrorLines());
    ASSERT_EQ(script.events().size(), 3u);
    EXPECT_EQ(script.events()[0].line, 2);
    EXPECT_EQ(script.events()[1].line, 1);
    EXPECT_EQ(script.events()[2].line, 3);
}

// One row of the table: the faulty line, and a part of the message it must give.
struct BadLine {
    const char* text;
    const char* message;
};

class TouchScriptBadLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(TouchScriptBadLineTest, IsReportedWithItsLineNumber) {
    const std::string text = std::string("at 0s down 0 1 1\n# fine\n") + GetParam().text + "\n";
    const auto script = TouchScript::Parse(text);
    ASSERT_EQ(script.errors().size(), 1u) << GetParam().text;
    EXPECT_EQ(script.errors()[0].line, 3);
    // Looks for a part of the message, so the rest of its wording may change without breaking the
    // table.
    EXPECT_NE(script.errors()[0].message.find(GetParam().message), std::string::npos)
        << script.errors()[0].message;
    EXPECT_TRUE(script.events().empty()) << "a bad script yields nothing to run";
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(script.ErrorLines()[0].rfind("line 3: ", 0), 0u);
}

// The pixel values 3.5e38 and -1e300 are valid doubles but lie beyond the largest float, about
// 3.4028e38, so they must be refused before they are narrowed.
INSTANTIATE_TEST_SUITE_P(
    Lines, TouchScriptBadLineTest,
    testing::Values(BadLine{"down 0 1 1", "expected 'at"}, BadLine{"at 1 up 0", "time must be"},
                    BadLine{"at -1s up 0", "time must be"}, BadLine{"at xs up 0", "time must be"},
                    BadLine{"at 1s jump 0", "unknown event 'jump'"},
                    BadLine{"at 1s move 0 1", "wants <finger>"},
                    BadLine{"at 1s move 0 a 1", "numbers of pixels"},
                    BadLine{"at 1s move 0 3.5e38 1", "within float range"},
                    BadLine{"at 1s move 0 1 -1e300", "within float range"},
                    BadLine{"at 1s up -1", "finger must be"}, BadLine{"at 1s up 0 1", "wants <finger>"},
                    BadLine{"at 1s focus maybe", "on or off"},
                    BadLine{"at 1s move 7 1 1", "finger 7, which is not down"},
                    BadLine{"at 1s down 0 2 2", "finger 0, which is already down"},
                    BadLine{"at 1s cancel 2", "cancel of finger 2, which is not down"},
                    BadLine{"at 1s purchase ok", "wants ok or fail and a JSON text"},
                    BadLine{"at 1s purchase maybe {}", "wants ok or fail and a JSON text"},
                    BadLine{"at 1s", "expected 'at"}));

// The text is taken as it stands, not split into words: the two spaces inside "gems  100" survive,
// while the blanks before the trailing comment go. It is not checked as JSON either, so "not json"
// passes.
TEST(TouchScriptTest, APurchaseKeepsTheRestOfItsLineAsItsText) {
    const auto script = TouchScript::Parse(
        "at 6s purchase ok {\"productId\": \"gems  100\", \"n\": 1}   # a comment\n"
        "at 7s purchase fail not json\n");
    ASSERT_TRUE(script.ok()) << testing::PrintToString(script.ErrorLines());
    const auto& e = script.events();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].input.kind, TouchInput::Kind::Purchase);
    EXPECT_TRUE(e[0].input.on);
    EXPECT_EQ(e[0].input.text, "{\"productId\": \"gems  100\", \"n\": 1}");
    EXPECT_FALSE(e[1].input.on);
    EXPECT_EQ(e[1].input.text, "not json");
}

TEST(TouchScriptTest, ReportsEveryBadLine) {
    const auto script = TouchScript::Parse("at 1s what\nat 2s down 0 1 1\nnonsense\n");
    ASSERT_EQ(script.errors().size(), 2u);
    EXPECT_EQ(script.errors()[0].line, 1);
    EXPECT_EQ(script.errors()[1].line, 3);
}

// The accepted side of the range check: 3.4e38 is just below the float limit, with either sign.
TEST(TouchScriptTest, TakesPositionsUpToTheLargestFloat) {
    const auto script = TouchScript::Parse("at 0s down 0 3.4e38 -3.4e38\nat 1s up 0\n");
    ASSERT_TRUE(script.ok());
    EXPECT_FLOAT_EQ(script.events()[0].input.position.x, 3.4e38f);
    EXPECT_FLOAT_EQ(script.events()[0].input.position.y, -3.4e38f);
}

}  // namespace

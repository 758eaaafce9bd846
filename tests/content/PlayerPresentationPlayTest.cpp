// The player's presentation in a whole `play` run: the summary's animation
// fields after a walk.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/content/ContentRuns.h"
#include "tests/support/EngineFixture.h"

namespace {

const std::string kTouch = std::string(OVREL_CONTENT_DATA_DIR) + "/touch/";

std::string PlaySummary(std::vector<std::string> args, std::string* output = nullptr) {
    const std::string text = content_runs::PlayFresh(std::move(args));
    if (output) *output = text;
    return content_runs::SummaryOf(text);
}

float Field(const std::string& summary, const std::string& name) {
    const auto at = summary.find(" " + name + "=");
    float v = -1000;
    if (at != std::string::npos) std::sscanf(summary.c_str() + at + name.size() + 2, "%f", &v);
    return v;
}

TEST(PlayerPresentationPlayTest, AWalkUpTheOpenGroundEndsInTheMovementBlendAlongTheFacing) {
    std::string output;
    const std::string s = PlaySummary({"--seconds", "9", "--touch", kTouch + "drag-up.touch"}, &output);
    ASSERT_FALSE(s.empty()) << output;
    EXPECT_NE(s.find(" anim=Movement "), std::string::npos) << s;
    EXPECT_NEAR(Field(s, "moveX"), 0, 0.05f) << s;
    // The last frame holds one 0.02 s physics step of the 6 u/s walk.
    EXPECT_NEAR(Field(s, "moveY"), 0.12f / (1.0f / 60 + 0.001f), 0.1f) << s;
    EXPECT_FLOAT_EQ(Field(s, "healthBar"), 1) << s;
    EXPECT_EQ(output.find("warning:"), std::string::npos) << output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
}

}  // namespace

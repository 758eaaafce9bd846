// What a traced run from the bootstrap scene shows: the loading display's
// steps, the base's ambiance, its safe-area panel and one event system.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "apps/play/Runner.h"
#include "tests/content/ContentRuns.h"
#include "tests/support/EngineFixture.h"

namespace {

using content_runs::LinesWith;

// Makes a new data folder on each call, so no run sees what another has saved. An empty safe area
// leaves that option unset. The exit code is checked with EXPECT since the function must still
// return the output.
std::string TracedRun(std::optional<engine::Rect> safeArea = {}) {
    testing_support::TempDir data;
    play::Options options;
    options.frames = 400;
    options.dataDir = data.path();
    options.trace = true;
    options.safeArea = safeArea;
    std::ostringstream out;
    EXPECT_EQ(play::Run(options, out), 0);
    return out.str();
}

TEST(TracedLaunch, TheLoadingDisplayRisesInTwentyStepsThenTheBaseSetsItsAmbiance) {
    const std::string out = TracedRun();
    const auto loading = LinesWith(out, "trace: loading: ");
    // The count is asserted because the lines below index the list. Twenty equal steps to 100% are
    // 5% each, so entry i shows 5 * (i + 1): entry 10 shows 55%.
    ASSERT_EQ(loading.size(), 20u) << out;
    EXPECT_EQ(loading.front(), "trace: loading: Initialization - Start 5%");
    EXPECT_EQ(loading[10], "trace: loading: Remote Config - Start 55%");
    EXPECT_EQ(loading.back(), "trace: loading: Initialization - End 100%");
    EXPECT_LT(out.find(loading.back()), out.find("Scene 1 (Entry) is active"));

    EXPECT_EQ(LinesWith(out, "trace: shader global _ovrelAmbiance_").size(), 13u);
    // Comparing the whole list also proves that the panel was reported once, with anchors that
    // span the full screen.
    EXPECT_EQ(LinesWith(out, "trace: safe area: "),
              (std::vector<std::string>{"trace: safe area: HudCanvas/SafeArea (0, 0) (1, 1)"}));
    // The spaces on both sides make the match exact, so a count of 10 or more would not pass as 1.
    EXPECT_NE(out.find(" eventSystems=1 "), std::string::npos) << out;
}

TEST(TracedLaunch, TheHudPanelKeepsClearOfTheNotch) {
    // The anchors are the rectangle divided by a 1080 by 2340 screen: the bottom is 90 / 2340 =
    // 0.0384615 and the top is (90 + 2160) / 2340 = 0.961538. The width is untouched, so x still
    // runs from 0 to 1.
    const std::string out = TracedRun(engine::Rect{0, 90, 1080, 2160});
    EXPECT_EQ(
        LinesWith(out, "trace: safe area: "),
        (std::vector<std::string>{"trace: safe area: HudCanvas/SafeArea (0, 0.0384615) (1, 0.961538)"}));
}

}  // namespace

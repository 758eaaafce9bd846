// `play --demo`: the SDK alone, from its bootstrap scene to its demo screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/play/Runner.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// Plays six seconds with the taps of demo.touch and looks for the expected texts in order.
TEST(DemoRun, TheDemoSendsItsEventsAndAnswersTheTappedButtons) {
    std::ifstream in(std::string(OVREL_CONTENT_DATA_DIR) + "/touch/demo.touch");
    const auto script = engine::TouchScript::Parse(in);
    ASSERT_TRUE(script.ok());
    testing_support::TempDir data;
    play::Options options;
    options.seconds = 6;
    options.dataDir = data.path();
    // Two of the texts looked for below are trace lines.
    options.trace = true;
    options.demo = true;
    options.touches = script.events();
    std::ostringstream out;
    ASSERT_EQ(play::Run(options, out), 0);
    const std::string text = out.str();
    std::size_t at = 0;
    for (const char* line :
         {"Scene 1 (Demo) is active", "TrevicDemo:WithValue", "TrevicDemo:WithoutValue",
          "Trevic_Custom:TrevicDemo:Dictionary", "trace: debug ui click: Get Remote Config",
          "TrevicDemo: remote config key = value", "trace: debug ui click: Show Interstitial",
          "Show Interstitial clicked"}) {
        // Each search starts where the last hit began, not after it. That cannot match the same
        // place twice, because no text in the list is the beginning of the one after it. A text
        // that appears only before the previous hit fails the assertion.
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << text;
        at = found;
    }
    EXPECT_EQ(text.find("error:"), std::string::npos) << text;
}

}  // namespace

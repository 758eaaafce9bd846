/*
 * Checks that the first-install state is kept in the data folder and that the version handler
 * outlives the scene that creates it. One test runs the whole game twice on one folder and
 * compares the summary lines, while the other loads the entry and base scenes directly on the
 * fixture's engine.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apps/play/Runner.h"
#include "content/Game.h"
#include "kit/version/GameVersionHandler.h"
#include "tests/support/EngineFixture.h"

namespace {

// Takes the text from the last "summary:" to the end. Without one it returns an empty string, so
// the searches on it fail and the test prints the full output.
std::string SummaryOf(const std::string& output) {
    const auto at = output.rfind("summary:");
    return at == std::string::npos ? std::string() : output.substr(at);
}

TEST(PlayRun, TwoRunsOnOneDataFolderShowTheFirstInstallOnlyOnce) {
    testing_support::TempDir data;
    play::Options options;
    options.frames = 300;  // past the SDK's start-up into the entry scene
    options.dataDir = data.path();
    std::ostringstream first, second;
    ASSERT_EQ(play::Run(options, first), 0);
    ASSERT_EQ(play::Run(options, second), 0);
    // The two fields are matched as one piece of text, so their order and spacing in the summary
    // line matter to this test.
    EXPECT_NE(SummaryOf(first.str()).find(" firstInstall=true loadedVersion=0"), std::string::npos)
        << first.str();
    EXPECT_NE(SummaryOf(second.str()).find(" firstInstall=false loadedVersion=0"), std::string::npos)
        << second.str();
}

class EntrySceneTest : public testing_support::EngineTest {};

TEST_F(EntrySceneTest, HoldsThePersistentGameVersionHandler) {
    content::RegisterGame(*engine);
    engine->LoadScene(content::kEntryScene);
    ASSERT_TRUE(ovrel::GameVersionHandler::instance.get());
    EXPECT_TRUE(ovrel::GameVersionHandler::GetVersionInfo().firstInstall);
    // Loading another scene drops the entry scene's own objects, so an instance that is still set
    // after a frame must be persistent.
    engine->LoadScene(content::kBaseScene);
    Step();
    EXPECT_TRUE(ovrel::GameVersionHandler::instance.get());
}

}  // namespace

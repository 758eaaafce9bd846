// The development tools in a run: the console and the frame-rate display in
// play's summary, the gem cheat by a scripted tap, and the test scenes.
#include <gtest/gtest.h>

#include <sstream>

#include "app/devtools/InputTestInfoCanvas.h"
#include "app/devtools/SimpleController.h"
#include "apps/play/Runner.h"
#include "content/devtools/DevTools.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/input/Touchscreen.h"
#include "platform/engine/scene/Gizmos.h"
#include "platform/engine/scene/Renderer.h"
#include "tests/content/QuestRecords.h"
#include "tests/support/EngineFixture.h"

namespace {

// Takes the last "summary:" and everything after it; without one the result is empty, and Value
// then gives an empty string for each key.
std::string SummaryOf(const std::string& output) {
    const auto at = output.rfind("summary:");
    return at == std::string::npos ? "" : output.substr(at);
}

// The value of " key=" up to the next blank or the end of the line.
std::string Value(const std::string& summary, const std::string& key) {
    // The blank before and the equals sign after make the key match as a whole: "fps" is not found
    // inside a longer name that ends in it.
    const auto at = summary.find(" " + key + "=");
    if (at == std::string::npos) return "";
    // Skips the blank, the key and the equals sign. For " gems=40" and the key "gems" that is 1 +
    // 4 + 1 = 6 characters, which lands on the 4.
    const auto from = at + key.size() + 2;
    // With no blank or newline left, the search gives npos and the length becomes huge; substr
    // cuts it to the end of the string.
    return summary.substr(from, summary.find_first_of(" \n", from) - from);
}

class DevToolsRun : public ::testing::Test {
  protected:
    // Run resets the statics itself; this also covers a play left by an exception.
    void TearDown() override { engine::ResetStatics(); }

    // The chain's first quest already claimed: its reward adds no gems.
    bool firstQuestClaimed = false;

    std::string Run(bool dev, const std::string& touches = "") {
        // A new folder for each call, so no gems or quest progress carry over between the runs of
        // one test.
        testing_support::TempDir data;
        // Has to come before the play, which reads its saved state from this folder.
        if (firstQuestClaimed) quest_records::ClaimFirstQuest(data.path());
        play::Options options;
        // At 60 frames a second this is 10 s, long enough for the tap at 8 s and its release at
        // 8.1 s.
        options.frames = 600;
        options.dev = dev;
        options.dataDir = data.path();
        if (!touches.empty()) options.touches = engine::TouchScript::Parse(touches).events();
        std::ostringstream out;
        EXPECT_EQ(play::Run(options, out), 0);
        engine::ResetStatics();
        return out.str();
    }
};

TEST_F(DevToolsRun, DevelopmentRunShowsTheConsoleAndTheFrameRate) {
    const std::string summary = SummaryOf(Run(true));
    // stoi throws on "off" or an empty value, so a missing console fails here too.
    EXPECT_GT(std::stoi(Value(summary, "console")), 0) << summary;
    EXPECT_EQ(Value(summary, "fps"), "61") << summary;
    EXPECT_EQ(Value(summary, "frameTime"), "16.67ms") << summary;
}

TEST_F(DevToolsRun, ShippedRunHasNeither) {
    const std::string summary = SummaryOf(Run(false));
    EXPECT_EQ(Value(summary, "console"), "off") << summary;
    EXPECT_EQ(Value(summary, "fps"), "off");
    EXPECT_EQ(Value(summary, "frameTime"), "off");
}

TEST_F(DevToolsRun, TappingTheGemButtonGrantsAThousandGems) {
    const std::string tap = "at 8s down 0 540 2220\nat 8.1s up 0\n";
    // Set before the first of the three runs, so that all of them start alike and the tap is the
    // only source of a difference in gems.
    firstQuestClaimed = true;
    // The baseline, with no tap. If it ends with 50 gems, the tapped run must end with 1050 and
    // the shipped run with the same tap with 50.
    const int without = std::stoi(Value(SummaryOf(Run(true)), "gems"));
    const std::string output = Run(true, tap);
    EXPECT_EQ(std::stoi(Value(SummaryOf(output), "gems")), without + 1000) << output;
    EXPECT_EQ(std::stoi(Value(SummaryOf(Run(false, tap)), "gems")), without) << "no button when shipped";
}

class TestScenes : public testing_support::EngineTest {};

TEST_F(TestScenes, InputSceneDrivesTheControllerAndPrintsTheTouch) {
    AddScene(0, "InputTest", content::BuildInputTestScene);
    engine->LoadScene(0);
    Step();
    auto& screen = engine::Touchscreen::current();
    screen.Down(0, {540, 1000});
    Step();
    screen.Move(0, {540, 1200});
    // The finger stays down 200 units above where it landed and is never lifted, which is why the
    // state still reads Continue.
    Steps(30);
    const auto* info = engine->FindObjectOfType<ovrel::InputTestInfoCanvas>();
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->infoText->text.find("touchState:\n    Continue\n"), std::string::npos)
        << info->infoText->text;
    const auto* controller = engine->FindObjectOfType<ovrel::SimpleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_GT(controller->transform().position().z, 0.1f) << "an upward drag walks it forward";
}

TEST_F(TestScenes, GizmoAndOverlapScenesDrawInTheEditor) {
    // Set before Restart, so that the restarted engine runs with it; the scenes are added after
    // that.
    settings.editor = true;
    Restart();
    AddScene(0, "GizmoTest", content::BuildGizmoTestScene);
    AddScene(1, "OverlapTest", content::BuildOverlapTestScene);
    engine->LoadScene(0);
    // Empties the journal after the load, so the counts cover what the single step draws.
    engine::Gizmos::ClearJournal();
    Step();
    int red = 0;
    // The comparison yields a bool, which adds 1 for each red line and 0 otherwise.
    for (const auto& d : engine::Gizmos::journal())
        red += d.kind == engine::DrawCommand::Kind::Line && d.color == engine::Color{1, 0, 0, 1};
    EXPECT_EQ(red, 32 + 16) << "the circle and the parabola";
    engine->LoadScene(1);
    // Without this the first scene's drawings would still be in the journal and could enter the
    // second scene's counts.
    engine::Gizmos::ClearJournal();
    Step();
    int rays = 0, spheres = 0;
    for (const auto& d : engine::Gizmos::journal()) {
        rays += d.kind == engine::DrawCommand::Kind::DebugLine;
        spheres += d.kind == engine::DrawCommand::Kind::WireSphere;
    }
    EXPECT_EQ(rays, 3) << "the three boxes within reach";
    EXPECT_EQ(spheres, 1);
    int painted = 0;
    for (const auto* r : engine->FindObjectsOfType<engine::MeshRenderer>())
        painted += r->sharedMaterial() != nullptr;
    EXPECT_EQ(painted, 3);
}

}  // namespace

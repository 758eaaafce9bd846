// The authored game from build index 0: launch order, loading screen, level start,
// and the command line of `play`.
#include <gtest/gtest.h>

#include <sstream>

#include "app/flow/GameManager.h"
#include "apps/play/Runner.h"
#include "content/Game.h"
#include "kit/scenes/SceneLoader.h"
#include "platform/engine/ui/EventSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// The Launch tests load the bootstrap scene of the registered game and step the engine frame by
// frame, watching the log, the SceneLoader's canvas and the GameManager. Loading screen and level
// start are thus checked in the order a player meets them: canvas up, base active, level running,
// canvas gone. The plain tests after them need no fixture: they call play::ParseOptions on
// argument lists and play::Run on a set of options, and check exit codes, parsed values and
// printed text.
class Launch : public EngineTest {
  protected:
    Launch() {
        // Set before Restart so that the restarted engine uses this rate. 120000/1001 is about
        // 119.88, which makes the expected "119" below a rate cut down and not rounded to 120.
        settings.refreshRate = {120000, 1001};
        Restart();
        content::RegisterGame(*engine);
        engine->LoadScene(content::kBootstrapScene);
    }
};

// 600 frames are 10 s at 60 frames a second, enough for the launch to reach a running level.
TEST_F(Launch, LogsEntryThenTheFrameRatesThenTheBaseInOrder) {
    Steps(600);
    std::vector<std::string> wanted = {"Scene 1 (Entry) is active", "Target frame rate set to 119",
                                       "Scene 2 (Base) is active", "Target frame rate set to 60"};
    std::size_t next = 0;
    // Matches an ordered subsequence: other messages may come in between, but `next` moves on only
    // when the line it waits for appears. All four in order bring it to 4; a missing or late one
    // leaves it short.
    for (const auto& m : log->Messages())
        if (next < wanted.size() && m == wanted[next]) ++next;
    EXPECT_EQ(next, wanted.size());
    EXPECT_EQ(engine->activeScene().buildIndex, 2);
    ASSERT_TRUE(ovrel::GameManager::instance);
    EXPECT_TRUE(ovrel::GameManager::instance->isLevelActive);
    // The three counts are added, so the launch has to log no warning, error or exception at all.
    EXPECT_EQ(log->CountOf(engine::LogType::Warning) + log->CountOf(engine::LogType::Error) +
                  log->CountOf(engine::LogType::Exception),
              0);
}

// The loop records three moments while stepping, the canvas's peak, its first return to 0 and the
// first frame with the level active, and the checks follow after it.
TEST_F(Launch, LoadingCanvasFadesInAndOutAndTheLevelStartsOnTheThirdFrameOfTheBase) {
    float maxAlpha = 0;
    bool fadedOutAfterPeak = false;
    double fadedOutAt = 0;
    long baseFirstFrame = -1, levelStartFrame = -1;
    for (int i = 0; i < 600; ++i) {
        Step();
        const ovrel::SceneLoader* loader = ovrel::SceneLoader::instance.get();
        // The loader comes with the entry scene, after the SDK's bootstrap.
        if (engine->activeScene().buildIndex == content::kBootstrapScene) continue;
        ASSERT_NE(loader, nullptr);
        const float alpha = loader->visibility->canvas->alpha;
        maxAlpha = std::max(maxAlpha, alpha);
        // Alpha 0 counts only after a full 1, as the canvas may also be at 0 before it fades in.
        // The flag keeps the first such moment from being overwritten by later frames.
        if (maxAlpha >= 1.0f && alpha == 0.0f && !fadedOutAfterPeak) {
            fadedOutAfterPeak = true;
            fadedOutAt = engine->time().time;
        }
        if (engine->activeScene().buildIndex == 2) {
            // The scene switches at the end of a frame: its first frame is the next one.
            if (baseFirstFrame < 0) baseFirstFrame = frame() + 1;
            const auto* gm = ovrel::GameManager::instance.get();
            if (levelStartFrame < 0 && gm && gm->isLevelActive) levelStartFrame = frame();
        }
    }
    EXPECT_EQ(maxAlpha, 1.0f);
    EXPECT_TRUE(fadedOutAfterPeak);
    // The sample touch scripts press first at 7.0 s: the game is open by then.
    EXPECT_LT(fadedOutAt, 7.0);
    ASSERT_GT(baseFirstFrame, 0);
    // Adding 1 counts both ends: a first frame of 500 and a start at 502 give 502 - 500 + 1 = 3.
    EXPECT_EQ(levelStartFrame - baseFirstFrame + 1, 3) << "the level starts on the base's third frame";
}

// Checks the first frame on which the canvas blocks input and returns there. The topmost object
// under the tap has to be the loading screen's background, so nothing of the game below receives
// it. FAIL is reached when no frame in 600 blocked.
TEST_F(Launch, TapsDuringTheLoadingScreenAreSwallowed) {
    for (int i = 0; i < 600; ++i) {
        Step();
        const auto* loader = ovrel::SceneLoader::instance.get();
        if (loader && loader->visibility->canvas->blocksRaycasts) {
            const engine::GameObject* hit = engine::EventSystem::current().Raycast({540, 1170});
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->name(), "Background");
            return;
        }
    }
    FAIL() << "the loading canvas never caught input";
}

// The game is paused with a time scale of 0 before the new load. A fade that followed scaled time
// would stand still, so an alpha above 0.99 after 30 frames shows that the canvas runs on real
// time.
TEST_F(Launch, LoadingScreenCoversAPausedGameBeforeTheMaskCloses) {
    for (int i = 0; i < 600 && !(ovrel::GameManager::instance && ovrel::GameManager::instance->isLevelActive);
         ++i)
        Step();
    ASSERT_EQ(engine->activeScene().buildIndex, 2);
    // Two more seconds at 60 frames each separate the launch's own loading screen from the one
    // started below.
    Steps(120);
    engine::Time::SetTimeScale(0);
    const auto* loader = ovrel::SceneLoader::instance.get();
    ovrel::SceneLoader::LoadScene(2);
    Steps(30);  // half of the closing second
    EXPECT_GT(loader->visibility->canvas->alpha, 0.99f);
    EXPECT_TRUE(loader->visibility->canvas->blocksRaycasts);
}

// Success means exit code 0 and a value; a bad option means code 2, no value and the usage text on
// the error stream.
TEST(PlayOptions, ParsesRatesAndRejectsBadOptions) {
    struct Case {
        std::vector<const char*> args;
        int exitCode;
    };
    // "60/0" is accepted while "60/" is not: a zero denominator is well formed and left for the
    // run to deal with, as the last test shows. --frames and --seconds exclude each other. A safe
    // area needs exactly four finite numbers, fractions allowed, and a width of 0 is refused.
    const std::vector<Case> cases = {
        {{"play", "--frames", "400", "--refresh-rate", "120000/1001"}, 0},
        {{"play", "--refresh-rate", "60/0"}, 0},
        {{"play", "--seconds", "2.5", "--fps", "30", "--dev"}, 0},
        {{"play", "--frames", "-3"}, 2},
        {{"play", "--refresh-rate", "fast"}, 2},
        {{"play", "--refresh-rate", "60/"}, 2},
        {{"play", "--frames", "10", "--seconds", "1"}, 2},
        {{"play", "--no-such-option"}, 2},
        {{"play", "--safe-area", "0,80,1080,2240"}, 0},
        {{"play", "--safe-area", "0.5,80,1080,2240.5"}, 0},
        {{"play", "--safe-area", "0,80,1080"}, 2},
        {{"play", "--safe-area", "0,80,1080,2240,5"}, 2},
        {{"play", "--safe-area", "0,80,0,2240"}, 2},
        {{"play", "--safe-area", "0,80,1080,nan"}, 2},
        {{"play", "--safe-area", "0,,1080,2240"}, 2},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        // Starts at -1, a value no case expects, so the parser has to set the code on success as
        // well.
        int code = -1;
        const auto o = play::ParseOptions(static_cast<int>(c.args.size()), c.args.data(), out, err, code);
        EXPECT_EQ(code, c.exitCode) << c.args[1];
        EXPECT_EQ(o.has_value(), c.exitCode == 0) << c.args[1];
        if (c.exitCode == 2) {
            EXPECT_NE(err.str().find("Usage"), std::string::npos) << c.args[1];
        }
    }
    std::ostringstream out, err;
    int code = 0;
    const char* args[] = {"play", "--seconds", "2.5", "--fps", "30"};
    // 2.5 s at 30 frames a second make 75 frames.
    EXPECT_EQ(play::ParseOptions(5, args, out, err, code)->FrameCount(), 75);
    const char* safe[] = {"play", "--safe-area", "0,80,1080,2240"};
    EXPECT_EQ(play::ParseOptions(3, safe, out, err, code)->safeArea, (engine::Rect{0, 80, 1080, 2240}));
    const char* zero[] = {"play", "--refresh-rate", "60/0"};
    EXPECT_EQ(play::ParseOptions(3, zero, out, err, code)->refreshRate.denominator, 0u);
}

// The refresh rate of 60/0 reaches the game unchanged; it has to cost one warning and nothing
// more, and the run still ends in the base.
TEST(PlayRun, ZeroDenominatorRunsWithOneWarningAndAnUnchangedRate) {
    testing_support::TempDir dir;
    play::Options o;
    o.frames = 500;
    o.refreshRate = {60, 0};
    o.dataDir = dir.path();
    std::ostringstream out;
    EXPECT_EQ(play::Run(o, out), 0);
    const std::string text = out.str();
    // Both searches give the first match, so a line setting another rate before the 60 would make
    // the left position smaller and fail this.
    EXPECT_EQ(text.find("Target frame rate set to"), text.find("Target frame rate set to 60"));
    std::size_t warnings = 0;
    // Each search starts one character after the last hit, so every occurrence is counted once.
    for (std::size_t p = text.find("warning:"); p != std::string::npos; p = text.find("warning:", p + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u);
    EXPECT_NE(text.find("summary: scene=2 name=Base frame=500 targetFrameRate=60"), std::string::npos);
}

}  // namespace

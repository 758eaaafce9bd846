// A scripted session that switches the sound off in the pause popup, and the
// next launch on the same data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/audio/GlobalAudioManager.h"
#include "app/settings/SettingsController.h"
#include "apps/play/Runner.h"
#include "content/Game.h"
#include "game/ui/PausePopup.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/io/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

const std::string kMuteSound = std::string(OVREL_CONTENT_DATA_DIR) + "/touch/mute-sound.touch";

// The parse is checked with EXPECT because ASSERT cannot be used in a function that returns a
// value, so a failed parse marks the test and the run still goes ahead. The data folder is passed
// in because the caller needs it again after the run.
play::Options MuteSoundRun(const std::filesystem::path& data) {
    std::ifstream in(kMuteSound);
    const auto script = engine::TouchScript::Parse(in);
    EXPECT_TRUE(script.ok());
    play::Options options;
    options.seconds = 13;
    options.dataDir = data;
    options.trace = true;
    options.touches = script.events();
    return options;
}

TEST(SettingsRun, TappingTheSoundButtonMutesAndTheNextLaunchStartsMuted) {
    testing_support::TempDir data;
    std::ostringstream out;
    // The output is only worth searching after a clean exit, so a non-zero result ends the test
    // here.
    ASSERT_EQ(play::Run(MuteSoundRun(data.path()), out), 0);
    const std::string output = out.str();
    for (const char* line :
         {"trace: button clicked: HudCanvas/SafeArea/SettingsButton", "trace: popup shown: PausePopup",
          "trace: button clicked: PopupCanvas/PausePopup/Panel/SoundButton",
          "trace: button clicked: PopupCanvas/PausePopup/Panel/ResumeButton",
          "trace: popup hidden: PausePopup"})
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    // Showing the popup sets the time scale to 0, as the last test here checks, so a scale of 1 in
    // the output means the resume button took effect.
    EXPECT_NE(output.find("timeScale=1"), std::string::npos) << "resumed at the end";
    // The value is read through a new Prefs object on the folder, so the mute must have been
    // stored there and not just held in memory by the run.
    EXPECT_EQ(engine::Prefs(data.path()).GetInt(ovrel::GlobalAudioManager::MUTE_KEY), 1);

    // The next launch on the same folder, without touches, reaches the base muted.
    engine::EngineSettings settings;
    settings.dataPath = data.path();
    {
        // The inner block ends this engine's life before the statics are reset below. LoadFromDisk
        // is given no folder, so it is called once the engine with the data path exists.
        engine::Engine next(settings);
        const auto saved = ovrel::SaveUtility::LoadFromDisk<ovrel::SettingsData>("Settings_data");
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->isSoundActive);
        EXPECT_TRUE(saved->isHapticActive);
        content::RegisterGame(next);
        next.LoadScene(content::kBootstrapScene);
        // At most 1200 frames of a sixtieth of a second, 20 simulated seconds, and the loop stops
        // early once the base scene is active. The bound turns a launch that never arrives into a
        // failed check instead of a hang.
        for (int i = 0; i < 20 * 60 && next.activeScene().buildIndex != content::kBaseScene; ++i)
            next.StepFrame(1.0 / 60);
        ASSERT_EQ(next.activeScene().buildIndex, content::kBaseScene);
        next.StepFrames(10, 1.0 / 60);
        ASSERT_TRUE(ovrel::GlobalAudioManager::instance);
        EXPECT_TRUE(ovrel::GlobalAudioManager::instance->IsMute());
    }
    engine::ResetStatics();
}

class SettingsRunTest : public testing_support::EngineTest {};

TEST_F(SettingsRunTest, ThePausePopupShowsThePlayersStats) {
    content::RegisterGame(*engine);
    engine->LoadScene(content::kBaseScene);
    Steps(3);
    ASSERT_TRUE(game::PausePopup::instance);
    game::PausePopup::instance->Show();
    EXPECT_EQ(engine->time().timeScale, 0);
    // rfind with start position 0 can match at the beginning only, so this is a starts-with test
    // that leaves the number after the prefix open.
    EXPECT_EQ(game::PausePopup::instance->hpText->text.rfind("HP: ", 0), 0u)
        << game::PausePopup::instance->hpText->text;
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0);
}

}  // namespace

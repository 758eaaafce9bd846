// The settings: the controller's saved record and its buttons, and the
// settings popup's toggles acting on the switches alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/audio/GlobalAudioManager.h"
#include "app/audio/HapticManager.h"
#include "app/settings/SettingsController.h"
#include "app/settings/SettingsPopup.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Prefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using ovrel::GlobalAudioManager;
using ovrel::HapticManager;
using ovrel::SettingsController;
using ovrel::SettingsData;

// Fixture for the saved record and the two switches behind it: the mute state of the audio manager
// and the haptic state. The controller is not built here but by the tests, which can first prepare
// the prefs or the record it is to find.
class SettingsTest : public testing_support::EngineTest {
  protected:
    // The audio manager comes first, as Muted() goes through its instance.
    SettingsTest() { Audio(); }

    void Audio() { GameObject::Create("Audio")->AddComponent<GlobalAudioManager>()->maxAudioSources = 1; }

    // The controller with its two buttons side by side at the bottom left.
    SettingsController* Controller() {
        SettingsController* c = nullptr;
        // Everything is wired inside one Build call, so the controller has its buttons and images
        // before it awakes.
        engine->Build([&] {
            GameObject* canvas = popup_rig::PopupCanvas("SettingsCanvas", 0);
            // The sound button covers x 0 to 200 and the haptic button x 300 to 500, both y 0 to
            // 100. TapSound at (100, 50) and TapHaptic at (400, 50) hit their centres; moving a
            // button means moving its tap.
            auto* sound = popup_rig::AddButton("Sound", canvas, {0, 0}, {200, 100});
            auto* haptic = popup_rig::AddButton("Haptic", canvas, {300, 0}, {200, 100});
            c = GameObject::Create("Settings")->AddComponent<SettingsController>();
            c->soundButton = sound;
            c->hapticButton = haptic;
            c->soundBg = sound->GetComponent<engine::Image>();
            c->hapticBg = haptic->GetComponent<engine::Image>();
            // The check marks do not catch raycasts, so a tap on a mark still reaches the button
            // beneath it.
            c->soundCheck = popup_rig::Element("Check", sound->gameObject(), {0, 0}, {50, 50}, false)
                                ->GetComponent<engine::Image>();
            c->hapticCheck = popup_rig::Element("Check", haptic->gameObject(), {0, 0}, {50, 50}, false)
                                 ->GetComponent<engine::Image>();
            c->onBg = "bg-on";
            c->offBg = "bg-off";
            c->onCheck = "check-on";
            c->offCheck = "check-off";
        });
        return c;
    }
    void Tap(engine::Vector2 at) {
        engine::EventSystem::current().PointerDown(0, at);
        engine::EventSystem::current().PointerUp(0, at);
        Step();
    }
    void TapSound() { Tap({100, 50}); }
    void TapHaptic() { Tap({400, 50}); }
    // The file behind the record that the tests load by the name "Settings_data".
    std::filesystem::path RecordFile() const { return data.path() / "Settings_data.ovrel"; }
    bool Muted() const { return GlobalAudioManager::instance->IsMute(); }
    // A new engine on the same data folder, as at the next launch.
    void NextLaunch() {
        // The old engine quits before the new one takes its place. The new one starts without an
        // audio manager, so it is added again, and pointers to objects of the previous launch must
        // not be used any more.
        engine->Quit();
        Restart();
        Audio();
    }
};

TEST_F(SettingsTest, WithoutARecordBothStartOnAndNothingIsWrittenUntilATap) {
    // Both switches are stored as off beforehand. Without a record the controller does not take
    // them over: its data starts with both on, and the haptic switch is turned on to match.
    engine::PlayerPrefs::SetInt(GlobalAudioManager::MUTE_KEY, 1);
    engine::PlayerPrefs::SetInt(HapticManager::STATE_KEY, 0);
    SettingsController* c = Controller();
    Steps(30);
    EXPECT_TRUE(c->data.isSoundActive);
    EXPECT_TRUE(c->data.isHapticActive);
    EXPECT_FALSE(Muted());
    EXPECT_TRUE(HapticManager::GetHapticState());
    EXPECT_EQ(c->soundBg->sprite, "bg-on");
    EXPECT_EQ(c->hapticCheck->sprite, "check-on");
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));

    // The first tap writes the whole record, including the haptic value that nobody touched.
    TapSound();
    ASSERT_TRUE(std::filesystem::exists(RecordFile()));
    const auto saved = ovrel::SaveUtility::LoadFromDisk<SettingsData>("Settings_data");
    // This has to be an ASSERT, as the lines below dereference the loaded value.
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->isSoundActive);
    EXPECT_TRUE(saved->isHapticActive);
}

TEST_F(SettingsTest, TapsFlipTheSwitchesAndTheLookAndSave) {
    SettingsController* c = Controller();
    Step();
    TapSound();
    EXPECT_TRUE(Muted());
    // The mute state is stored in the prefs as well as in the running manager.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalAudioManager::MUTE_KEY), 1);
    EXPECT_EQ(c->soundBg->sprite, "bg-off");
    EXPECT_EQ(c->soundCheck->sprite, "check-off");
    TapHaptic();
    EXPECT_FALSE(HapticManager::GetHapticState());
    EXPECT_EQ(c->hapticBg->sprite, "bg-off");
    // The second tap turns sound back on while haptics stay off, so the record ends with two
    // different values and a mix-up of the fields would be noticed.
    TapSound();
    EXPECT_FALSE(Muted());
    const auto saved = ovrel::SaveUtility::LoadFromDisk<SettingsData>("Settings_data");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isSoundActive);
    EXPECT_FALSE(saved->isHapticActive);
}

TEST_F(SettingsTest, TheSavedRecordOverridesTheSwitchesAtTheNextStart) {
    // Both switches are tapped off, so the record says off for each. The next launch then finds
    // them on, and the record has to win.
    SettingsController* c = Controller();
    Step();
    TapSound();
    TapHaptic();
    (void)c;
    NextLaunch();
    // Someone set the switches back in between (the settings popup, say).
    engine::PlayerPrefs::SetInt(GlobalAudioManager::MUTE_KEY, 0);
    engine::PlayerPrefs::SetInt(HapticManager::STATE_KEY, 1);
    // The audio manager of this launch is already running, so it is told directly, in addition to
    // the key.
    GlobalAudioManager::instance->SetMute(false);
    // The controller is built only after the switches were set, because it applies the record when
    // it starts.
    c = Controller();
    Step();
    EXPECT_FALSE(c->data.isSoundActive);
    EXPECT_TRUE(Muted());
    EXPECT_FALSE(HapticManager::GetHapticState());
}

TEST_F(SettingsTest, ACorruptRecordIsReportedAndTheDefaultsApply) {
    // The stream is a temporary that closes at the end of the statement, so the broken text is on
    // disk before the controller looks for its record.
    std::ofstream(RecordFile()) << "{ not json";
    SettingsController* c = Controller();
    Step();
    EXPECT_TRUE(c->data.isSoundActive);
    EXPECT_FALSE(Muted());
    EXPECT_GE(log->Count(engine::LogType::Error, "LoadFromDisk errored out: "), 1);
}

TEST_F(SettingsTest, TheCheckMarkSlidesOnUnscaledTime) {
    SettingsController* c = Controller();
    Step();
    auto* check = c->soundCheck->GetComponent<engine::RectTransform>();
    // Thirty frames are more than enough for the mark to come to rest at 144, its place when the
    // sound is on.
    Steps(30);
    EXPECT_FLOAT_EQ(check->anchoredPosition.x, 144);
    // With the scale at 0, only unscaled time can move the mark.
    engine::Time::SetTimeScale(0);
    TapSound();
    Steps(6, 1.0 / 60);  // 0.1 s of the 0.2 s slide
    // Half of the slide from 144 to 0 is 72. The seven frames below bring the total to 13, one
    // more than the 12 that 0.2 s need.
    EXPECT_NEAR(check->anchoredPosition.x, 72, 1e-3);
    Steps(7, 1.0 / 60);
    EXPECT_FLOAT_EQ(check->anchoredPosition.x, 0);
}

TEST_F(SettingsTest, ADestroyedControllerLetsGoOfItsButtons) {
    SettingsController* c = Controller();
    Step();
    // The button is fetched before the controller goes, since the controller cannot be read
    // afterwards. It hangs under the canvas, not under the controller, and so stays alive.
    engine::Button* sound = c->soundButton.get();
    engine::Destroy(c->gameObject());
    Step();
    EXPECT_TRUE(sound->onClick.empty());
    TapSound();
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

// Adds a settings popup but no SettingsController, so a change of a switch after a toggle comes
// from the popup alone, and a record file would have to be its doing.
class SettingsPopupTest : public SettingsTest {
  protected:
    SettingsPopupTest() {
        popup = popup_rig::BuildPopup<ovrel::SettingsPopup>(
            "SettingsPopup", popup_rig::PopupCanvas(), true, [](ovrel::SettingsPopup& p, GameObject& panel) {
                // The toggles are assigned while the popup is being built, before it awakes.
                p.soundToggle = popup_rig::Element("SoundToggle", &panel, {0, 0}, {100, 100})
                                    ->AddComponent<engine::Toggle>();
                p.hapticToggle = popup_rig::Element("HapticToggle", &panel, {200, 0}, {100, 100})
                                     ->AddComponent<engine::Toggle>();
            });
        Step();
    }
    ovrel::SettingsPopup* popup = nullptr;
};

TEST_F(SettingsPopupTest, ShowSetsTheTogglesFromTheSwitchesWithoutChangingThem) {
    GlobalAudioManager::instance->SetMute(true);
    HapticManager::SetHapticState(false);
    int soundChanges = 0;
    // This listener is the test's own. It proves that the toggle really moved, so that the
    // unchanged switches below mean something.
    popup->soundToggle->onValueChanged.Add([&](bool) { ++soundChanges; });
    popup->Show();
    // The toggle shows the opposite of the mute state: muted is off.
    EXPECT_FALSE(popup->soundToggle->isOn());
    EXPECT_FALSE(popup->hapticToggle->isOn());
    EXPECT_EQ(soundChanges, 1) << "the toggle did change";
    EXPECT_TRUE(Muted()) << "but no switch did";
    EXPECT_FALSE(HapticManager::GetHapticState());
}

TEST_F(SettingsPopupTest, TogglesActOnTheSwitchesOnlyWhileShown) {
    popup->Show();
    // SetIsOn raises onValueChanged just as in the test above, and while the popup is shown its
    // listener passes the value on: off means muted.
    popup->soundToggle->SetIsOn(false);
    popup->hapticToggle->SetIsOn(false);
    EXPECT_TRUE(Muted());
    EXPECT_FALSE(HapticManager::GetHapticState());
    EXPECT_FALSE(std::filesystem::exists(RecordFile())) << "the popup never touches the saved settings";

    popup->Hide();
    // The toggle itself still changes after Hide, but the sound stays muted because nothing
    // listens any more.
    popup->soundToggle->SetIsOn(true);
    EXPECT_TRUE(Muted()) << "detached on hide";
}

TEST_F(SettingsPopupTest, ShowingTwiceAttachesOnceAndOneHideDetaches) {
    popup->Show();
    popup->Show();
    // No test listener is added here, so the one entry is the popup's own. A second entry would
    // apply changes twice and could outlast the single Hide below.
    EXPECT_EQ(popup->soundToggle->onValueChanged.size(), 1u);
    popup->Hide();
    EXPECT_TRUE(popup->soundToggle->onValueChanged.empty());
    EXPECT_TRUE(popup->hapticToggle->onValueChanged.empty());
}

}  // namespace

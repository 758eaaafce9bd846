/*
 * Checks HapticManager's static calls by reading the journal that the Haptics library keeps of
 * presets, vibrations and other calls. Whether a trigger plays depends on the stored on/off switch
 * and on whether the same preset has already played in the current frame. The tests therefore step
 * frames, flip the switch or restart the engine between triggers.
 */
#include "app/audio/HapticManager.h"

#include <gtest/gtest.h>

#include "platform/engine/io/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::haptics::Haptics;
using engine::haptics::JournalEntry;
using engine::haptics::PresetType;
using ovrel::HapticManager;

class HapticManagerTest : public testing_support::EngineTest {
  protected:
    // The test bodies begin in frame 1. Restart does not run this again, so after a restart a test
    // must step by itself.
    void SetUp() override { Step(); }
    int Vibrations() {
        int n = 0;
        for (const auto& e : Haptics::journal()) n += e.kind == JournalEntry::Kind::Vibrate;
        return n;
    }
};

TEST_F(HapticManagerTest, APresetPlaysAtMostOncePerFrame) {
    // The record is kept per preset: the second LightImpact is dropped, while MediumImpact still
    // plays in the same frame.
    HapticManager::Trigger(PresetType::LightImpact);
    HapticManager::Trigger(PresetType::LightImpact);
    HapticManager::Trigger(PresetType::MediumImpact);
    EXPECT_EQ(Haptics::PlayedPresets(),
              (std::vector<PresetType>{PresetType::LightImpact, PresetType::MediumImpact}));
    Step();
    HapticManager::Trigger(PresetType::LightImpact);
    EXPECT_EQ(Haptics::PlayedPresets().size(), 3u);
}

TEST_F(HapticManagerTest, NothingPlaysWithVibrationOffAndTheFrameRecordsStayUntouched) {
    HapticManager::SetHapticState(false);
    EXPECT_FALSE(HapticManager::GetHapticState());
    HapticManager::Trigger(PresetType::LightImpact);
    EXPECT_TRUE(Haptics::journal().empty());
    // Had the refused trigger marked LightImpact as played in this frame, the next one would be
    // dropped as a repeat.
    HapticManager::SetHapticState(true);
    HapticManager::Trigger(PresetType::LightImpact);  // same frame: not marked by the call above
    EXPECT_EQ(Haptics::PlayedPresets(), std::vector<PresetType>{PresetType::LightImpact});
}

TEST_F(HapticManagerTest, SwitchIsOnByDefaultAndKeptInThePreferenceStore) {
    EXPECT_TRUE(HapticManager::GetHapticState());
    HapticManager::SetHapticState(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ovrel_haptics_enabled"), 0);
    engine->Quit();
    Restart();
    EXPECT_FALSE(HapticManager::GetHapticState());
    HapticManager::SetHapticState(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ovrel_haptics_enabled"), 1);
}

TEST_F(HapticManagerTest, ASecondEngineStartsWithFreshFrameRecords) {
    Steps(4);  // frame 5
    HapticManager::Trigger(PresetType::Success);
    Restart();
    // Frame counting starts over with the new engine, so both triggers fall in frame 5. A record
    // left from the first engine would make this one look like a repeat and drop it.
    Steps(5);  // frame 5 again
    HapticManager::Trigger(PresetType::Success);
    EXPECT_EQ(Haptics::PlayedPresets(), std::vector<PresetType>{PresetType::Success});
}

// Vibration needs both conditions, so the test tries mobile without editor, editor without mobile,
// and then both.
TEST_F(HapticManagerTest, EditorOnAMobileTargetAlsoVibratesTheDevice) {
    Haptics::SetMobileTarget(true);
    HapticManager::Trigger(PresetType::LightImpact);
    EXPECT_EQ(Vibrations(), 0) << "not in the editor";
    settings.editor = true;
    Restart();
    Step();
    HapticManager::Trigger(PresetType::LightImpact);
    EXPECT_EQ(Vibrations(), 0) << "not a mobile target";
    // Restart cleared the mobile target, so it is set again.
    Haptics::SetMobileTarget(true);
    // LightImpact already played in this frame, so without a new frame the next trigger would be
    // dropped before any vibration.
    Step();
    HapticManager::Trigger(PresetType::LightImpact);
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(HapticManagerTest, InitialiseAndReleaseReachTheLibrary) {
    HapticManager::InitilaizeHaptic();
    EXPECT_TRUE(Haptics::initialized());
    HapticManager::ReleaseHaptic();
    EXPECT_FALSE(Haptics::initialized());
    ASSERT_EQ(Haptics::journal().size(), 2u);
}

}  // namespace

/*
 * Checks the record that the static Haptics class keeps of its calls, and the lifetime of its
 * state. The tests make calls on known frames, then compare the whole journal in order, so a
 * missing, extra or misplaced entry fails. The state belongs to the running engine, and restarting
 * that engine must reset it.
 */
#include "platform/haptics/Haptics.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::haptics::Haptics;
using engine::haptics::JournalEntry;
using engine::haptics::PresetType;

class HapticsTest : public testing_support::EngineTest {};

TEST_F(HapticsTest, EveryCallIsJournaledWithItsFrame) {
    // One step before the first call puts it on frame 1; the step between the presets moves the
    // rest to frame 2.
    Step();
    Haptics::Initialize();
    Haptics::PlayPreset(PresetType::LightImpact);
    Step();
    Haptics::PlayPreset(PresetType::MediumImpact);
    Haptics::Vibrate();
    Haptics::Release();
    // Kinds that play no preset carry Selection in the preset field, so the kind must be read
    // first.
    const std::vector<JournalEntry> expected = {
        {JournalEntry::Kind::Initialize, PresetType::Selection, 1},
        {JournalEntry::Kind::Preset, PresetType::LightImpact, 1},
        {JournalEntry::Kind::Preset, PresetType::MediumImpact, 2},
        {JournalEntry::Kind::Vibrate, PresetType::Selection, 2},
        {JournalEntry::Kind::Release, PresetType::Selection, 2},
    };
    EXPECT_EQ(Haptics::journal(), expected);
    EXPECT_EQ(Haptics::PlayedPresets(),
              (std::vector<PresetType>{PresetType::LightImpact, PresetType::MediumImpact}));
    EXPECT_FALSE(Haptics::initialized());
}

TEST_F(HapticsTest, StateStartsCleanForEveryEngine) {
    Haptics::Initialize();
    Haptics::SetMobileTarget(true);
    Haptics::PlayPreset(PresetType::Success);
    Restart();
    EXPECT_TRUE(Haptics::journal().empty());
    EXPECT_FALSE(Haptics::initialized());
    EXPECT_FALSE(Haptics::mobileTarget());
}

TEST(HapticsPresetTest, EveryPresetHasAName) {
    for (PresetType p : engine::haptics::kAllPresets) EXPECT_STRNE(engine::haptics::ToString(p), "?");
    EXPECT_STREQ(engine::haptics::ToString(PresetType::LightImpact), "LightImpact");
}

}  // namespace

/*
 * Trigger checks the stored switch, then compares the current frame with the preset's last one, so
 * several callers in one frame cause a single play. The frame records live in a function-local
 * static that a registered static reset empties, and the next Trigger fills it again.
 */
#include "app/audio/HapticManager.h"

#include <string>

#include "platform/engine/core/StaticReset.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/Prefs.h"

namespace ovrel {

namespace {
// A frame count that no real frame has.
constexpr long kNeverPlayed = -1;
}  // namespace

std::optional<std::map<HapticManager::PresetType, long>>& HapticManager::triggerFrameDict() {
    static std::optional<std::map<PresetType, long>> dict;
    // This static's initialiser runs once, so the reset is registered a single time however often
    // the accessor is called.
    static const bool reset = [] {
        engine::RegisterStaticReset([] { dict.reset(); });
        return true;
    }();
    (void)reset;
    return dict;
}

void HapticManager::Trigger(PresetType type) {
    auto& dict = triggerFrameDict();
    if (!dict) {
        dict.emplace();
        // Seeding with -1 instead of 0 lets a preset play even in frame 0.
        for (PresetType p : engine::haptics::kAllPresets) (*dict)[p] = kNeverPlayed;
    }
    if (!GetHapticState()) return;
    const long frame = engine::Time::frameCount();
    long& last = (*dict)[type];
    // Records are kept per preset, so two different presets can still play in the same frame.
    if (last == frame) return;
    engine::haptics::Haptics::PlayPreset(type);
    engine::Trace::Write(std::string("haptic: ") + engine::haptics::ToString(type));
    last = frame;
    if (engine::Application::isEditor() && engine::haptics::Haptics::mobileTarget())
        engine::haptics::Haptics::Vibrate();
}

bool HapticManager::GetHapticState() {
    return engine::PlayerPrefs::GetInt(STATE_KEY, 1) == 1;
}

void HapticManager::SetHapticState(bool state) {
    engine::PlayerPrefs::SetInt(STATE_KEY, state ? 1 : 0);
}

void HapticManager::InitilaizeHaptic() {
    engine::haptics::Haptics::Initialize();
}

void HapticManager::ReleaseHaptic() {
    engine::haptics::Haptics::Release();
}

}  // namespace ovrel

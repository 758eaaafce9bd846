#pragma once
// The haptics library: preset vibration patterns and the device's plain
// vibration. No motor is driven headless; every call is written to a journal
// (with the frame it came in) that tests read. Presets play whether or not
// the library was initialised; Initialize and Release are journaled too.
// The "mobile target" setting says whether the authoring editor builds for
// a phone (the editor can then also buzz the device).
#include <array>
#include <vector>

namespace engine::haptics {

enum class PresetType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

inline constexpr std::array<PresetType, 9> kAllPresets = {
    PresetType::Selection,   PresetType::Success,     PresetType::Warning,
    PresetType::Failure,     PresetType::LightImpact, PresetType::MediumImpact,
    PresetType::HeavyImpact, PresetType::RigidImpact, PresetType::SoftImpact,
};

const char* ToString(PresetType preset);

struct JournalEntry {
    enum class Kind { Initialize, Release, Preset, Vibrate };
    Kind kind = Kind::Preset;
    PresetType preset = PresetType::Selection;  // for Preset
    long frame = 0;

    bool operator==(const JournalEntry&) const = default;
};

class Haptics {
  public:
    static void Initialize();
    static void Release();
    static bool initialized();
    static void PlayPreset(PresetType preset);
    // The device's plain vibration.
    static void Vibrate();

    static bool mobileTarget();
    static void SetMobileTarget(bool mobile);

    static const std::vector<JournalEntry>& journal();
    // Preset plays in the journal, in order.
    static std::vector<PresetType> PlayedPresets();
    static void ClearJournal();
};

}  // namespace engine::haptics

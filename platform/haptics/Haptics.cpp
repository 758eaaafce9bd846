/*
 * Keeps the haptics flags and the journal in one lazily made state that the static methods reach
 * through S. Calls that leave an entry go through Write, which adds the frame. The initialized
 * flag is only stored and reported; no other call depends on it.
 */
#include "platform/haptics/Haptics.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"

namespace engine::haptics {

namespace {
struct State {
    bool initialized = false;
    bool mobileTarget = false;
    std::vector<JournalEntry> journal;
};

State& S() {
    static State state;
    // Registers the reset once, on the first use of the state. The lambda calls S itself, so it
    // must not run while this static is still being initialised.
    static const bool reset = [] {
        RegisterStaticReset([] { S() = State{}; });
        return true;
    }();
    (void)reset;
    return state;
}

long Frame() {
    // Entries made while there is no current engine get frame 0.
    return Engine::HasCurrent() ? Engine::Current().time().frameCount : 0;
}

// The default preset only fills the field for the other kinds. PlayedPresets filters by kind, so a
// Vibrate entry is not taken for a Selection.
void Write(JournalEntry::Kind kind, PresetType preset = PresetType::Selection) {
    S().journal.push_back({kind, preset, Frame()});
}
}  // namespace

const char* ToString(PresetType preset) {
    switch (preset) {
        case PresetType::Selection:
            return "Selection";
        case PresetType::Success:
            return "Success";
        case PresetType::Warning:
            return "Warning";
        case PresetType::Failure:
            return "Failure";
        case PresetType::LightImpact:
            return "LightImpact";
        case PresetType::MediumImpact:
            return "MediumImpact";
        case PresetType::HeavyImpact:
            return "HeavyImpact";
        case PresetType::RigidImpact:
            return "RigidImpact";
        case PresetType::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void Haptics::Initialize() {
    S().initialized = true;
    Write(JournalEntry::Kind::Initialize);
}

void Haptics::Release() {
    S().initialized = false;
    Write(JournalEntry::Kind::Release);
}

bool Haptics::initialized() {
    return S().initialized;
}

void Haptics::PlayPreset(PresetType preset) {
    Write(JournalEntry::Kind::Preset, preset);
}

void Haptics::Vibrate() {
    Write(JournalEntry::Kind::Vibrate);
}

bool Haptics::mobileTarget() {
    return S().mobileTarget;
}

void Haptics::SetMobileTarget(bool mobile) {
    S().mobileTarget = mobile;
}

const std::vector<JournalEntry>& Haptics::journal() {
    // This is the live vector: later calls append to it and may invalidate iterators into it.
    return S().journal;
}

std::vector<PresetType> Haptics::PlayedPresets() {
    std::vector<PresetType> out;
    for (const auto& e : S().journal)
        if (e.kind == JournalEntry::Kind::Preset) out.push_back(e.preset);
    return out;
}

void Haptics::ClearJournal() {
    S().journal.clear();
}

}  // namespace engine::haptics

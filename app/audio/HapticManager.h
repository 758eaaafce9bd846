#pragma once
// Plays the haptics library's presets, each at most once per frame, and holds
// the vibration switch ("ovrel_haptics_enabled" in the preference store, on
// by default). With vibration off nothing plays and the frame records stay
// as they were. With tracing on, each play writes "haptic: <preset>".
#include <map>
#include <optional>

#include "platform/haptics/Haptics.h"

namespace ovrel {

class HapticManager {
  public:
    static constexpr const char* STATE_KEY = "ovrel_haptics_enabled";
    using PresetType = engine::haptics::PresetType;

    static void Trigger(PresetType type);
    static bool GetHapticState();
    static void SetHapticState(bool state);
    static void InitilaizeHaptic();
    static void ReleaseHaptic();

  private:
    // Frame of each preset's last play; made on first use.
    static std::optional<std::map<PresetType, long>>& triggerFrameDict();
};

}  // namespace ovrel

#pragma once
// The saved sound and vibration settings, record "Settings_data": a JSON
// object with the two flags, both on by default.
#include "kit/saves/SaveData.h"

namespace ovrel {

struct SettingsData : SaveData {
    bool isSoundActive = true;
    bool isHapticActive = true;
    ENGINE_JSON_FIELDS(isSoundActive, isHapticActive)
};

}  // namespace ovrel

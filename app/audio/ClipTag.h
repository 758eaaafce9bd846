#pragma once
// The tags by which game code asks for sounds.
#include <cstdint>

namespace ovrel {

enum class ClipTag : std::int32_t {
    None = 0,
    UI_Tap = 1,
    UI_Confirm = 2,
    UI_Toggle = 3,
    Player_Collect = 4,
    Player_Shoot = 5,
    Player_Damage = 6,
    Heal = 7,
    Crystal_Hit = 8,
    Chest_Open = 9,
    ItemCollect = 10,
    BGM_MainMenu = 100,
};

// The tag's name ("UI_Tap"), or its number for a value without a name.
const char* ToString(ClipTag tag);

}  // namespace ovrel

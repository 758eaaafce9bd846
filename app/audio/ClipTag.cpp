/*
 * Gives each clip tag a fixed name for log and trace text; the results are string literals, so
 * callers may keep the pointer and must not free it.
 */
#include "app/audio/ClipTag.h"

namespace ovrel {

const char* ToString(ClipTag tag) {
    switch (tag) {
        case ClipTag::None:
            return "None";
        case ClipTag::UI_Tap:
            return "UI_Tap";
        case ClipTag::UI_Confirm:
            return "UI_Confirm";
        case ClipTag::UI_Toggle:
            return "UI_Toggle";
        case ClipTag::Player_Collect:
            return "Player_Collect";
        case ClipTag::Player_Shoot:
            return "Player_Shoot";
        case ClipTag::Player_Damage:
            return "Player_Damage";
        case ClipTag::Heal:
            return "Heal";
        case ClipTag::Crystal_Hit:
            return "Crystal_Hit";
        case ClipTag::Chest_Open:
            return "Chest_Open";
        case ClipTag::ItemCollect:
            return "ItemCollect";
        case ClipTag::BGM_MainMenu:
            return "BGM_MainMenu";
    }
    // Reached by a value cast from a number that no enumerator has, such as 50; the text does not
    // show the number.
    return "(unnamed tag)";
}

}  // namespace ovrel

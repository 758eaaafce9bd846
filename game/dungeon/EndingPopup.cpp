#include "game/dungeon/EndingPopup.h"

namespace game {

void EndingPopup::Show() {
    ++showCount_;
}

}  // namespace game

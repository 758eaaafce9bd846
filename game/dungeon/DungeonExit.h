#pragma once
// The dungeon's way out: interacting shows the exit popup.
#include "game/base/Interactable.h"

namespace game {

class DungeonExit : public Interactable {
  public:
    void Start() override;
    void Interact() override;
};

}  // namespace game

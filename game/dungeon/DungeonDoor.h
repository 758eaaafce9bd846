#pragma once
// The base's way into the dungeons: interacting opens the enter-dungeon
// popup with this door; entering spends every ticket the player holds and
// starts a run with them. With no dungeon manager, or one without dungeon
// scenes, entering logs an error before anything is spent or saved.
#include "game/base/Interactable.h"
#include "game/economy/ResourceCost.h"

namespace game {

class DungeonDoor : public Interactable {
  public:
    ResourceCost minEnteranceCost{ResourceType::DungeonTicket, 1};  // authored

    void Start() override;
    void Interact() override;
    void EnterDungeon();
};

}  // namespace game

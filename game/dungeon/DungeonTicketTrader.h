#pragma once
// The base's ticket seller: interacting opens the ticket popup with this
// trader. The first ticket the player ever gains costs `firstTicketCost`,
// every later one `ticketCost`; a trade adds `ticketReward` with animation.
#include "game/base/Interactable.h"
#include "game/economy/ResourceCost.h"

namespace game {

class DungeonTicketTrader : public Interactable {
  public:
    ResourceCost firstTicketCost{ResourceType::Gem, 0};         // authored
    ResourceCost ticketCost{ResourceType::Gem, 0};              // authored
    ResourceCost ticketReward{ResourceType::DungeonTicket, 1};  // authored

    void Start() override;
    void Interact() override;
    ResourceCost GetTicketCost() const;
    void TradeTicket();
};

}  // namespace game

/*
 * Prices and hands over tickets for the popup: Interact passes this trader to it, and the popup
 * calls back for the cost and, once it has taken the payment, for the trade.
 */
#include "game/dungeon/DungeonTicketTrader.h"

#include "game/dungeon/DungeonTicketPopup.h"
#include "game/dungeon/DungeonTrace.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/StatisticManager.h"
#include "platform/engine/core/Log.h"

namespace game {

void DungeonTicketTrader::Start() {
    TracePlace(*this);
}

void DungeonTicketTrader::Interact() {
    if (DungeonTicketPopup* popup = DungeonTicketPopup::instance.get())
        popup->SetInfo(*this);
    else
        engine::Debug::LogError("DungeonTicketTrader: there is no ticket popup to show");
}

ResourceCost DungeonTicketTrader::GetTicketCost() const {
    const StatisticManager* stats = StatisticManager::instance.get();
    // The total counts, not the tickets in hand: after gaining one ticket and using it, the
    // regular price still applies.
    const int gained = stats ? stats->GetTotalResourceAmount(ResourceType::DungeonTicket) : 0;
    return gained == 0 ? firstTicketCost : ticketCost;
}

// Takes no payment; the caller spends the price first.
void DungeonTicketTrader::TradeTicket() {
    if (ResourceManager* resources = ResourceManager::instance.get())
        if (ResourceController* row = resources->GetResource(ticketReward.resourceType))
            row->AddResource(ticketReward.amount, true);
}

}  // namespace game

/*
 * Links a ticket trader to the buy button. SetInfo takes the trader and its price before showing
 * the popup, and a click runs OnBuy, which ends in Refresh so that price and button follow the new
 * state. The trader is tested at each use, and when it is gone Refresh redraws with the last price
 * it gave.
 */
#include "game/dungeon/DungeonTicketPopup.h"

#include <string>

#include "game/dungeon/DungeonTicketTrader.h"

namespace game {

void DungeonTicketPopup::Awake() {
    BasePopup::Awake();
    // A stray instance never subscribes to the button.
    if (IsStray()) return;
    if (engine::Button* b = buyButton.get()) b->onClick.Add<&DungeonTicketPopup::OnBuy>(this);
}

void DungeonTicketPopup::OnDestroy() {
    if (engine::Button* b = buyButton.get()) b->onClick.Remove<&DungeonTicketPopup::OnBuy>(this);
    BasePopup::OnDestroy();
}

void DungeonTicketPopup::SetInfo(DungeonTicketTrader& trader) {
    dungeonTicket = &trader;
    resourceCost = trader.GetTicketCost();
    Refresh();
    Show();
}

void DungeonTicketPopup::Refresh() {
    if (const DungeonTicketTrader* trader = dungeonTicket.get()) resourceCost = trader->GetTicketCost();
    if (engine::Text* t = gemCostText.get()) t->text = std::to_string(resourceCost.amount);
    const bool enough = resourceCost.HasEnoughResources();
    if (engine::Button* b = buyButton.get()) b->gameObject()->SetActive(enough);
    if (engine::Text* t = notEnoughText.get()) {
        t->gameObject()->SetActive(!enough);
        t->text = kNotEnoughText;
    }
}

void DungeonTicketPopup::OnBuy() {
    DungeonTicketTrader* trader = dungeonTicket.get();
    // Funds are checked again at the click, because they may have changed since Refresh last set
    // the button's visibility.
    if (trader && resourceCost.HasEnoughResources()) {
        resourceCost.SpendResources();
        trader->TradeTicket();
    }
    Refresh();
}

}  // namespace game

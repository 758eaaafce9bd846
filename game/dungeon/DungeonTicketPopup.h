#pragma once
// The popup at the ticket trader: the price in gems, and the buy button when
// the player holds enough ("NOT ENOUGH GEM" otherwise). Buying spends the
// price, trades a ticket and refreshes, so the price switches from the first
// ticket's to the regular one once a ticket was gained. A buy without enough
// in hand only refreshes.
#include "app/popups/BasePopup.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class DungeonTicketTrader;

class DungeonTicketPopup : public ovrel::BasePopup<DungeonTicketPopup> {
  public:
    static constexpr const char* kNotEnoughText = "NOT ENOUGH GEM";

    engine::Ref<engine::Button> buyButton;    // authored
    engine::Ref<engine::Text> notEnoughText;  // authored
    engine::Ref<engine::Text> gemCostText;    // authored
    engine::Ref<DungeonTicketTrader> dungeonTicket;
    ResourceCost resourceCost;

    void Awake() override;
    void OnDestroy() override;
    void SetInfo(DungeonTicketTrader& trader);
    void Refresh();

  private:
    void OnBuy();
};

}  // namespace game

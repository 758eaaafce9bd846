#pragma once
// The popup at the dungeon door: it names the entrance price ("NEED 1
// <sprite name="Ticket">") and shows the buy button when the player holds
// enough, "NOT ENOUGH TICKET" otherwise. Buying enters the dungeon through
// the door, then hides the popup.
#include <string>

#include "app/popups/BasePopup.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class DungeonDoor;

class EnterDungeonPopup : public ovrel::BasePopup<EnterDungeonPopup> {
  public:
    engine::Ref<engine::Button> buyButton;    // authored
    engine::Ref<engine::Text> infoText;       // authored
    engine::Ref<engine::Text> notEnoughText;  // authored
    engine::Ref<DungeonDoor> dungeon;
    ResourceCost resourceCost;

    void Awake() override;
    void OnDestroy() override;
    void SetInfo(DungeonDoor& door);

  private:
    void OnBuy();
};

}  // namespace game

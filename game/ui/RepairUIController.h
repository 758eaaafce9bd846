#pragma once
// One row of the repair station: a part's name, price and icon, and its
// repair button (pressable exactly while the player has the price) or, once
// repaired, a tick. A tap on an affordable, unrepaired row spends the price,
// shows the tick and reports the repair to the popup's workshop; on a row
// already repaired or one the player cannot pay it does nothing.
#include "game/economy/ResourceCost.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class RepairStationPopup;

class RepairUIController : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Text> costTmp;
    engine::Ref<engine::Image> tick;
    engine::Ref<engine::GameObject> buttonHolder;
    ResourceCost resourceCost;
    int index = 0;
    // The popup that built the row (the live popup when empty).
    engine::Ref<RepairStationPopup> popup;

    void Awake() override;
    void OnDestroy() override;
    void OnTap();
    void UpdateButtonState();
    // Shows the tick instead of the button, or the opposite.
    void SetRepaired(bool repaired);
    bool IsRepaired() const { return repaired_; }

  private:
    bool repaired_ = false;
};

}  // namespace game

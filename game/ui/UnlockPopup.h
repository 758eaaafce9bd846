#pragma once
// The popup that sells an unlockable: SetInfo keeps the object and its price
// and shows the popup.
#include "app/popups/BasePopup.h"
#include "game/economy/ResourceCost.h"

namespace game {

class UnlockableInteractable;

class UnlockPopup : public ovrel::BasePopup<UnlockPopup> {
  public:
    engine::Ref<UnlockableInteractable> unlockable;
    ResourceCost resourceCost;

    void SetInfo(UnlockableInteractable& target);
};

}  // namespace game

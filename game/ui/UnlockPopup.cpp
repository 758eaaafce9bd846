#include "game/ui/UnlockPopup.h"

#include "game/base/UnlockableInteractable.h"

namespace game {

void UnlockPopup::SetInfo(UnlockableInteractable& target) {
    unlockable = &target;
    resourceCost = target.GetUnlockCost();
    Show();
}

}  // namespace game

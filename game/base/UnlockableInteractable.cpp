/*
 * Runs the locked half of an interactable's life: Interact hands the object to the unlock popup
 * while it is locked, and Unlock ends that state and tells the listeners.
 */
#include "game/base/UnlockableInteractable.h"

#include "game/base/InteractionArea.h"
#include "game/ui/UnlockPopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace game {

void UnlockableInteractable::Awake() {
    interactionArea = GetComponentInChildren<InteractionArea>(true);
}

void UnlockableInteractable::Interact() {
    if (isUnlocked) return;
    UnlockPopup* popup = UnlockPopup::instance.get();
    if (!popup) {
        engine::Debug::LogError(
            "UnlockableInteractable | No unlock popup to show for " + engine::Trace::PathOf(*gameObject()),
            this);
        return;
    }
    popup->SetInfo(*this);
}

void UnlockableInteractable::Unlock() {
    isUnlocked = true;
    if (InteractionArea* area = interactionArea.get()) area->gameObject()->SetActive(false);
    engine::Trace::Write("unlocked: " + engine::Trace::PathOf(*gameObject()), this);
    // Raised last, so listeners already see isUnlocked as true and the zone switched off.
    UnlockedEvent.Raise(*this);
}

}  // namespace game

/*
 * Broadcasts one event and leaves the hiding to its subscribers.
 */
#include "app/popups/PopupManager.h"

namespace ovrel {

void PopupManager::HideAllPopups() {
    AllPopupsHiddenEvent.Raise();
}

}  // namespace ovrel

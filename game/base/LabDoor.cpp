/*
 * Unlocks the door through the base class, then slides the leaf aside with a tween whose
 * completion switches it off.
 */
#include "game/base/LabDoor.h"

#include "platform/engine/core/GameObject.h"
#include "platform/tween/Shortcuts.h"

namespace game {

void LabDoor::Unlock() {
    if (isUnlocked) return;
    UnlockableInteractable::Unlock();
    engine::Transform* leaf = mesh.get();
    if (!leaf) return;
    // The target is relative: a leaf at x = 1 ends at -1.
    engine::tween::LocalMoveX(*leaf, leaf->localPosition().x - kSlideDistance, kSlideSeconds)
        ->OnComplete([r = engine::Ref<engine::Transform>(leaf)] {
            if (engine::Transform* t = r.get()) t->gameObject()->SetActive(false);
        });
}

}  // namespace game

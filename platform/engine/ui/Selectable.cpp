/*
 * Decides whether a control reacts, by walking from its own object up to the root on each call, so
 * group changes take effect at once.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* g = gameObject(); g; g = g->parentObject()) {
        if (const auto* group = g->GetComponent<CanvasGroup>()) {
            // Tested before the stop below, so a group that ignores its parents can still block
            // the control itself.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    }
    return true;
}

}  // namespace engine

#include "app/popups/PopupUtilities.h"

namespace ovrel {

void PopupUtilities::BringToFront(engine::Transform& transform) {
    if (engine::Transform* parent = transform.parent()) transform.SetSiblingIndex(parent->childCount() - 1);
}

}  // namespace ovrel

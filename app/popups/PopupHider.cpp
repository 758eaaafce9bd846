/*
 * Connects a button's click to hiding a popup. Awake adds the listener only when both are found,
 * and OnDestroy removes it if the button still exists.
 */
#include "app/popups/PopupHider.h"

#include "app/popups/PopupUtilities.h"

#include "platform/engine/core/Log.h"

namespace ovrel {

IBasePopup* PopupHider::popup() const {
    return dynamic_cast<IBasePopup*>(popup_.get());
}

void PopupHider::Awake() {
    popup_ = PopupUtilities::PopupInParents(gameObject());
    button_ = GetComponent<engine::Button>();
    if (!popup_ || !button_) {
        engine::Debug::LogError("PopupHider on " + gameObject()->name() +
                                " needs a popup above it and a button on it");
        return;
    }
    button_->onClick.Add<&PopupHider::OnTap>(this);
}

void PopupHider::OnDestroy() {
    if (engine::Button* button = button_.get()) button->onClick.Remove<&PopupHider::OnTap>(this);
}

void PopupHider::OnTap() {
    // The popup is looked up at each tap, so one destroyed earlier is ignored.
    if (IBasePopup* p = popup()) p->Hide();
}

}  // namespace ovrel

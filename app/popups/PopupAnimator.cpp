/*
 * Ties a popup's shown and hidden events to the appear and disappear animations of a rectangle.
 * Awake subscribes only when it has found both, and later uses check the references again, so a
 * popup or rectangle that has since gone is skipped.
 */
#include "app/popups/PopupAnimator.h"

#include "app/popups/PopupUtilities.h"
#include "platform/engine/core/Log.h"

namespace ovrel {

void PopupAnimator::Awake() {
    popup_ = PopupUtilities::PopupInParents(gameObject());
    rectTransform = GetComponent<engine::RectTransform>();
    IBasePopup* p = popup();
    if (!p || !rectTransform) {
        engine::Debug::LogError("PopupAnimator on " + gameObject()->name() +
                                " needs a popup above it and a rect transform on it");
        return;
    }
    p->PopupShownEvent.Add<&PopupAnimator::OnShown>(this);
    p->PopupHiddenEvent.Add<&PopupAnimator::OnHidden>(this);
}

void PopupAnimator::OnDestroy() {
    if (IBasePopup* p = popup()) {
        p->PopupShownEvent.Remove<&PopupAnimator::OnShown>(this);
        p->PopupHiddenEvent.Remove<&PopupAnimator::OnHidden>(this);
    }
}

IBasePopup* PopupAnimator::popup() const {
    // The reference holds a component, so this casts across to the popup interface; an empty
    // reference gives null.
    return dynamic_cast<IBasePopup*>(popup_.get());
}

void PopupAnimator::OnShown() {
    if (engine::RectTransform* rt = rectTransform.get()) PopupUtilities::AnimateAppear(*rt);
}

void PopupAnimator::OnHidden() {
    if (engine::RectTransform* rt = rectTransform.get()) PopupUtilities::AnimateDisappear(*rt);
}

}  // namespace ovrel

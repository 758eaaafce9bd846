#pragma once
// Plays a popup's scale animation: at creation it finds the popup on its own
// object or its parents and subscribes to its shown event (the appear
// animation on its own rectangle) and hidden event (the disappear animation).
// It unsubscribes in its destroy hook while the popup is still alive. Without
// a popup or a rectangle it logs an error and does nothing.
#include "app/popups/IBasePopup.h"
#include "platform/engine/ui/RectTransform.h"

namespace ovrel {

class PopupAnimator : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::RectTransform> rectTransform;

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnShown();
    void OnHidden();
    IBasePopup* popup() const;
    // The popup as the component it is, so its liveness can be checked.
    engine::Ref<engine::Component> popup_;
};

}  // namespace ovrel

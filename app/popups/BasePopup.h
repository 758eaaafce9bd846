#pragma once
// Base of every popup: a scene-wide singleton of its own type (T) that shows
// and hides through the fading canvas on its object.
//
// - Show: fades in, moves the popup in front of its siblings, marks it shown,
//   raises PopupShownEvent. Hide: marks it hidden, fades out, raises
//   PopupHiddenEvent. Both may be called in any order and repeatedly; each
//   call raises its event. Derived popups override Show, Hide and Awake and
//   call the base.
// - At creation it finds the canvas visibility controller on its object (a
//   popup without one logs an error and shows and hides without fading).
// - At start it subscribes to the popup manager's AllPopupsHiddenEvent when a
//   manager exists then, and removes that handler in its destroy hook, so a
//   destroyed popup is never called by a later HideAllPopups.
// - With tracing on, every Show and Hide writes "popup shown: <name>" or
//   "popup hidden: <name>".
#include "app/popups/IBasePopup.h"
#include "app/popups/PopupManager.h"
#include "app/popups/PopupUtilities.h"
#include "kit/core/MonoSingleton.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace ovrel {

template <class T>
class BasePopup : public MonoSingleton<T>, public IBasePopup {
  public:
    bool isShown = false;
    engine::Ref<CanvasVisibilityController> visibility;

    void Awake() override {
        MonoSingleton<T>::Awake();
        visibility = this->template GetComponent<CanvasVisibilityController>();
        if (!visibility)
            engine::Debug::LogError("Popup " + this->gameObject()->name() +
                                    " has no canvas visibility controller");
    }

    void Start() override {
        if (this->IsStray()) return;
        if (PopupManager* manager = PopupManager::instance.get()) {
            manager->AllPopupsHiddenEvent.Add<&BasePopup::OnPopupsShouldHide>(this);
            manager_ = manager;
        }
    }

    void OnDestroy() override {
        if (PopupManager* manager = manager_.get())
            manager->AllPopupsHiddenEvent.Remove<&BasePopup::OnPopupsShouldHide>(this);
        manager_.Reset();
    }

    void Show() override {
        if (CanvasVisibilityController* v = visibility.get()) v->Show();
        PopupUtilities::BringToFront(this->transform());
        isShown = true;
        engine::Trace::Write("popup shown: " + this->gameObject()->name());
        PopupShownEvent.Raise();
    }

    void Hide() override {
        isShown = false;
        if (CanvasVisibilityController* v = visibility.get()) v->Hide();
        engine::Trace::Write("popup hidden: " + this->gameObject()->name());
        PopupHiddenEvent.Raise();
    }

  private:
    void OnPopupsShouldHide() { Hide(); }
    engine::Ref<PopupManager> manager_;
};

}  // namespace ovrel

#include "app/popups/PopupHider.h"

#include "platform/engine/Log.h"

namespace ovrel {

namespace {
engine::Component* PopupComponentInParents(const engine::GameObject* g) {
    for (; g; g = g->parentObject()) {
        for (const auto& c : g->components()) {
            if (c->alive() && dynamic_cast<IBasePopup*>(c.get())) return c.get();
        }
    }
    return nullptr;
}
}  // namespace

IBasePopup* PopupHider::popup() const {
    return dynamic_cast<IBasePopup*>(popup_.get());
}

void PopupHider::Awake() {
    popup_ = PopupComponentInParents(gameObject());
    button_ = GetComponent<engine::Button>();
    if (!popup_ || !button_) {
        engine::Debug::LogError("PopupHider on " + gameObject()->name() +
                                " needs a popup above it and a button on it");
        return;
    }
    button_->onClick.Add(this, &PopupHider::OnTap);
}

void PopupHider::OnDestroy() {
    if (engine::Button* button = button_.get()) button->onClick.Remove(this, &PopupHider::OnTap);
}

void PopupHider::OnTap() {
    if (IBasePopup* p = popup()) p->Hide();
}

}  // namespace ovrel

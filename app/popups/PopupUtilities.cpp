#include "app/popups/PopupUtilities.h"

#include "app/popups/IBasePopup.h"
#include "platform/tween/Tweens.h"

namespace ovrel {

using engine::tween::Ease;
using engine::tween::Tweens;

void PopupUtilities::BringToFront(engine::Transform& transform) {
    if (engine::Transform* parent = transform.parent()) transform.SetSiblingIndex(parent->childCount() - 1);
}

namespace {
void SetScaleY(engine::RectTransform& rect, float y) {
    engine::Vector3 s = rect.transform().localScale();
    s.y = y;
    rect.transform().SetLocalScale(s);
}

std::shared_ptr<engine::tween::ValueTween<float>> ScaleY(engine::RectTransform& rect, float from, float to) {
    Tweens::Kill(&rect);
    SetScaleY(rect, from);
    engine::RectTransform* target = &rect;  // the tween dies with its target
    auto tween =
        Tweens::To([target] { return target->transform().localScale().y; },
                   [target](float y) { SetScaleY(*target, y); }, to, PopupUtilities::kAnimationSeconds);
    tween->SetUpdate(true).SetTarget(&rect);
    return tween;
}
}  // namespace

void PopupUtilities::AnimateAppear(engine::RectTransform& rect) {
    ScaleY(rect, kAppearFrom, 1)->SetEase(Ease::OutBack, kAppearOvershoot);
}

void PopupUtilities::AnimateDisappear(engine::RectTransform& rect) {
    ScaleY(rect, 1, kDisappearTo)->SetEase(Ease::InCubic);
}

engine::Component* PopupUtilities::PopupInParents(const engine::GameObject* g) {
    for (; g; g = g->parentObject()) {
        for (const auto& c : g->components()) {
            if (c->alive() && dynamic_cast<IBasePopup*>(c.get())) return c.get();
        }
    }
    return nullptr;
}

}  // namespace ovrel

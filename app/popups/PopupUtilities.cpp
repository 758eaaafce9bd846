/*
 * Both animations go through one helper that clears the transform's tweens, sets the starting
 * scale and returns the new tween, so the callers differ just in their end values and easing. The
 * ordering and the popup lookup work directly on the object tree.
 */
#include "app/popups/PopupUtilities.h"

#include "app/popups/IBasePopup.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace ovrel {

using engine::tween::Ease;
using engine::tween::Tweens;

void PopupUtilities::BringToFront(engine::Transform& transform) {
    // The last index is one less than the child count: with 4 children the transform goes to index
    // 3.
    if (engine::Transform* parent = transform.parent()) transform.SetSiblingIndex(parent->childCount() - 1);
}

namespace {
std::shared_ptr<engine::tween::ValueTween<float>> AnimateScaleY(engine::RectTransform& rect, float from,
                                                                float to) {
    engine::Transform& transform = rect.transform();
    Tweens::Kill(&transform);
    engine::Vector3 s = transform.localScale();
    s.y = from;
    transform.SetLocalScale(s);
    auto tween = engine::tween::ScaleY(transform, to, PopupUtilities::kAnimationSeconds);
    tween->SetUpdate(true);
    return tween;
}
}  // namespace

void PopupUtilities::AnimateAppear(engine::RectTransform& rect) {
    AnimateScaleY(rect, kAppearFrom, 1)->SetEase(Ease::OutBack, kAppearOvershoot);
}

void PopupUtilities::AnimateDisappear(engine::RectTransform& rect) {
    AnimateScaleY(rect, 1, kDisappearTo)->SetEase(Ease::InCubic);
}

engine::Component* PopupUtilities::PopupInParents(const engine::GameObject* g) {
    // The walk starts at the object itself, so the nearest popup wins, and a null object gives
    // nullptr.
    for (; g; g = g->parentObject()) {
        for (const auto& c : g->components()) {
            if (c->alive() && dynamic_cast<IBasePopup*>(c.get())) return c.get();
        }
    }
    return nullptr;
}

}  // namespace ovrel

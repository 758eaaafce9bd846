#include "platform/tween/Shortcuts.h"

#include "platform/tween/Tweens.h"

namespace engine::tween {

std::shared_ptr<ValueTween<Vector3>> LocalMove(RectTransform& rect, Vector3 end, float duration) {
    Ref<RectTransform> r(&rect);
    auto t = Tweens::To([r] { return r->localPosition(); },
                        [r](Vector3 v) {
                            if (r) r->SetLocalPosition(v);
                        },
                        end, duration);
    t->SetTarget(&rect);
    return t;
}

std::shared_ptr<ValueTween<Vector3>> Move(RectTransform& rect, Vector3 end, float duration) {
    Ref<RectTransform> r(&rect);
    auto t = Tweens::To([r] { return r->position(); },
                        [r](Vector3 v) {
                            if (r) r->SetPosition(v);
                        },
                        end, duration);
    t->SetTarget(&rect);
    return t;
}

std::shared_ptr<ValueTween<Vector3>> Scale(Transform& transform, Vector3 end, float duration) {
    Ref<Transform> r(&transform);
    auto t = Tweens::To([r] { return r->localScale(); },
                        [r](Vector3 v) {
                            if (r) r->SetLocalScale(v);
                        },
                        end, duration);
    t->SetTarget(&transform);
    return t;
}

std::shared_ptr<ValueTween<float>> ScaleY(Transform& transform, float end, float duration) {
    Ref<Transform> r(&transform);
    auto t = Tweens::To([r] { return r->localScale().y; },
                        [r](float y) {
                            if (!r) return;
                            Vector3 s = r->localScale();
                            s.y = y;
                            r->SetLocalScale(s);
                        },
                        end, duration);
    t->SetTarget(&transform);
    return t;
}

std::shared_ptr<ValueTween<Vector2>> AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> r(&rect);
    auto t = Tweens::To([r] { return r->anchoredPosition; },
                        [r](Vector2 v) {
                            if (r) r->anchoredPosition = v;
                        },
                        end, duration);
    t->SetTarget(&rect);
    return t;
}

std::shared_ptr<ValueTween<float>> AnchorPosX(RectTransform& rect, float end, float duration) {
    Ref<RectTransform> r(&rect);
    auto t = Tweens::To([r] { return r->anchoredPosition.x; },
                        [r](float x) {
                            if (r) r->anchoredPosition.x = x;
                        },
                        end, duration);
    t->SetTarget(&rect);
    return t;
}

std::shared_ptr<ValueTween<Color>> ColorTo(Graphic& graphic, Color end, float duration) {
    Ref<Graphic> r(&graphic);
    auto t = Tweens::To([r] { return r->color; },
                        [r](Color c) {
                            if (r) r->color = c;
                        },
                        end, duration);
    t->SetTarget(&graphic);
    return t;
}

std::shared_ptr<ValueTween<float>> Fade(Graphic& graphic, float alpha, float duration) {
    Ref<Graphic> r(&graphic);
    auto t = Tweens::To([r] { return r->color.a; },
                        [r](float a) {
                            if (r) r->color.a = a;
                        },
                        alpha, duration);
    t->SetTarget(&graphic);
    return t;
}

}  // namespace engine::tween

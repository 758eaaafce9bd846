/*
 * Builds value tweens by pairing a lambda that reads one property with a lambda that writes it.
 * The factories all end in one template, which wraps the pair around a guarded reference and sets
 * the tween's target. The read happens in ValueTween::Startup, so a tween starts from what the
 * property holds once the delay is over, not from its value when the factory was called. After
 * that the tween only writes, and changes made to the same property by other code are overwritten
 * at the next step.
 */
#include "platform/tween/Shortcuts.h"

#include "platform/tween/Tweens.h"

namespace engine::tween {

namespace {

// A tween of one property of `owner`, targeted at it: `get(owner)` reads the
// property, `set(owner, value)` writes it, and a write after the owner is
// destroyed does nothing.
template <class Value, class Owner, class Get, class Set>
std::shared_ptr<ValueTween<Value>> Shortcut(Owner& owner, Value end, float duration, Get get, Set set) {
    // Both lambdas hold their own copy of this reference, because the tween can outlive the owner
    // and a captured plain reference would dangle.
    Ref<Owner> r(&owner);
    auto t = Tweens::To(std::function<Value()>([r, get] { return get(*r); }),
                        std::function<void(Value)>([r, set](Value v) {
                            if (r) set(*r, v);
                        }),
                        end, duration);
    // If a runner already holds the tween, this also files it under the owner in that runner's
    // index.
    t->SetTarget(&owner);
    return t;
}

// A tween of one axis (0 x, 1 y, 2 z) of a transform's local position.
std::shared_ptr<ValueTween<float>> LocalMoveAxis(Transform& transform, int axis, float end, float duration) {
    return Shortcut<float>(
        transform, end, duration, [axis](Transform& o) { return o.localPosition()[axis]; },
        [axis](Transform& o, float v) {
            // The vector is read afresh at each write. With x at 5 from this tween and y just set
            // to 3 by another, the write keeps the 3.
            Vector3 p = o.localPosition();
            p[axis] = v;
            o.SetLocalPosition(p);
        });
}

}  // namespace

std::shared_ptr<ValueTween<Vector3>> LocalMove(RectTransform& rect, Vector3 end, float duration) {
    return Shortcut<Vector3>(
        rect, end, duration, [](RectTransform& o) { return o.localPosition(); },
        [](RectTransform& o, Vector3 v) { o.SetLocalPosition(v); });
}

std::shared_ptr<ValueTween<Vector3>> LocalMove(Transform& transform, Vector3 end, float duration) {
    // All three axes are written at each step, so a one-axis tween running on the same transform
    // competes with this one.
    return Shortcut<Vector3>(
        transform, end, duration, [](Transform& o) { return o.localPosition(); },
        [](Transform& o, Vector3 v) { o.SetLocalPosition(v); });
}

std::shared_ptr<ValueTween<float>> LocalMoveX(Transform& transform, float end, float duration) {
    return LocalMoveAxis(transform, 0, end, duration);
}

std::shared_ptr<ValueTween<float>> LocalMoveY(Transform& transform, float end, float duration) {
    return LocalMoveAxis(transform, 1, end, duration);
}

std::shared_ptr<ValueTween<float>> LocalMoveZ(Transform& transform, float end, float duration) {
    return LocalMoveAxis(transform, 2, end, duration);
}

std::shared_ptr<ValueTween<float>> MoveY(Transform& transform, float end, float duration) {
    return Shortcut<float>(
        transform, end, duration, [](Transform& o) { return o.position().y; },
        [](Transform& o, float y) {
            // World x and z are taken at each step, so sideways movement during the tween is kept
            // while y follows the tween.
            Vector3 p = o.position();
            p.y = y;
            o.SetPosition(p);
        });
}

std::shared_ptr<ValueTween<Vector3>> Move(RectTransform& rect, Vector3 end, float duration) {
    return Shortcut<Vector3>(
        rect, end, duration, [](RectTransform& o) { return o.position(); },
        [](RectTransform& o, Vector3 v) { o.SetPosition(v); });
}

std::shared_ptr<ValueTween<Vector3>> Scale(Transform& transform, Vector3 end, float duration) {
    return Shortcut<Vector3>(
        transform, end, duration, [](Transform& o) { return o.localScale(); },
        [](Transform& o, Vector3 v) { o.SetLocalScale(v); });
}

std::shared_ptr<ValueTween<float>> ScaleY(Transform& transform, float end, float duration) {
    return Shortcut<float>(
        transform, end, duration, [](Transform& o) { return o.localScale().y; },
        [](Transform& o, float y) {
            Vector3 s = o.localScale();
            s.y = y;
            o.SetLocalScale(s);
        });
}

std::shared_ptr<ValueTween<Vector2>> AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Shortcut<Vector2>(
        rect, end, duration, [](RectTransform& o) { return o.anchoredPosition; },
        [](RectTransform& o, Vector2 v) { o.anchoredPosition = v; });
}

std::shared_ptr<ValueTween<float>> AnchorPosX(RectTransform& rect, float end, float duration) {
    // Writes the one component in place, so y needs no reading back.
    return Shortcut<float>(
        rect, end, duration, [](RectTransform& o) { return o.anchoredPosition.x; },
        [](RectTransform& o, float x) { o.anchoredPosition.x = x; });
}

std::shared_ptr<ValueTween<Color>> ColorTo(Graphic& graphic, Color end, float duration) {
    // Alpha is written too: with a Fade on the same graphic, whichever tween is advanced later in
    // the frame decides it.
    return Shortcut<Color>(
        graphic, end, duration, [](Graphic& o) { return o.color; }, [](Graphic& o, Color c) { o.color = c; });
}

std::shared_ptr<ValueTween<float>> Fade(Graphic& graphic, float alpha, float duration) {
    // Interpolation is not clamped, so an overshooting ease can carry alpha past its end value for
    // part of the tween.
    return Shortcut<float>(
        graphic, alpha, duration, [](Graphic& o) { return o.color.a; },
        [](Graphic& o, float a) { o.color.a = a; });
}

std::shared_ptr<ValueTween<float>> Value(Slider& slider, float end, float duration) {
    return Shortcut<float>(
        slider, end, duration, [](Slider& o) { return o.value(); },
        [](Slider& o, float v) { o.SetValue(v); });
}

}  // namespace engine::tween

#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/io/Screen.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

namespace {
// The rect transform of the element's parent object, or nullptr when the
// parent is none or not a UI element (the element then lies on the screen).
const RectTransform* ParentRect(const RectTransform& rt) {
    const GameObject* parent = rt.gameObject()->parentObject();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// An element's rectangle in pixels and the scale its children's offsets and
// sizes take: the canvas scaler's factor times the local scales above them.
struct Placement {
    Rect rect;
    Vector2 childScale{1, 1};
};

Placement Place(const RectTransform& rt) {
    Placement p;
    if (const RectTransform* prt = ParentRect(rt)) {
        p = Place(*prt);
    } else {
        p.rect = Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    const Rect& pr = p.rect;
    const Vector2 s = p.childScale;
    const Vector2 aMin{pr.x + rt.anchorMin.x * pr.width, pr.y + rt.anchorMin.y * pr.height};
    const Vector2 aMax{pr.x + rt.anchorMax.x * pr.width, pr.y + rt.anchorMax.y * pr.height};
    const Vector3 own = rt.transform().localScale();
    const Vector2 sz{(aMax.x - aMin.x + rt.sizeDelta.x * s.x) * own.x,
                     (aMax.y - aMin.y + rt.sizeDelta.y * s.y) * own.y};
    const Vector2 pivotPos{aMin.x + (aMax.x - aMin.x) * rt.pivot.x + rt.anchoredPosition.x * s.x,
                           aMin.y + (aMax.y - aMin.y) * rt.pivot.y + rt.anchoredPosition.y * s.y};
    Placement out;
    out.rect = Rect{pivotPos.x - rt.pivot.x * sz.x, pivotPos.y - rt.pivot.y * sz.y, sz.x, sz.y};
    float factor = 1;
    if (const auto* scaler = rt.GetComponent<CanvasScaler>()) factor = scaler->scaleFactor();
    out.childScale = {s.x * own.x * factor, s.y * own.y * factor};
    return out;
}

// The scale the element's own offsets take.
Vector2 OffsetScale(const RectTransform& rt) {
    const RectTransform* prt = ParentRect(rt);
    return prt ? Place(*prt).childScale : Vector2{1, 1};
}

// The parent element's pivot on the screen (the screen's origin without one).
Vector3 ParentPivot(const RectTransform& rt) {
    const RectTransform* prt = ParentRect(rt);
    return prt ? prt->position() : Vector3{};
}
}  // namespace

Rect RectTransform::screenRect() const {
    return Place(*this).rect;
}

Vector2 RectTransform::size() const {
    const Rect r = screenRect();
    return {r.width, r.height};
}

Vector3 RectTransform::position() const {
    const Rect r = screenRect();
    return {r.x + pivot.x * r.width, r.y + pivot.y * r.height, 0};
}

void RectTransform::SetPosition(Vector3 screenPoint) {
    const Vector3 now = position();
    const Vector2 s = OffsetScale(*this);
    // An axis squashed to nothing has no position to move to.
    if (s.x != 0) anchoredPosition.x += (screenPoint.x - now.x) / s.x;
    if (s.y != 0) anchoredPosition.y += (screenPoint.y - now.y) / s.y;
}

Vector3 RectTransform::localPosition() const {
    return position() - ParentPivot(*this);
}

void RectTransform::SetLocalPosition(Vector3 offset) {
    SetPosition(ParentPivot(*this) + offset);
}

Quaternion RectTransform::localRotation() const {
    return transform().localRotation();
}

void RectTransform::SetLocalRotation(Quaternion rotation) {
    transform().SetLocalRotation(rotation);
}

}  // namespace engine

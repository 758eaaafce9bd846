#pragma once
// Layout of a UI element relative to its parent's rectangle (the screen for
// an element directly under a canvas root). The element's local scale (on its
// transform) scales its rectangle about its pivot, and with it every element
// below it. A canvas scaler on an element (see Canvas.h) scales the offsets
// and sizes of the elements below it.
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
  public:
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // Stretches the element over its whole parent.
    void Stretch();
    // The element's rectangle in screen pixels.
    Rect screenRect() const;
    // Width and height of the element.
    Vector2 size() const;

    // Placement by screen pixels, as on an overlay canvas. The position is the
    // pivot's point on the screen (z 0); setting it shifts anchoredPosition so
    // that the pivot lands there. The local position is the pivot's offset
    // from the parent element's pivot (from the screen's origin without one).
    Vector3 position() const;
    void SetPosition(Vector3 screenPoint);
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 offset);
    // Rotation about the pivot, kept on the element's transform.
    Quaternion localRotation() const;
    void SetLocalRotation(Quaternion rotation);
};

}  // namespace engine

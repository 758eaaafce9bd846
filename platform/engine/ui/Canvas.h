#pragma once
// Canvases and what sits on a canvas's objects: the canvas itself, the scaler
// that makes its elements count in reference units, and the groups that fade
// and gate a subtree. How canvases and groups decide which element catches a
// pointer is in EventSystem.h.
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace engine {

// A screen-space canvas: its root element covers the screen. A disabled
// canvas (SetEnabled(false)) draws nothing and catches nothing, nested
// canvases below it included.
class Canvas : public Behaviour {
  public:
    int sortingOrder = 0;
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
};

// Scales a screen-space canvas authored for a reference resolution: on the
// canvas's root object, it makes the offsets and sizes of every element below
// (anchored positions, size deltas) count in reference units. The factor
// blends the width and height ratios of the screen to the reference
// geometrically: 0 matches the width, 1 the height. Without a reference
// resolution (a zero side) the factor is 1.
class CanvasScaler : public Component {
  public:
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
    Vector2 referenceResolution{};
    float matchWidthOrHeight = 0;

    float scaleFactor() const;
};

class CanvasGroup : public Component {
  public:
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // input catching
    bool ignoreParentGroups = false;
};

}  // namespace engine

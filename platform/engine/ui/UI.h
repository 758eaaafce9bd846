#pragma once
// The UI layer: canvases, canvas groups, rect transforms, graphics and the
// event system that routes pointer events. Buttons, toggles and sliders are in
// Selectable.h.
//
// Hit testing: a graphic with raycastTarget, under canvases that are all
// enabled, whose screen rectangle (pixels, origin bottom-left) contains the
// point, is a hit unless a canvas group above it (up to one that ignores
// parent groups) has blocksRaycasts off or the groups' alphas multiply to 0
// (a fully faded element catches nothing). The top-most hit is the one drawn
// last: the higher canvas sort order first, then the later in hierarchy order.
// The event goes to the first handler on the hit object or its parents; a hit
// without any handler swallows the event. Events are sent in the pointer
// phase of the frame (see Engine.h); an exception escaping a handler is
// logged and the remaining events are still sent.
//
// A press and its release make a click when the release lands on the same
// click handler that the press landed on.
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"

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

// Layout of a UI element relative to its parent's rectangle (the screen for
// an element directly under a canvas root). The element's local scale (on its
// transform) scales its rectangle about its pivot, and with it every element
// below it.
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

class Graphic : public Behaviour {
  public:
    bool raycastTarget = true;
    Color color = Color::white();
};

class Image : public Graphic {
  public:
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
    // The name of the picture shown.
    std::string sprite;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

  private:
    float fillAmount_ = 1;
};

// A text element. Rich-text tags are kept as part of the text. The alpha is
// the colour's alpha.
class Text : public Graphic {
  public:
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
    std::string text;
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class EventSystem {
  public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem& current() { return Engine::Current().service<EventSystem>(); }

    // Queues pointer events; they are sent in the next pointer phase.
    void PointerDown(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);

    // The top-most element that takes a pointer at the point, or nullptr.
    GameObject* Raycast(Vector2 position) const;
    // All hits at the point, top-most first.
    std::vector<GameObject*> RaycastAll(Vector2 position) const;

  private:
    struct Queued {
        bool down;
        int pointerId;
        Vector2 position;
    };
    struct Press {
        int pointerId;
        Ref<GameObject> object;
        Vector2 position;
    };
    void Dispatch();
    void Send(const Queued& q);
    Engine& engine_;
    Event<>::Token token_;
    std::deque<Queued> queue_;
    std::vector<Press> presses_;
};

}  // namespace engine

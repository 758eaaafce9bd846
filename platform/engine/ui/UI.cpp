/*
 * Computes element rectangles from anchors, pivots and scales, and turns queued pointer events
 * into handler calls. Rectangles are not cached: a query climbs the parents through Place, so a
 * change to a parent shows at the next query. The event system queues presses and releases, drains
 * them in the Pointer phase, finds the top-most hit by these rectangles, and keeps one press per
 * pointer so that a release can be matched with it.
 */
#include "platform/engine/ui/UI.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Screen.h"

namespace engine {

float CanvasScaler::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending logarithms gives a geometric mean. A screen of twice the reference width and half
    // its height has w = 1 and h = -1; a match of 0.5 then yields exp2(0) = 1, where a plain
    // average of 2 and 0.5 would give 1.25.
    const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(w + (h - w) * match);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

namespace {
// An element's rectangle in pixels and the scale its children's offsets and
// sizes take: the canvas scaler's factor times the local scales above them.
struct Placement {
    Rect rect;
    Vector2 childScale{1, 1};
};

// Recurses up to the top-most rect transform, then applies one level at a time on the way back.
// The chain ends at the first parent without a RectTransform, even if an object higher up has one;
// the element below that gap is laid out against the whole screen.
Placement Place(const RectTransform& rt) {
    const GameObject* parent = rt.gameObject()->parentObject();
    const RectTransform* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Placement p;
    if (prt) {
        p = Place(*prt);
    } else {
        p.rect = Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    const Rect& pr = p.rect;
    const Vector2 s = p.childScale;
    const Vector2 aMin{pr.x + rt.anchorMin.x * pr.width, pr.y + rt.anchorMin.y * pr.height};
    const Vector2 aMax{pr.x + rt.anchorMax.x * pr.width, pr.y + rt.anchorMax.y * pr.height};
    const Vector3 own = rt.transform().localScale();
    // The anchor span is already in pixels, so only sizeDelta takes the inherited scale, while the
    // element's own scale multiplies both. With a span of 800, sizeDelta -100, s.x 2 and own.x 0.5
    // the width is (800 - 200) * 0.5 = 300.
    const Vector2 sz{(aMax.x - aMin.x + rt.sizeDelta.x * s.x) * own.x,
                     (aMax.y - aMin.y + rt.sizeDelta.y * s.y) * own.y};
    const Vector2 pivotPos{aMin.x + (aMax.x - aMin.x) * rt.pivot.x + rt.anchoredPosition.x * s.x,
                           aMin.y + (aMax.y - aMin.y) * rt.pivot.y + rt.anchoredPosition.y * s.y};
    Placement out;
    // The pivot point was found without the element's own scale, so subtracting the pivot's share
    // of the scaled size makes the rectangle grow and shrink around that point.
    out.rect = Rect{pivotPos.x - rt.pivot.x * sz.x, pivotPos.y - rt.pivot.y * sz.y, sz.x, sz.y};
    float factor = 1;
    // The factor goes into childScale only; a scaler leaves the rectangle of its own object
    // unchanged.
    if (const auto* scaler = rt.GetComponent<CanvasScaler>()) factor = scaler->scaleFactor();
    out.childScale = {s.x * own.x * factor, s.y * own.y * factor};
    return out;
}

// The scale by which Place multiplies this element's anchoredPosition. It is the parent's
// childScale and leaves out the element's own local scale, which does not move the pivot.
Vector2 OffsetScale(const RectTransform& rt) {
    const GameObject* parent = rt.gameObject()->parentObject();
    const RectTransform* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return prt ? Place(*prt).childScale : Vector2{1, 1};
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
    // anchoredPosition counts in scaled units, so the pixel distance is divided by the scale: a
    // move of 30 pixels under scale 2 adds 15. The z of the point is ignored.
    const Vector2 s = OffsetScale(*this);
    // An axis squashed to nothing has no position to move to.
    if (s.x != 0) anchoredPosition.x += (screenPoint.x - now.x) / s.x;
    if (s.y != 0) anchoredPosition.y += (screenPoint.y - now.y) / s.y;
}

namespace {
Vector3 ParentPivot(const RectTransform& rt) {
    const GameObject* parent = rt.gameObject()->parentObject();
    const RectTransform* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return prt ? prt->position() : Vector3{};
}
}  // namespace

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

// ---------------------------------------------------------------- event system

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    // The callback holds this, so the destructor has to remove it by the token; left registered,
    // it would run on a destroyed object.
    token_ = engine_.phase(Engine::Phase::Pointer).Add([this] { Dispatch(); });
}

EventSystem::~EventSystem() {
    engine_.phase(Engine::Phase::Pointer).Remove(token_);
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    queue_.push_back({true, pointerId, position});
}
void EventSystem::PointerUp(int pointerId, Vector2 position) {
    queue_.push_back({false, pointerId, position});
}

namespace {
// Whether canvas groups above the object let pointers through: all of them
// catch input and together they are not faded out to nothing.
bool GroupsAllow(const GameObject* g) {
    float alpha = 1;
    for (; g; g = g->parentObject()) {
        if (const auto* group = g->GetComponent<CanvasGroup>()) {
            if (!group->blocksRaycasts) return false;
            alpha *= group->alpha;
            // The break follows this group's own checks, so a group that ignores its parents still
            // counts its own alpha and blocksRaycasts.
            if (group->ignoreParentGroups) break;
        }
    }
    return alpha > 0;
}

// The nearest canvas above the object, or nullptr when there is none or any
// canvas above it is disabled.
const Canvas* DrawingCanvas(const GameObject* g) {
    const Canvas* nearest = nullptr;
    for (; g; g = g->parentObject()) {
        if (const auto* c = g->GetComponent<Canvas>()) {
            // The climb continues to the root after the nearest canvas is found, because a
            // disabled one further up also rules the object out.
            if (!c->isActiveAndEnabled()) return nullptr;
            if (!nearest) nearest = c;
        }
    }
    return nearest;
}

// Climbs from g and returns the first live component that implements H, skipping behaviours that
// are inactive or disabled. When nothing is found, owner is left untouched, so callers set it to
// null beforehand.
template <class H>
H* HandlerInParents(GameObject* g, GameObject** owner) {
    for (; g; g = g->parentObject()) {
        for (const auto& c : g->components()) {
            if (!c->alive()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) {
                if (owner) *owner = g;
                return h;
            }
        }
    }
    return nullptr;
}
}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 position) const {
    struct Hit {
        GameObject* object;
        int sortingOrder;
        int order;
    };
    std::vector<Hit> hits;
    int order = 0;
    engine_.ForEachObject(
        [&](GameObject& g) {
            // Counted before the filters, so each visited object has its own number and the sort
            // below never meets a tie.
            ++order;
            if (!g.activeInHierarchy()) return;
            const auto* graphic = g.GetComponent<Graphic>();
            if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) return;
            const auto* rt = g.GetComponent<RectTransform>();
            const Canvas* canvas = DrawingCanvas(&g);
            if (!rt || !canvas) return;
            if (!rt->screenRect().Contains(position) || !GroupsAllow(&g)) return;
            hits.push_back({&g, canvas->sortingOrder, order});
        },
        false);
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.order > b.order;
    });
    std::vector<GameObject*> out;
    for (const auto& h : hits) out.push_back(h.object);
    return out;
}

GameObject* EventSystem::Raycast(Vector2 position) const {
    const auto all = RaycastAll(position);
    return all.empty() ? nullptr : all.front();
}

void EventSystem::Dispatch() {
    while (!queue_.empty()) {
        // Copied and popped before sending, so a throwing handler cannot leave its event in the
        // queue. Events that a handler queues are sent by this same loop.
        const Queued q = queue_.front();
        queue_.pop_front();
        try {
            Send(q);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void EventSystem::Send(const Queued& q) {
    PointerEventData data{q.pointerId, q.position, q.position};
    GameObject* hit = Raycast(q.position);
    if (q.down) {
        // A new press of a pointer that was never released replaces the old one, which keeps at
        // most one entry per pointer.
        std::erase_if(presses_, [&](const Press& p) { return p.pointerId == q.pointerId; });
        GameObject* owner = nullptr;
        GameObject* clickOwner = nullptr;
        if (hit) HandlerInParents<IPointerClickHandler>(hit, &clickOwner);
        IPointerDownHandler* down = hit ? HandlerInParents<IPointerDownHandler>(hit, &owner) : nullptr;
        // Recorded first, so that a press whose handler throws still releases.
        presses_.push_back({q.pointerId, Ref<GameObject>(clickOwner ? clickOwner : owner), q.position});
        if (down) down->OnPointerDown(data);
        return;
    }
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.pointerId == q.pointerId; });
    if (it == presses_.end()) return;
    const Press press = *it;
    // Erased before any handler runs, so an exception from one does not leave the press recorded.
    presses_.erase(it);
    data.pressPosition = press.position;
    GameObject* pressed = press.object.get();
    // Null when the press found neither kind of handler; the release then sends nothing, even if
    // it lands on a handler.
    if (!pressed) return;
    if (auto* h = HandlerInParents<IPointerUpHandler>(pressed, nullptr)) h->OnPointerUp(data);
    GameObject* clickOwner = nullptr;
    // Searched after OnPointerUp, so a click handler which that call disabled is passed over. A
    // release over nothing leaves clickOwner null, which never equals pressed here.
    if (hit) HandlerInParents<IPointerClickHandler>(hit, &clickOwner);
    if (clickOwner == pressed) {
        if (auto* h = HandlerInParents<IPointerClickHandler>(pressed, nullptr)) h->OnPointerClick(data);
    }
}

}  // namespace engine

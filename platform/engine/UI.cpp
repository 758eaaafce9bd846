/*
 * Computes screen rectangles of UI elements from their parents' rectangles, and turns queued
 * pointer presses and releases into handler calls. Rectangles are not cached: each query walks up
 * the parents, so an edit shows in the next one. Pointer events wait until the engine's Pointer
 * phase, when Dispatch hit-tests each and looks for a handler on the hit object and its ancestors.
 * Presses are remembered per pointer, so that a release can be matched to the object it began on.
 */
#include "platform/engine/UI.h"

#include <algorithm>

#include "platform/engine/Application.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// The whole screen stands in when there is no parent or the parent has no RectTransform.
static Rect ParentRect(const RectTransform& rt) {
    const GameObject* parent = rt.gameObject()->parentObject();
    const RectTransform* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (prt) return prt->screenRect();
    return Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The anchors mark out a box in the parent, sizeDelta is added to its size, and the pivot places
// the result. With a parent 100 wide at x 0, both anchors at 0.5, sizeDelta 20, pivot 0.5 and
// anchoredPosition 10, the pivot lands at 60 and the rectangle runs from 50 to 70.
Rect RectTransform::screenRect() const {
    const Rect p = ParentRect(*this);
    const Vector2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vector2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    const Vector2 sz{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    const Vector2 pivotPos{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                           aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
    return Rect{pivotPos.x - pivot.x * sz.x, pivotPos.y - pivot.y * sz.y, sz.x, sz.y};
}

Vector2 RectTransform::size() const {
    const Rect r = screenRect();
    return {r.width, r.height};
}

Vector3 RectTransform::position() const {
    const Rect r = screenRect();
    return {r.x + pivot.x * r.width, r.y + pivot.y * r.height, 0};
}

// Shifting anchoredPosition moves the pivot by the same amount, so adding the remaining distance
// is enough whatever the anchors are. The z of the point is ignored.
void RectTransform::SetPosition(Vector3 screenPoint) {
    const Vector3 now = position();
    anchoredPosition += Vector2{screenPoint.x - now.x, screenPoint.y - now.y};
}

namespace {
// Zero without a parent RectTransform, which makes the local position equal the screen position.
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
    token_ = engine_.phase(Engine::Phase::Pointer).Add([this] { Dispatch(); });
}

EventSystem::~EventSystem() {
    // The callback captures this, so it must not outlive the object.
    engine_.phase(Engine::Phase::Pointer).Remove(token_);
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    queue_.push_back({true, pointerId, position});
}
void EventSystem::PointerUp(int pointerId, Vector2 position) {
    queue_.push_back({false, pointerId, position});
}

namespace {
// Whether canvas groups above the object let pointers through.
bool GroupsAllow(const GameObject* g) {
    for (; g; g = g->parentObject()) {
        if (const auto* group = g->GetComponent<CanvasGroup>()) {
            // The nearest group decides first: if it does not block raycasts, the answer is no
            // even when it also ignores its parent groups.
            if (!group->blocksRaycasts) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

const Canvas* CanvasOf(const GameObject* g) {
    for (; g; g = g->parentObject())
        if (const auto* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

// Returns the nearest live component that implements H, starting at g itself and skipping disabled
// behaviours. The owner is written only on success, so callers must initialise it.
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
            ++order;
            if (!g.activeInHierarchy()) return;
            const auto* graphic = g.GetComponent<Graphic>();
            if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) return;
            const auto* rt = g.GetComponent<RectTransform>();
            const Canvas* canvas = CanvasOf(&g);
            if (!rt || !canvas || !canvas->isActiveAndEnabled()) return;
            if (!rt->screenRect().Contains(position) || !GroupsAllow(&g)) return;
            hits.push_back({&g, canvas->sortingOrder, order});
        },
        false);
    // Topmost first: the higher canvas order wins, then the object visited later. Canvas orders 5,
    // 9, 5 in visiting order come out as second, third, first.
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
        // Copied out before the pop, since handlers may queue more events; those are dispatched in
        // this same loop.
        const Queued q = queue_.front();
        queue_.pop_front();
        PointerEventData data{q.pointerId, q.position, q.position};
        GameObject* hit = Raycast(q.position);
        if (q.down) {
            // A repeated press replaces the earlier one, so a pointer has at most one press on
            // record.
            std::erase_if(presses_, [&](const Press& p) { return p.pointerId == q.pointerId; });
            GameObject* owner = nullptr;
            if (hit) {
                if (auto* h = HandlerInParents<IPointerDownHandler>(hit, &owner)) h->OnPointerDown(data);
            }
            GameObject* clickOwner = nullptr;
            if (hit) HandlerInParents<IPointerClickHandler>(hit, &clickOwner);
            // The click handler's object is preferred because the release compares against it; the
            // object that took the press is the fallback, and serves only to receive the release.
            presses_.push_back({q.pointerId, Ref<GameObject>(clickOwner ? clickOwner : owner), q.position});
        } else {
            auto it = std::find_if(presses_.begin(), presses_.end(),
                                   [&](const Press& p) { return p.pointerId == q.pointerId; });
            if (it == presses_.end()) continue;
            // Copied because the erase invalidates the iterator.
            const Press press = *it;
            presses_.erase(it);
            data.pressPosition = press.position;
            GameObject* pressed = press.object.get();
            if (!pressed) continue;
            // The release goes to where the press began, even if the pointer has since moved off
            // it.
            if (auto* h = HandlerInParents<IPointerUpHandler>(pressed, nullptr)) h->OnPointerUp(data);
            GameObject* clickOwner = nullptr;
            if (hit) HandlerInParents<IPointerClickHandler>(hit, &clickOwner);
            // A click needs press and release to resolve to the same owner, not the same hit
            // object: pressing a button's label and releasing on its icon still clicks the button.
            if (clickOwner == pressed) {
                if (auto* h = HandlerInParents<IPointerClickHandler>(pressed, nullptr))
                    h->OnPointerClick(data);
            }
        }
    }
}

}  // namespace engine

/*
 * Queues pointer events and, in the engine's pointer phase, turns them into handler calls. Each
 * event is hit-tested when it is sent, not when it was queued, so it sees the layout of that
 * moment. A press stores the object that owns its handler under the pointer's id; the matching
 * release looks that entry up to decide who gets the up call and whether a click follows. The
 * presses therefore carry state between frames, while the queue is emptied in each pass.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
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
    // Alphas multiply on the way up: two groups at 0.5 give 0.25 and still let pointers through,
    // while a single 0 blocks them. A group that ignores its parents is itself counted before the
    // walk stops.
    float alpha = 1;
    for (; g; g = g->parentObject()) {
        if (const auto* group = g->GetComponent<CanvasGroup>()) {
            if (!group->blocksRaycasts) return false;
            alpha *= group->alpha;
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
            // The walk goes on to the root after the nearest canvas is found, because a disabled
            // canvas further up also rules the element out.
            if (!c->isActiveAndEnabled()) return nullptr;
            if (!nearest) nearest = c;
        }
    }
    return nearest;
}

// Finds the closest object, starting with g itself, that has a live and enabled component of type
// H; within an object the first such component wins. The owner is written only on success, so
// callers set it to null beforehand.
template <class H>
H* HandlerInParents(GameObject* g, GameObject** owner) {
    for (; g; g = g->parentObject()) {
        for (const auto& c : g->components()) {
            if (!c->alive()) continue;
            if (auto* b = c->asBehaviour(); b && !b->isActiveAndEnabled()) continue;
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
            // Counted before any filter, so each visited object has its own number and no two hits
            // tie in the sort below.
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
    // The event is copied and removed before it is sent: a handler that throws does not get it
    // again, and one that queues further events has them sent in this same pass.
    while (!queue_.empty()) {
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
        // A repeated down for one pointer replaces its old press, which then gets no release.
        std::erase_if(presses_, [&](const Press& p) { return p.pointerId == q.pointerId; });
        GameObject* owner = nullptr;
        GameObject* clickOwner = nullptr;
        // The click handler's owner is preferred for the record because the release compares
        // against it. The down handler may sit on a different object, and its owner is used only
        // when no click handler is found.
        if (hit) HandlerInParents<IPointerClickHandler>(hit, &clickOwner);
        IPointerDownHandler* down = hit ? HandlerInParents<IPointerDownHandler>(hit, &owner) : nullptr;
        // Recorded first, so that a press whose handler throws still releases.
        presses_.push_back({q.pointerId, Ref<GameObject>(clickOwner ? clickOwner : owner), q.position});
        if (down) down->OnPointerDown(data);
        return;
    }
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.pointerId == q.pointerId; });
    // A release without a recorded press is dropped.
    if (it == presses_.end()) return;
    const Press press = *it;
    presses_.erase(it);
    data.pressPosition = press.position;
    // Null when the press landed on nothing that handles it, in which case neither an up nor a
    // click is sent.
    GameObject* pressed = press.object.get();
    if (!pressed) return;
    // The up call follows the pressed object, wherever the pointer is released.
    if (auto* h = HandlerInParents<IPointerUpHandler>(pressed, nullptr)) h->OnPointerUp(data);
    GameObject* clickOwner = nullptr;
    if (hit) HandlerInParents<IPointerClickHandler>(hit, &clickOwner);
    // Pressing one button and releasing over another gives two different owners and so no click.
    // Releasing over a different child of the same button finds the same owner and clicks. A null
    // owner cannot match, since pressed is not null here.
    if (clickOwner == pressed) {
        if (auto* h = HandlerInParents<IPointerClickHandler>(pressed, nullptr)) h->OnPointerClick(data);
    }
}

}  // namespace engine

#pragma once
// The UI event system: hit tests the UI and routes pointer events to the
// handlers of PointerHandlers.h.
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
#include <vector>

#include "platform/engine/core/Engine.h"

namespace engine {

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

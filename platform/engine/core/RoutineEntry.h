#pragma once
// The engine's record of one started routine (internal).
#include <memory>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Routine.h"

namespace engine::detail {

struct RoutineEntry {
    MonoBehaviour* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    Routine::Handle root;
    Routine::Handle top;  // the innermost suspended coroutine
    Wait wait;
    long waitSetFrame = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;

    bool active() const { return !finished && !stopped; }
    // Whether the objects of every routine from the innermost out are alive.
    bool chainAlive() const {
        for (Routine::Handle h = top; h; h = h.promise().parent)
            if (h.promise().life && !h.promise().life->alive) return false;
        return true;
    }
    // Destroys the coroutine frames unless they are executing right now.
    void DestroyFrames() {
        if (root && !running) {
            root.destroy();
            root = {};
            top = {};
        }
    }
    ~RoutineEntry() {
        if (root) root.destroy();
    }
};

}  // namespace engine::detail

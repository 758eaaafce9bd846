/*
 * Keeps the host in one function-local slot, which all three methods share and a static reset
 * empties.
 */
#include "kit/core/RoutineHost.h"

#include "platform/engine/core/StaticReset.h"

namespace ovrel {

namespace {

engine::Ref<engine::MonoBehaviour>& Slot() {
    static engine::Ref<engine::MonoBehaviour> slot;
    static const bool resetRegistered = [] {
        engine::RegisterStaticReset([] { slot.Reset(); });
        return true;
    }();
    (void)resetRegistered;
    return slot;
}

}  // namespace

void RoutineHost::Set(engine::MonoBehaviour* host) {
    Slot() = host;
}

// The comparison protects a successor: if B was set before A clears itself, B stays in the slot.
void RoutineHost::Clear(const engine::MonoBehaviour* host) {
    if (Slot().get() == host) Slot().Reset();
}

engine::MonoBehaviour* RoutineHost::Get() {
    return Slot().get();
}

}  // namespace ovrel

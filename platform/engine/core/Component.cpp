/*
 * Ties components to the engine: a change of an awoken behaviour's enabled flag is passed on to
 * it, and a started routine is shared between the behaviour's own list and the engine's scheduler.
 * That list is how the destructor and StopAllRoutines() reach the routines still running.
 */
#include "platform/engine/core/Component.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RoutineEntry.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

Component* Component::CopyTo(GameObject& /*target*/) const {
    return nullptr;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::SceneChanged();
    // The flag and the change stamp are already updated; the engine hears of it only for a live,
    // awoken behaviour that is not being destroyed.
    if (!alive() || destroying_ || !awoken_) return;
    Engine& e = Engine::Current();
    if (value && gameObject()->activeInHierarchy()) {
        e.EnableBehaviour(this);
    } else if (!value) {
        e.DisableBehaviour(this);
    }
}

MonoBehaviour::~MonoBehaviour() {
    for (auto& r : routines_) {
        r->stopped = true;
        r->DestroyFrames();
    }
}

RoutineHandle MonoBehaviour::StartRoutine(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    // Needs an active object only: a behaviour may start routines in Awake,
    // before it is enabled, and while disabled.
    if (!alive() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!",
                        this);
        // Release() above handed over the coroutine, so this path has to destroy it or it would
        // leak.
        h.destroy();
        return {};
    }
    auto entry = std::make_shared<detail::RoutineEntry>();
    entry->owner = this;
    entry->ownerLife = lifeToken();
    entry->root = h;
    entry->top = h;
    h.promise().entry = entry.get();
    // Finished entries are dropped at each start, which keeps the list from growing with every
    // routine ever run.
    std::erase_if(routines_, [](const auto& r) { return !r->active(); });
    routines_.push_back(entry);
    // The entry is filled in and listed first, because the routine's own code already runs inside
    // this call.
    Engine::Current().routines_.Start(entry);  // runs until its first wait
    return RoutineHandle(std::move(entry));
}

void MonoBehaviour::StopRoutine(const RoutineHandle& handle) {
    // An empty handle, or one from another behaviour, is ignored.
    if (!handle.entry_ || handle.entry_->owner != this) return;
    handle.entry_->stopped = true;
    handle.entry_->DestroyFrames();
}

void MonoBehaviour::StopAllRoutines() {
    for (auto& r : routines_) {
        if (!r->active()) continue;
        r->stopped = true;
        r->DestroyFrames();
    }
    routines_.clear();
}

}  // namespace engine

/*
 * Keeps the started routines in a list and resumes those whose wait is over. Each pass skips
 * inactive entries, stops those whose objects have died, and runs the others that its test
 * accepts. Entries that end during a pass stay listed until Sweep or StopAll removes them.
 */
#include "platform/engine/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"

namespace engine {

namespace {
// Time waits forgive float rounding: 0.3 s is 0.30000001 as a float.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

void RoutineScheduler::Start(std::shared_ptr<detail::RoutineEntry> entry) {
    // The reference outlives the move below: the list then owns the entry, and growing the vector
    // moves only pointers, not entries.
    detail::RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    Run(e);
}

void RoutineScheduler::Run(detail::RoutineEntry& e) {
    // Cleared before resuming so that the old wait cannot count again; the resumed code records
    // its next one through Suspend.
    e.wait = {};
    e.running = true;
    e.top.resume();  // exceptions are caught by the routine's promise
    e.running = false;
    // DestroyFrames does nothing while running is set, so a routine stopped by its own code is
    // freed here, after resume() has returned.
    if (e.stopped || e.finished) e.DestroyFrames();
}

bool RoutineScheduler::Ready(detail::RoutineEntry& e, const TimeState& time, bool endOfFrame) const {
    const long frame = time.frameCount;
    switch (e.wait.kind) {
        case detail::WaitKind::EndOfFrame:
            return endOfFrame && frame >= e.wait.frame;
        case detail::WaitKind::Frame:
            return !endOfFrame && frame >= e.wait.frame;
        case detail::WaitKind::ScaledTime:
            // The strict frame test holds back even a wait of 0 seconds: set in frame 5, its
            // deadline has already passed, yet it resumes in frame 6 at the earliest.
            return !endOfFrame && frame > e.waitSetFrame && time.time + kWaitTolerance >= e.wait.until;
        case detail::WaitKind::UnscaledTime:
            return !endOfFrame && frame > e.waitSetFrame &&
                   time.unscaledTime + kWaitTolerance >= e.wait.until;
        case detail::WaitKind::Predicate:
            if (endOfFrame || frame <= e.waitSetFrame) return false;
            try {
                return e.wait.predicate() != e.wait.whileTrue;
            } catch (...) {
                // The predicate runs here and not inside the coroutine, so the promise's handler
                // never sees its exception; it has to be logged and the routine ended at this
                // point.
                Debug::LogException(std::current_exception(), e.owner);
                e.stopped = true;
                e.DestroyFrames();
                return false;
            }
        case detail::WaitKind::None:
        case detail::WaitKind::Web:
            return false;
    }
    return false;
}

template <class F>
void RoutineScheduler::ResumeWhere(const F& ready) {
    // Routines started while resuming wait for the next pass.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copies the pointer because the resumed code may start routines, which can reallocate the
        // list, and the entry must live until Run returns.
        const std::shared_ptr<detail::RoutineEntry> keep = routines_[i];
        detail::RoutineEntry& e = *keep;
        if (!e.active()) continue;
        if (!e.ownerLife || !e.ownerLife->alive || !e.chainAlive()) {
            e.stopped = true;
            e.DestroyFrames();
            continue;
        }
        if (ready(e)) Run(e);
    }
}

void RoutineScheduler::Resume(const TimeState& time, bool endOfFrame) {
    inEndOfFrame_ = endOfFrame;
    ResumeWhere([&](detail::RoutineEntry& e) { return Ready(e, time, endOfFrame); });
    inEndOfFrame_ = false;
}

void RoutineScheduler::ResumeWeb() {
    ResumeWhere([](detail::RoutineEntry& e) {
        return e.wait.kind == detail::WaitKind::Web && e.wait.predicate && e.wait.predicate();
    });
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines_, [](const std::shared_ptr<detail::RoutineEntry>& e) {
        if (e->active()) return false;
        e->DestroyFrames();
        // An entry whose code is executing now is kept, since Run still reads it after resume()
        // returns; a later sweep removes it.
        return !e->running;
    });
}

void RoutineScheduler::StopAll() {
    for (auto& e : routines_) {
        e->stopped = true;
        e->DestroyFrames();
    }
    routines_.clear();
}

}  // namespace engine

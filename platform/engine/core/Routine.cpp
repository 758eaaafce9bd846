/*
 * Links coroutine frames into a chain so that the engine handles one entry however deeply routines
 * nest. Awaiting a routine gives it the parent's entry and moves the entry's top inward; finishing
 * moves top back out and continues the parent. A wait only records its condition in the entry and
 * leaves the coroutine suspended, to be resumed later through top.
 */
#include "platform/engine/core/Routine.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RoutineEntry.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    detail::RoutineEntry* e = parent.promise().entry;
    handle_.promise().entry = e;
    handle_.promise().parent = parent;
    if (e) e->top = handle_;
    // Returning the handle transfers control straight into the nested routine, without a further
    // resume() call on the stack.
    return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    detail::RoutineEntry* e = p.entry;
    // A routine stopped while its last stretch was executing must not wake its parent, so control
    // goes back to the caller of resume().
    if (e && (e->stopped || e->finished)) return std::noop_coroutine();
    if (p.parent) {
        if (e) e->top = p.parent;
        return p.parent;
    }
    if (e) e->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (parent) {
        // Handed to the awaiting routine when this one completes.
        error = std::current_exception();
        return;
    }
    const Object* context = nullptr;
    // The routine's own code may have destroyed the owner, so the pointer is passed on only while
    // the life token says it is alive.
    if (entry && entry->ownerLife && entry->ownerLife->alive) context = entry->owner;
    Debug::LogException(std::current_exception(), context);
    if (entry) entry->finished = true;  // ends the whole routine, nested ones included
}

bool RoutineHandle::running() const {
    return entry_ && entry_->active();
}

namespace detail {
void Suspend(Routine::Handle h, Wait wait) {
    RoutineEntry* e = h.promise().entry;
    if (!e) return;
    e->top = h;
    // Time and predicate waits compare against this frame so that they are not checked in the
    // frame that set them.
    e->waitSetFrame = Engine::Current().time().frameCount;
    e->wait = std::move(wait);
}
}  // namespace detail

namespace {
long Frame() {
    return Engine::Current().time().frameCount;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {detail::WaitKind::Frame, Frame() + 1, 0, false, {}});
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    // Counts below 1 act as 1; a count of 3 set in frame 10 is eligible from frame 13.
    detail::Suspend(h, {detail::WaitKind::Frame, Frame() + (frames < 1 ? 1 : frames), 0, false, {}});
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {detail::WaitKind::ScaledTime, 0, Engine::Current().time().time + seconds, false, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    detail::Suspend(
        h, {detail::WaitKind::UnscaledTime, 0, Engine::Current().time().unscaledTime + seconds, false, {}});
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    Engine& e = Engine::Current();
    const long frame = e.time().frameCount;
    // Asked during the end-of-frame phase itself: the end of the next frame.
    detail::Suspend(h, {detail::WaitKind::EndOfFrame, e.inEndOfFrame() ? frame + 1 : frame, 0, false, {}});
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {detail::WaitKind::Predicate, 0, 0, false, predicate});
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    // Differs from WaitUntil only in the true flag, which inverts the test: the routine resumes
    // once the predicate returns false.
    detail::Suspend(h, {detail::WaitKind::Predicate, 0, 0, true, predicate});
}

}  // namespace engine

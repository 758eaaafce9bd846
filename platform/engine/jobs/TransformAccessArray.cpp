/*
 * Holds transforms by index for jobs to read, and keeps a main-thread list of the read jobs that
 * have not finished. ScheduleRead puts a job on that list and points the shared transform fence at
 * CompleteReads, which completes the listed jobs and empties the list. The entry methods index the
 * vector without a range check, so callers must keep indices within length().
 */
#include "platform/engine/jobs/TransformAccessArray.h"

#include <exception>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/core/TransformFence.h"

namespace engine {

namespace {

// Reading jobs not yet completed by the fence (main thread only).
std::vector<JobHandle>& PendingReads() {
    static std::vector<JobHandle> reads;
    return reads;
}

// Each handle has its own try block: an exception from one job is logged, and the handles after it
// are still completed.
void CompleteReads() {
    auto& reads = PendingReads();
    for (const JobHandle& h : reads) {
        try {
            h.Complete();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    reads.clear();
}

// Initialising this constant registers the reset. The reset completes the reads before it drops
// the fence pointer.
const bool resetRegistered = [] {
    RegisterStaticReset([] {
        CompleteReads();
        detail::transformReadFence = nullptr;
    });
    return true;
}();

}  // namespace

JobHandle TransformAccessArray::ScheduleRead(int count, int minPerBatch, Jobs::RangeBody body,
                                             JobHandle dependsOn, JobAccess access) {
    JobHandle h = Jobs::ScheduleRanges(count, minPerBatch, std::move(body), dependsOn, std::move(access));
    // Reads that have run need no fence (their owners complete them).
    std::erase_if(PendingReads(), [](const JobHandle& r) { return r.IsCompleted(); });
    // A job that has already completed by now is not listed and leaves the fence as it was.
    if (!h.IsCompleted()) {
        PendingReads().push_back(h);
        detail::transformReadFence = &CompleteReads;
    }
    return h;
}

// A negative length gives no entries: cast unclamped, -1 would become a huge size_t.
TransformAccessArray::TransformAccessArray(int length)
    : entries_(static_cast<std::size_t>(length < 0 ? 0 : length)) {}

void TransformAccessArray::Set(int index, Transform* transform) {
    entries_[static_cast<std::size_t>(index)] = Ref<Transform>(transform);
}

void TransformAccessArray::Move(int from, int to) {
    entries_[static_cast<std::size_t>(to)] = entries_[static_cast<std::size_t>(from)];
}

void TransformAccessArray::Clear(int index) {
    entries_[static_cast<std::size_t>(index)].Reset();
}

void TransformAccessArray::Prefetch(int index) const {
    // A transform's local pose and parent sit in its first two cache lines.
    entries_[static_cast<std::size_t>(index)].Prefetch(2);
}

Vector3 TransformAccessArray::Position(int index) const {
    const Transform* t = Get(index);
    return t ? t->position() : Vector3::zero();
}

Quaternion TransformAccessArray::Rotation(int index) const {
    const Transform* t = Get(index);
    return t ? t->rotation() : Quaternion::identity();
}

}  // namespace engine

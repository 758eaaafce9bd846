#pragma once
// TransformAccessArray: transforms by index that a job may read.
//
// The owner keeps the entries (Set, Move, Clear) on the main thread, between
// the jobs that read them. An entry holds its transform as a Ref does: a
// destroyed transform, or an empty entry, reads as position zero and the
// identity rotation. A job reads the world pose of an entry (Position,
// Rotation); Transform's readers write nothing, so many jobs may read at
// once. A job that reads transforms is scheduled with ScheduleRead: until it
// has completed, the main thread's next transform write, re-parenting or
// destroy completes it first (see TransformFence.h), so the job sees the
// transforms as they were when it was scheduled.
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/jobs/Jobs.h"

namespace engine {

class TransformAccessArray {
  public:
    TransformAccessArray() = default;
    // `length` empty entries.
    explicit TransformAccessArray(int length);

    int length() const { return static_cast<int>(entries_.size()); }
    // The live transform of an entry, or nullptr.
    Transform* Get(int index) const { return entries_[static_cast<std::size_t>(index)].get(); }
    void Set(int index, Transform* transform);
    // Entry `to` takes entry `from`'s transform; `from` keeps it too.
    void Move(int from, int to);
    void Clear(int index);

    // World pose of an entry (safe in a job, see above).
    Vector3 Position(int index) const;
    Quaternion Rotation(int index) const;
    // Starts loading what Position and Rotation of an entry read: its
    // liveness flag and the transform's local pose. A hint for loops that read
    // many entries, a few ahead; it reads nothing itself.
    void Prefetch(int index) const;

    // body(begin, end) over [0, count) as Jobs::ScheduleRanges, as a job that
    // reads transforms (see above).
    static JobHandle ScheduleRead(int count, int minPerBatch, Jobs::RangeBody body, JobHandle dependsOn = {},
                                  JobAccess access = {});

  private:
    std::vector<Ref<Transform>> entries_;
};

}  // namespace engine

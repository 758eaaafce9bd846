#pragma once
// Jobs: work handed to worker threads (oneTBB) and collected on the main
// thread.
//
// Contract:
// - Schedule / ScheduleParallelFor are called on the main thread and return a
//   handle at once. A job starts only after the job it depends on has
//   completed. Complete() (main thread) blocks until the job and everything it
//   depends on has run; an exception thrown by a job body is rethrown there.
// - A parallel-for calls its body once per index in [0, length), in batches of
//   `innerBatchSize` consecutive indices; batches run in any order on any
//   worker. A body must touch only its own indices' outputs.
// - Synchronous mode (SetSynchronous(true)) runs every job inline at schedule
//   time, indices in ascending order, so results are the same as with workers
//   for any body that obeys the rule above. Tests and benchmarks use it.
// - The buffers a job writes or reads are declared with JobAccess; while the
//   job has not been completed, main-thread access to a buffer it writes, and
//   disposal of a buffer it reads or writes, throw NativeBufferError in checked
//   builds (see NativeArray.h).
// - A job may read transforms' world poses (Transform::position(),
//   rotation(): reading writes nothing) while nothing writes a transform:
//   the main thread completes such a job before it goes on to code that may
//   move, re-parent or destroy one (see TransformAccessArray.h).
// - Once warm, scheduling allocates nothing on the heap: job bodies are held
//   inline (at most kMaxBodyBytes of captures), the access lists are fixed
//   arrays and the job records are recycled.
#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/engine/jobs/InlineFunction.h"

namespace engine {

namespace detail {
struct JobState;
// Whether the job has been scheduled and has not yet completed.
bool JobPending(const std::weak_ptr<JobState>& job);
struct NativeStorage;
}  // namespace detail

class JobHandle {
  public:
    // An empty handle stands for a job that has already completed.
    JobHandle() = default;

    // Blocks until the job has run (main thread). Rethrows its exception once.
    void Complete() const;
    bool IsCompleted() const;

    // A handle that completes when all of `handles` have.
    static JobHandle CombineDependencies(std::initializer_list<JobHandle> handles);
    static JobHandle CombineDependencies(const std::vector<JobHandle>& handles);

  private:
    friend class Jobs;
    explicit JobHandle(std::shared_ptr<detail::JobState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::JobState> state_;
};

// Up to kCapacity buffers, held in place; more throws std::invalid_argument.
class StorageList {
  public:
    static constexpr std::size_t kCapacity = 8;
    StorageList() = default;
    StorageList(std::initializer_list<std::shared_ptr<detail::NativeStorage>> items);
    const std::shared_ptr<detail::NativeStorage>* begin() const { return items_.data(); }
    const std::shared_ptr<detail::NativeStorage>* end() const { return items_.data() + size_; }
    std::size_t size() const { return size_; }

  private:
    std::array<std::shared_ptr<detail::NativeStorage>, kCapacity> items_;
    std::size_t size_ = 0;
};

// Buffers a job reads and writes, for the safety checks.
struct JobAccess {
    StorageList reads;
    StorageList writes;
};

class Jobs {
  public:
    static constexpr std::size_t kMaxBodyBytes = 224;
    using RangeBody = InlineFunction<void(int begin, int end), kMaxBodyBytes>;

    // Runs every job inline on the scheduling thread.
    static void SetSynchronous(bool synchronous);
    static bool synchronous();
    // Number of threads that run jobs (workers and the main thread).
    static int workerCount();

    // One body call for the whole job.
    static JobHandle Schedule(std::function<void()> body, JobHandle dependsOn = {}, JobAccess access = {});
    // body(index) for every index in [0, length).
    template <class Body>
    static JobHandle ScheduleParallelFor(int length, int innerBatchSize, Body body, JobHandle dependsOn = {},
                                         JobAccess access = {}) {
        return ScheduleRanges(
            length, innerBatchSize,
            [body = std::move(body)](int begin, int end) {
                for (int i = begin; i < end; ++i) body(i);
            },
            std::move(dependsOn), std::move(access));
    }
    // body(begin, end) over consecutive ranges of at least `minPerBatch`
    // indices (the last one may be shorter).
    static JobHandle ScheduleRanges(int length, int minPerBatch, RangeBody body, JobHandle dependsOn = {},
                                    JobAccess access = {});

    // Waits for every job scheduled so far (the engine does at shutdown);
    // their exceptions stay with their handles.
    static void CompleteAll();

    // True while the calling thread runs a job body.
    static bool InJob();
};

}  // namespace engine

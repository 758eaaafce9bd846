#include "platform/engine/jobs/Jobs.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/jobs/NativeArray.h"

namespace engine {

namespace detail {

// A few shared jobs held in place, the rest (rare) in a vector.
class JobList {
  public:
    void push_back(std::shared_ptr<JobState> j) {
        if (size_ < first_.size()) {
            first_[size_++] = std::move(j);
        } else {
            more_.push_back(std::move(j));
        }
    }
    template <class F>
    void ForEach(F&& f) const {
        for (std::size_t i = 0; i < size_; ++i) f(first_[i]);
        for (const auto& j : more_) f(j);
    }
    void clear() {
        for (std::size_t i = 0; i < size_; ++i) first_[i].reset();
        size_ = 0;
        more_.clear();
    }

  private:
    std::array<std::shared_ptr<JobState>, 2> first_;
    std::size_t size_ = 0;
    std::vector<std::shared_ptr<JobState>> more_;
};

// One scheduled job. It is launched (its body handed to the workers) once all
// of its dependencies have finished; the dependency that finishes last
// launches it from inside its own task, so by the time the main thread has
// waited for every dependency the job is launched and can be waited for.
struct JobState {
    Jobs::RangeBody body;
    int length = 0;
    int batch = 1;
    JobList dependencies;
    JobAccess access;

    tbb::task_group group;
    std::mutex mutex;
    bool finished = false;  // the body has run (guarded by mutex)
    JobList dependents;
    std::atomic<int> pending{1};
    std::atomic<bool> done{false};
    std::exception_ptr error;
    bool completed = false;  // Complete() has returned (main thread only)
    bool inline_ = false;    // ran synchronously: nothing to wait for
};

}  // namespace detail

namespace {

// Job records (with their shared count) come from a free list of blocks that
// is never given back, so a steady frame's scheduling allocates nothing. A
// block may be freed on a worker (the last holder there), hence the lock.
template <std::size_t Size, std::size_t Align>
struct BlockPool {
    // Never destroyed: job records may be released during static destruction.
    static std::mutex& Mutex() {
        static auto* m = new std::mutex;
        return *m;
    }
    static std::vector<void*>& Free() {
        static auto* free = new std::vector<void*>;
        return *free;
    }
    static void* Take() {
        {
            std::lock_guard lock(Mutex());
            auto& free = Free();
            if (!free.empty()) {
                void* p = free.back();
                free.pop_back();
                return p;
            }
        }
        return ::operator new(Size, std::align_val_t(Align));
    }
    static void Give(void* p) {
        std::lock_guard lock(Mutex());
        Free().push_back(p);
    }
};

template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (n != 1) return std::allocator<T>().allocate(n);
        return static_cast<T*>(BlockPool<sizeof(T), alignof(T)>::Take());
    }
    void deallocate(T* p, std::size_t n) {
        if (n != 1) return std::allocator<T>().deallocate(p, n);
        BlockPool<sizeof(T), alignof(T)>::Give(p);
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

std::shared_ptr<detail::JobState> NewJob() {
    return std::allocate_shared<detail::JobState>(PoolAllocator<detail::JobState>());
}

thread_local int jobDepth = 0;
std::atomic<bool> synchronousMode{false};

// Jobs in flight whose handles may have been dropped: kept alive until their
// task has ended (main thread only).
std::vector<std::shared_ptr<detail::JobState>>& InFlight() {
    static std::vector<std::shared_ptr<detail::JobState>> jobs;
    return jobs;
}

void RunBody(detail::JobState& s) {
    ++jobDepth;
    try {
        if (s.length > 0) {
            const int batches = (s.length + s.batch - 1) / s.batch;
            if (s.inline_ || batches == 1) {
                for (int b = 0; b < batches; ++b) s.body(b * s.batch, std::min(s.length, (b + 1) * s.batch));
            } else {
                tbb::parallel_for(
                    tbb::blocked_range<int>(0, batches, 1),
                    [&](const tbb::blocked_range<int>& r) {
                        struct Depth {
                            Depth() { ++jobDepth; }
                            ~Depth() { --jobDepth; }
                        } depth;
                        for (int b = r.begin(); b < r.end(); ++b)
                            s.body(b * s.batch, std::min(s.length, (b + 1) * s.batch));
                    },
                    tbb::simple_partitioner());
            }
        }
    } catch (...) {
        s.error = std::current_exception();
    }
    --jobDepth;
}

void Launch(const std::shared_ptr<detail::JobState>& s);

// Marks the job finished and launches the dependents it was the last wait of.
void Finish(detail::JobState& s) {
    detail::JobList ready;
    {
        std::lock_guard lock(s.mutex);
        s.finished = true;
        s.dependents.ForEach([&](const std::shared_ptr<detail::JobState>& d) {
            if (d->pending.fetch_sub(1) == 1) ready.push_back(d);
        });
        s.dependents.clear();
    }
    ready.ForEach([](const std::shared_ptr<detail::JobState>& d) { Launch(d); });
    s.done.store(true, std::memory_order_release);
}

void Launch(const std::shared_ptr<detail::JobState>& s) {
    if (s->inline_) {
        RunBody(*s);
        Finish(*s);
        return;
    }
    detail::JobState* raw = s.get();
    s->group.run([raw] {
        RunBody(*raw);
        Finish(*raw);
    });
}

void Wait(detail::JobState& s) {
    if (s.completed) return;
    s.dependencies.ForEach([](const std::shared_ptr<detail::JobState>& d) { Wait(*d); });
    if (!s.inline_) s.group.wait();
    s.completed = true;
    s.dependencies.clear();
}

void Prune() {
    auto& jobs = InFlight();
    std::erase_if(jobs, [](const std::shared_ptr<detail::JobState>& s) {
        if (!s->done.load(std::memory_order_acquire)) return false;
        if (!s->inline_) s->group.wait();  // the task has returned; this does not block
        return true;
    });
}

}  // namespace

// ---------------------------------------------------------------- access lists

StorageList::StorageList(std::initializer_list<std::shared_ptr<detail::NativeStorage>> items) {
    if (items.size() > kCapacity)
        throw std::invalid_argument("A job declares " + std::to_string(items.size()) +
                                    " buffers of one kind; at most " + std::to_string(kCapacity) + ".");
    for (const auto& i : items) items_[size_++] = i;
}

// ---------------------------------------------------------------- handles

void JobHandle::Complete() const {
    if (!state_) return;
    Wait(*state_);
    if (state_->error) {
        auto e = state_->error;
        state_->error = nullptr;
        std::rethrow_exception(e);
    }
}

bool JobHandle::IsCompleted() const {
    return !state_ || state_->done.load(std::memory_order_acquire);
}

JobHandle JobHandle::CombineDependencies(std::initializer_list<JobHandle> handles) {
    return CombineDependencies(std::vector<JobHandle>(handles));
}

JobHandle JobHandle::CombineDependencies(const std::vector<JobHandle>& handles) {
    std::vector<JobHandle> live;
    for (const auto& h : handles)
        if (h.state_) live.push_back(h);
    if (live.empty()) return {};
    if (live.size() == 1) return live.front();
    // An empty job that depends on all of them.
    auto s = NewJob();
    s->inline_ = true;  // nothing to run on a worker
    for (const auto& h : live) s->dependencies.push_back(h.state_);
    s->pending.store(static_cast<int>(live.size()) + 1);
    for (const auto& h : live) {
        std::unique_lock lock(h.state_->mutex);
        if (h.state_->finished) {
            lock.unlock();
            s->pending.fetch_sub(1);
        } else {
            h.state_->dependents.push_back(s);
        }
    }
    if (s->pending.fetch_sub(1) == 1) Launch(s);
    InFlight().push_back(s);
    return JobHandle(s);
}

// ---------------------------------------------------------------- scheduling

void Jobs::SetSynchronous(bool synchronous) {
    synchronousMode.store(synchronous);
}

bool Jobs::synchronous() {
    return synchronousMode.load();
}

int Jobs::workerCount() {
    return synchronous() ? 1 : tbb::this_task_arena::max_concurrency();
}

void Jobs::CompleteAll() {
    auto& jobs = InFlight();
    for (auto& s : jobs) Wait(*s);
    jobs.clear();
}

bool Jobs::InJob() {
    return jobDepth > 0;
}

JobHandle Jobs::Schedule(std::function<void()> body, JobHandle dependsOn, JobAccess access) {
    return ScheduleRanges(
        1, 1, [body = std::move(body)](int, int) { body(); }, std::move(dependsOn), std::move(access));
}

JobHandle Jobs::ScheduleRanges(int length, int minPerBatch, RangeBody body, JobHandle dependsOn,
                               JobAccess access) {
    Prune();
    auto s = NewJob();
    s->body = std::move(body);
    s->length = std::max(0, length);
    s->batch = std::max(1, minPerBatch);
    s->inline_ = synchronous();
    for (const auto& r : access.reads) {
        std::erase_if(r->readers, [](const std::weak_ptr<detail::JobState>& w) {
            auto j = w.lock();
            return !j || j->completed;
        });
        r->readers.push_back(s);
    }
    for (const auto& w : access.writes) w->writer = s;
    s->access = std::move(access);

    if (s->inline_) {
        // Everything earlier completes first, then the body runs right here; a
        // dependency's exception stays with its own handle, as with workers.
        if (dependsOn.state_) Wait(*dependsOn.state_);
        Launch(s);
        return JobHandle(s);
    }
    if (dependsOn.state_) {
        s->dependencies.push_back(dependsOn.state_);
        s->pending.store(2);
        std::unique_lock lock(dependsOn.state_->mutex);
        if (dependsOn.state_->finished) {
            lock.unlock();
            s->pending.fetch_sub(1);
        } else {
            dependsOn.state_->dependents.push_back(s);
        }
    }
    if (s->pending.fetch_sub(1) == 1) Launch(s);
    InFlight().push_back(s);
    return JobHandle(s);
}

bool detail::JobPending(const std::weak_ptr<JobState>& job) {
    auto s = job.lock();
    return s && !s->completed;
}

// ---------------------------------------------------------------- static reset

namespace {
const bool resetRegistered = [] {
    RegisterStaticReset([] {
        synchronousMode.store(false);
        Jobs::CompleteAll();
    });
    return true;
}();
}  // namespace

}  // namespace engine

/*
 * Allocates, recycles and frees the memory behind native buffers, and throws when a buffer is
 * touched or released at the wrong time. Each storage takes its block on construction, from a
 * shared pool for TempJob or from the heap otherwise, and returns it the same way through Dispose
 * or, failing that, the destructor. Whether a buffer is checked is fixed when it is built, so a
 * later Force leaves existing buffers as they were.
 */
#include "platform/engine/jobs/NativeArray.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/engine/core/BuildChecks.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/jobs/Jobs.h"

namespace engine {

namespace {

std::optional<bool>& ForcedSafety() {
    static std::optional<bool> forced;
    return forced;
}
const bool resetRegistered = [] {
    RegisterStaticReset([] { ForcedSafety().reset(); });
    return true;
}();

// The per-frame job allocator: freed TempJob blocks are kept by size class
// and handed out again.
struct TempPool {
    std::mutex mutex;
    std::multimap<std::size_t, void*> free;
    std::size_t keptBytes = 0;
    static constexpr std::size_t kMaxKept = 64u << 20;

    ~TempPool() {
        for (auto& [size, p] : free) std::free(p);
    }
    // Rounds up to a power of two, at least 64: 100 bytes become 128. This also keeps the size a
    // multiple of the 64-byte alignment, as aligned_alloc needs.
    static std::size_t SizeClass(std::size_t bytes) {
        std::size_t c = 64;
        while (c < bytes) c <<= 1;
        return c;
    }
    void* Take(std::size_t bytes) {
        const std::size_t c = SizeClass(bytes);
        {
            std::lock_guard lock(mutex);
            if (auto it = free.find(c); it != free.end()) {
                void* p = it->second;
                free.erase(it);
                keptBytes -= c;
                return p;
            }
        }
        return std::aligned_alloc(64, c);
    }
    void Give(void* p, std::size_t bytes) {
        const std::size_t c = SizeClass(bytes);
        std::lock_guard lock(mutex);
        // A block that would lift the kept total above 64 MiB goes back to the heap instead.
        if (keptBytes + c > kMaxKept) {
            std::free(p);
            return;
        }
        free.emplace(c, p);
        keptBytes += c;
    }
};

TempPool& Temp() {
    static TempPool pool;
    return pool;
}

}  // namespace

bool NativeSafety::Enabled() {
    // Tests whether an override is set, not its value, so a forced false still wins over the
    // build's choice.
    if (ForcedSafety()) return *ForcedSafety();
    return BuildChecksEnabled();
}

void NativeSafety::Force(std::optional<bool> enabled) {
    ForcedSafety() = enabled;
}

namespace detail {

NativeStorage::NativeStorage(std::size_t size, Allocator alloc, bool clear)
    : bytes(size), allocator(alloc), checked(NativeSafety::Enabled()) {
    const std::size_t n = std::max<std::size_t>(bytes, 1);
    data = allocator == Allocator::TempJob ? Temp().Take(n) : std::aligned_alloc(64, (n + 63) / 64 * 64);
    // Recycled blocks keep their old contents, so zeroing is needed even for a pooled block.
    if (clear) std::memset(data, 0, n);
}

NativeStorage::~NativeStorage() {
    if (disposed) return;
    if (checked)
        Debug::LogError("A native buffer was released without Dispose(); dispose every buffer you allocate.");
    if (allocator == Allocator::TempJob) {
        // The size must match the one given to Take, including the minimum of 1, or the block
        // would be filed under another size class.
        Temp().Give(data, std::max<std::size_t>(bytes, 1));
    } else {
        std::free(data);
    }
}

void NativeStorage::Dispose() {
    if (checked) {
        if (disposed) throw NativeBufferError("The native buffer has already been disposed.");
        // Inside a job body the pending test is skipped, since a job disposing its own buffer is
        // itself not yet completed.
        if (!Jobs::InJob()) {
            bool busy = JobPending(writer);
            for (const auto& r : readers) busy = busy || JobPending(r);
            if (busy)
                throw NativeBufferError(
                    "The native buffer is used by a scheduled job; complete the job before disposing it.");
        }
    }
    if (disposed) return;
    disposed = true;
    if (allocator == Allocator::TempJob) {
        Temp().Give(data, std::max<std::size_t>(bytes, 1));
    } else {
        std::free(data);
    }
    data = nullptr;
}

void NativeStorage::CheckAccess() const {
    if (disposed)
        throw NativeBufferError("The native buffer has been disposed and can no longer be accessed.");
    if (!Jobs::InJob() && JobPending(writer))
        throw NativeBufferError(
            "The native buffer is written by a scheduled job; complete the job before accessing it.");
}

void ThrowIndexError(int index, int length) {
    throw NativeBufferError("Index " + std::to_string(index) +
                            " is out of range of a native buffer of length " + std::to_string(length) + ".");
}

}  // namespace detail

}  // namespace engine

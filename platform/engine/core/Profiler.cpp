/*
 * Reports heap use from the C library's counters and accumulates the time spent between marker
 * Begin and End calls. A process-wide override decides whether markers record when it is set,
 * otherwise the build check does; a static reset clears the override.
 */
#include "platform/engine/core/Profiler.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "platform/engine/core/BuildChecks.h"
#include "platform/engine/core/StaticReset.h"

namespace engine {

namespace {
std::optional<bool>& Forced() {
    static std::optional<bool> forced;
    return forced;
}
const bool resetRegistered = [] {
    RegisterStaticReset([] { Forced().reset(); });
    return true;
}();
}  // namespace

std::int64_t Profiler::GetTotalAllocatedMemoryLong() {
    const struct mallinfo2 info = mallinfo2();
    // hblkhd adds the blocks mapped separately with mmap, which uordblks leaves out, so large
    // allocations are counted too.
    const auto heap = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    if (heap > 0) return heap;
    // An allocator that keeps no such figures (a sanitizer's, for one): the
    // process's resident memory instead.
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

bool ProfilerMarker::enabled() {
    if (Forced()) return *Forced();
    return BuildChecksEnabled();
}

void ProfilerMarker::ForceEnabled(std::optional<bool> enabled) {
    Forced() = enabled;
}

void ProfilerMarker::Begin() {
    if (!enabled()) return;
    open_ = true;
    start_ = std::chrono::steady_clock::now();
}

void ProfilerMarker::End() {
    // Tests open_ rather than enabled(), so a scope begun while recording still counts if
    // recording is switched off before it ends.
    if (!open_) return;
    open_ = false;
    ++samples_;
    total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine

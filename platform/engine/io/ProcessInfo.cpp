/*
 * Turns the process's CPU clock into milliseconds, with 0 when it cannot be read; the collector
 * count is constant.
 */
#include "platform/engine/io/ProcessInfo.h"

#include <time.h>

namespace engine {

double ProcessInfo::TotalProcessorTimeMilliseconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0;
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

int GC::CollectionCount(int /*generation*/) {
    return 0;
}

}  // namespace engine

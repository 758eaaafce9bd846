#pragma once
// What the process tells about itself: processor time used and collector
// counts. The figures are the real ones of this process.
namespace engine {

class ProcessInfo {
  public:
    // Processor time this process has used so far, in milliseconds.
    static double TotalProcessorTimeMilliseconds();
};

// Collector statistics. Native code has no garbage collector: every count is 0.
class GC {
  public:
    static int CollectionCount(int generation);
};

}  // namespace engine

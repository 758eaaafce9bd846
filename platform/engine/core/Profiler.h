#pragma once
// The profiler: the process's heap figure and named markers.
//
// A marker times the scopes between Begin and End (or an Auto() scope) and
// keeps their count and total time. Markers record only while profiling is
// on: in a development build or the editor (or when forced); in a shipped
// build Begin and End do nothing. Main thread only.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Profiler {
  public:
    // Bytes currently allocated on the heap by this process (its resident
    // memory where the allocator keeps no count).
    static std::int64_t GetTotalAllocatedMemoryLong();
};

class ProfilerMarker {
  public:
    explicit ProfilerMarker(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void Begin();
    void End();

    class AutoScope {
      public:
        explicit AutoScope(ProfilerMarker& m) : marker_(&m) { m.Begin(); }
        ~AutoScope() { marker_->End(); }
        AutoScope(const AutoScope&) = delete;
        AutoScope& operator=(const AutoScope&) = delete;

      private:
        ProfilerMarker* marker_;
    };
    [[nodiscard]] AutoScope Auto() { return AutoScope(*this); }

    long sampleCount() const { return samples_; }
    double totalSeconds() const { return total_; }

    // Whether markers record now.
    static bool enabled();
    static void ForceEnabled(std::optional<bool> enabled);

  private:
    std::string name_;
    long samples_ = 0;
    double total_ = 0;
    bool open_ = false;
    std::chrono::steady_clock::time_point start_{};
};

}  // namespace engine

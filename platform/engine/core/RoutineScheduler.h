#pragma once
// The engine's bookkeeping of started routines: which wait each is on, and
// resuming those whose wait is over in the frame phase it belongs to.
//
// A frame, time or predicate wait set in frame n is first checked in frame
// n + 1 (phase 7); an end-of-frame wait resumes in phase 12 of its frame; a
// web wait resumes in phase 8 of the frame its request ends, even frame n.
// Routines of destroyed objects (the owner or any object up the chain of
// nested routines) are stopped, never resumed.
#include <memory>
#include <vector>

#include "platform/engine/core/RoutineEntry.h"
#include "platform/engine/core/Time.h"

namespace engine {

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Adds a routine and runs it up to its first wait.
    void Start(std::shared_ptr<detail::RoutineEntry> entry);
    // Resumes every routine whose wait is over: the frame, time and predicate
    // waits, or (endOfFrame) the end-of-frame waits.
    void Resume(const TimeState& time, bool endOfFrame);
    // Resumes every routine whose web wait is over (the web phase).
    void ResumeWeb();
    // Forgets finished and stopped routines.
    void Sweep();
    // Stops every routine and frees its frames.
    void StopAll();
    // True while the end-of-frame waits are being resumed.
    bool inEndOfFrame() const { return inEndOfFrame_; }

  private:
    static void Run(detail::RoutineEntry& e);
    // Whether the entry's wait is over; a predicate that throws stops it.
    bool Ready(detail::RoutineEntry& e, const TimeState& time, bool endOfFrame) const;
    // Runs every live routine that `ready` accepts; stops the dead ones.
    template <class F>
    void ResumeWhere(const F& ready);

    std::vector<std::shared_ptr<detail::RoutineEntry>> routines_;
    bool inEndOfFrame_ = false;
};

}  // namespace engine

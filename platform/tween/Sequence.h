#pragma once
// A sequence: tweens and callbacks laid out on one timeline and played as a
// single tween (with its own delay, loops, time mode, ease and completion).
//
// Tweens put into a sequence are driven by it alone (the tween phase no
// longer advances them on their own); each keeps its delay, loops and ease
// inside its slot. A tween with endless loops counts as one loop. A child
// whose target is destroyed is skipped. Callbacks run when the timeline
// passes their time going forward (again in every forward loop).
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine::tween {

class Sequence final : public Tween {
  public:
    Sequence();

    // After everything so far.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the same time as the last appended or inserted tween.
    Sequence& Join(std::shared_ptr<Tween> tween);
    // At `time` seconds into the sequence.
    Sequence& Insert(float time, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

  protected:
    void Apply(float progress) override;
    void ApplyPosition(long loop, double position, bool forward) override;

  private:
    struct Slot {
        double start;
        std::shared_ptr<Tween> tween;
    };
    struct Callback {
        double at;
        std::function<void()> fn;
    };
    void Place(double start, std::shared_ptr<Tween> tween);
    void GotoLocal(double now);
    std::vector<Slot> slots_;
    std::vector<Callback> callbacks_;
    double length_ = 0;
    double lastStart_ = 0;
    double localTime_ = -1;
    long loop_ = 0;
};

}  // namespace engine::tween

/*
 * Turns a time since the tween began into a loop number, a position in that loop and an eased
 * progress for Apply. Goto is the centre: Advance feeds it growing times, while a Sequence may
 * also send it back. Startup runs before the first Apply, and Finish makes the last one and then
 * calls back.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/tween/TweenManager.h"

namespace engine::tween {

namespace {
// Slack on loop ends, so that frame times summing to a duration end it in
// that frame despite rounding.
constexpr double kSlack = 1e-6;
}  // namespace

Tween::Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Drops an overshoot set by an earlier call.
    overshoot_ = kDefaultOvershoot;
    return *this;
}
Tween& Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    const int id = target ? target->GetInstanceID() : 0;
    // Runs while targetRaw_ still holds the old target, which the runner needs to find the tween's
    // present index entry.
    if (manager_) manager_->Retarget(*this, targetRaw_, target, id);
    target_ = Ref<Object>(const_cast<Object*>(target));
    // Stays set after the target is destroyed, which lets targetLost tell a lost target from none.
    targetRaw_ = target;
    targetId_ = id;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

double Tween::fullDuration() const {
    if (loops_ < 0) return -1;
    // The delay counts once: delay 1, duration 2 and 3 loops give 7.
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

void Tween::ApplyLoop(long loop, double position) {
    ApplyPosition(loop, position, loopType_ == LoopType::Restart || loop % 2 == 0);
}

void Tween::ApplyPosition(long, double position, bool forward) {
    float p = duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f;
    if (p > 1) p = 1;
    // A backward loop mirrors progress before easing, so it retraces the forward curve: a quarter
    // of the way in, it evaluates at 0.75.
    Apply(Evaluate(ease_, forward ? p : 1 - p, overshoot_));
}

void Tween::Goto(double time) {
    if (!active_) return;
    if (time < 0) time = 0;
    const double full = fullDuration();
    if (complete_ && (full < 0 || time + kSlack < full)) complete_ = false;  // rewound inside a sequence
    elapsed_ = time;
    if (time + kSlack < delay_) return;
    if (!started_) {
        started_ = true;
        Startup();
    }
    const double t = time - delay_;
    if (full >= 0 && t + kSlack >= duration_ * static_cast<double>(loops_)) {
        // A child already complete is not finished again as its sequence plays on.
        if (!complete_) Finish();
        return;
    }
    if (duration_ <= 0) {  // endless loops of nothing: hold the end
        ApplyLoop(0, 0);
        return;
    }
    // With duration 2, t = 4.5 gives loop 2, position 0.5. At t = 3.9999995 the slack already
    // picks loop 2, and the slightly negative position becomes 0.
    long loop = static_cast<long>(std::floor((t + kSlack) / duration_));
    double position = t - static_cast<double>(loop) * duration_;
    if (position < 0) position = 0;
    FinishLoopsBefore(loop);
    ApplyLoop(loop, position);
}

void Tween::FinishLoopsBefore(long loop) {
    // Loops passed within one step still reach their end (a sequence's
    // callbacks at the end of a loop run).
    for (; currentLoop_ < loop; ++currentLoop_) ApplyLoop(currentLoop_, duration_);
    currentLoop_ = loop;
}

void Tween::Finish() {
    // An endless tween has no last loop, so it ends the one it is in.
    const long last = loops_ < 0 ? currentLoop_ : loops_ - 1;
    FinishLoopsBefore(last);
    ApplyLoop(last, duration_);
    complete_ = true;
    // A sequence child stays active so that a later loop can rewind and replay it.
    if (!inSequence_) active_ = false;
    if (onComplete_) {
        // Copied first: the callback may replace itself or kill this tween.
        const auto callback = onComplete_;
        callback();
    }
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete && !complete_) {
        // Killed during its delay, the tween has not read its start value yet, and Finish needs
        // it.
        if (!started_) {
            started_ = true;
            Startup();
        }
        Finish();
    }
    active_ = false;
}

}  // namespace engine::tween

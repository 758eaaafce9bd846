/*
 * Lays child tweens and callbacks out on a timeline in seconds and moves them all to one time. The
 * builder calls feed Place, which also stretches the duration the base Tween plays. During play
 * the base hands over a loop and a position, which ApplyPosition turns into a timeline time for
 * GotoLocal.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

namespace engine::tween {

namespace {
double SlotLength(const Tween& t) {
    const double full = t.fullDuration();
    return full >= 0 ? full : static_cast<double>(t.delay()) + t.duration();
}
}  // namespace

Sequence::Sequence() : Tween(0) {
    SetEase(Ease::Linear);
}

void Sequence::Place(double start, std::shared_ptr<Tween> tween) {
    if (!tween) return;
    tween->inSequence_ = true;
    // Has to precede the measuring below: fullDuration gives -1 for endless loops.
    if (tween->loops_ < 0) tween->loops_ = 1;
    lastStart_ = start;
    // With 3 s laid out, a 4 s tween inserted at 0.5 makes the length 4.5.
    length_ = std::max(length_, start + SlotLength(*tween));
    duration_ = static_cast<float>(length_);
    slots_.push_back({start, std::move(tween)});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Place(length_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float time, std::shared_ptr<Tween> tween) {
    Place(time < 0 ? 0 : time, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seconds > 0) length_ += seconds;
    duration_ = static_cast<float>(length_);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    callbacks_.push_back({length_, std::move(callback)});
    return *this;
}

void Sequence::Apply(float progress) {
    GotoLocal(static_cast<double>(progress) * length_);
}

void Sequence::ApplyPosition(long loop, double position, bool forward) {
    if (loop != loop_) {
        loop_ = loop;
        if (forward) localTime_ = -1;  // a new forward pass meets its callbacks again
    }
    // duration_ is length_ rounded to float, so a position can land just past the end.
    if (position > length_) position = length_;
    double local = forward ? position : length_ - position;
    if (ease() != Ease::Linear && length_ > 0)
        local =
            static_cast<double>(Evaluate(ease(), static_cast<float>(local / length_), overshoot())) * length_;
    GotoLocal(local);
}

void Sequence::GotoLocal(double now) {
    const double previous = localTime_;
    localTime_ = now;
    for (const Slot& s : slots_) {
        Tween& t = *s.tween;
        if (!t.active_ || t.targetLost()) continue;
        // An unstarted child is left alone before its slot, so its start value is not read early.
        if (now < s.start && !t.started_) continue;
        t.Goto(now - s.start);
    }
    for (const Callback& c : callbacks_) {
        // The initial -1 lets a callback at 0 run; on a backward step now is below previous, so
        // nothing matches.
        if (previous < c.at && c.at <= now && c.fn) c.fn();
    }
}

}  // namespace engine::tween

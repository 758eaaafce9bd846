#pragma once
// One tween: a value animated from where it is when the tween starts (after
// its delay) to an end value over a duration, with easing, loops (restart or
// yoyo), scaled or unscaled time, a target, and a completion callback.
//
// Contract:
// - Tweens are made through Tweens (Tweens.h) and advanced by the engine's
//   tween phase (see Engine.h), from the frame after the one they were made
//   in, by that frame's scaled delta time (unscaled with SetUpdate(true)).
// - The completion callback runs once, when the last loop ends (never for
//   endless loops unless killed with complete); at that moment the value is
//   exactly the end value (the start value after an even number of yoyo loops).
// - A killed or completed tween is no longer active and never calls back.
// - A tween whose target is destroyed dies with it, without calling back.
#include <functional>
#include <memory>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/tween/Ease.h"

namespace engine::tween {

class TweenManager;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // A back ease with its own overshoot.
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays; -1 plays forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(const Object* target);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween; with `complete` it first jumps to its end and calls
    // its completion callback.
    void Kill(bool complete = false);

    bool IsActive() const { return active_; }
    bool IsComplete() const { return complete_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    float overshoot() const { return overshoot_; }
    int loops() const { return loops_; }
    bool unscaledTime() const { return unscaled_; }
    const Object* target() const { return targetRaw_; }
    // Whether the target is set and has been destroyed.
    bool targetLost() const { return targetRaw_ && !target_; }
    // Length of the whole tween (delay and every loop); -1 for endless loops.
    double fullDuration() const;

  protected:
    explicit Tween(float duration);
    // Called once, when the tween first gets past its delay.
    virtual void Startup() {}
    // Eased progress of the current loop in its direction (0 start, 1 end).
    virtual void Apply(float progress) = 0;
    // Seconds into loop number `loop` (0..duration) and its direction; eases
    // them into Apply unless overridden.
    virtual void ApplyPosition(long loop, double position, bool forward);

  private:
    friend class TweenManager;
    friend class Sequence;
    // Sets the tween to `time` seconds since it began (delay included).
    void Goto(double time);
    void Advance(double dt) { Goto(elapsed_ + dt); }
    void ApplyLoop(long loop, double position);
    void FinishLoopsBefore(long loop);
    void Finish();

    float duration_;
    float delay_ = 0;
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    Ref<Object> target_;
    const Object* targetRaw_ = nullptr;
    int targetId_ = 0;  // the target's instance id, read while it was live
    // The runner that holds the tween, which indexes it by target, and the
    // tween's place in the runner's order.
    TweenManager* manager_ = nullptr;
    unsigned long addOrder_ = 0;
    std::function<void()> onComplete_;
    double elapsed_ = 0;
    long currentLoop_ = 0;
    bool started_ = false;
    bool active_ = true;
    bool complete_ = false;
    bool inSequence_ = false;
    long createdFrame_ = 0;
};

// Unclamped interpolation of the tweened value types (easings overshoot).
inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color LerpValue(Color a, Color b, float t) {
    return {LerpValue(a.r, b.r, t), LerpValue(a.g, b.g, t), LerpValue(a.b, b.b, t), LerpValue(a.a, b.a, t)};
}

// Tweens a value of type T through a getter and a setter.
template <class T>
class ValueTween final : public Tween {
  public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}
    T startValue() const { return start_; }
    T endValue() const { return end_; }

  protected:
    void Startup() override { start_ = get_(); }
    void Apply(float progress) override { set_(LerpValue(start_, end_, progress)); }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

}  // namespace engine::tween

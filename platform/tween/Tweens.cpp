/*
 * Creates tweens and sequences on the current engine's runner and passes kill and query calls to
 * it. Nothing is stored here: each call looks up TweenManager::current() afresh, so an engine must
 * be running.
 */
#include "platform/tween/Tweens.h"

namespace engine::tween {

namespace {
// The runner and the caller share ownership, so the caller may drop the returned handle. The tween
// is added before the caller can chain SetTarget, so a target set that way reaches a tween the
// runner already holds.
template <class T>
std::shared_ptr<ValueTween<T>> Make(std::function<T()> get, std::function<void(T)> set, T end,
                                    float duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    TweenManager::current().Add(t);
    return t;
}
}  // namespace

// The getter and setter move into the tween, so whatever they capture by reference must outlive
// it.
std::shared_ptr<ValueTween<float>> Tweens::To(std::function<float()> get, std::function<void(float)> set,
                                              float end, float duration) {
    return Make<float>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<ValueTween<Vector2>> Tweens::To(std::function<Vector2()> get,
                                                std::function<void(Vector2)> set, Vector2 end,
                                                float duration) {
    return Make<Vector2>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<ValueTween<Vector3>> Tweens::To(std::function<Vector3()> get,
                                                std::function<void(Vector3)> set, Vector3 end,
                                                float duration) {
    return Make<Vector3>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<ValueTween<Color>> Tweens::To(std::function<Color()> get, std::function<void(Color)> set,
                                              Color end, float duration) {
    return Make<Color>(std::move(get), std::move(set), end, duration);
}

// Inside the class the name Sequence means this method, hence the tween:: qualifier on the type.
std::shared_ptr<tween::Sequence> Tweens::Sequence() {
    auto s = std::make_shared<tween::Sequence>();
    TweenManager::current().Add(s);
    return s;
}

int Tweens::Kill(const Object* target, bool complete) {
    return TweenManager::current().Kill(target, complete);
}
int Tweens::KillAll(bool complete) {
    return TweenManager::current().KillAll(complete);
}
bool Tweens::IsTweening(const Object* target) {
    return TweenManager::current().IsTweening(target);
}

}  // namespace engine::tween

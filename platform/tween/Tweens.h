#pragma once
// The tweening library's entry points, on the running engine's tween runner.
//
//   auto t = Tweens::To([&] { return size; }, [&](float v) { size = v; }, 2.5f, 0.75f);
//   t->SetEase(Ease::OutBack).SetDelay(0.2f).SetTarget(owner).OnComplete([] { ... });
//
// Tweens of floats, 2- and 3-component vectors and colours; sequences;
// killing by target or by handle (Tween::Kill). The default easing is
// kDefaultEase (OutQuad).
#include <functional>
#include <memory>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine::tween {

class Tweens {
  public:
    static std::shared_ptr<ValueTween<float>> To(std::function<float()> get, std::function<void(float)> set,
                                                 float end, float duration);
    static std::shared_ptr<ValueTween<Vector2>> To(std::function<Vector2()> get,
                                                   std::function<void(Vector2)> set, Vector2 end,
                                                   float duration);
    static std::shared_ptr<ValueTween<Vector3>> To(std::function<Vector3()> get,
                                                   std::function<void(Vector3)> set, Vector3 end,
                                                   float duration);
    static std::shared_ptr<ValueTween<Color>> To(std::function<Color()> get, std::function<void(Color)> set,
                                                 Color end, float duration);
    static std::shared_ptr<tween::Sequence> Sequence();

    // Kills the tweens of the target; how many there were.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
};

}  // namespace engine::tween

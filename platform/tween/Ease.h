#pragma once
// Easing curves of the tweening library: t in [0, 1] to eased progress
// (0 at 0, 1 at 1; back and elastic overshoot in between).
//
// The library's default easing, used by every tween that sets none, is
// OutQuad: quick at first, slowing into the end.
namespace engine::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace engine::tween

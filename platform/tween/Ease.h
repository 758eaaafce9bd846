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

// How far the back eases swing past their ends; the usual 1.70158 gives a
// 10% overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The back eases take `overshoot`; the others ignore it.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine::tween

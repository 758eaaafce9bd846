#pragma once
// Ready-made tweens of common properties. Each tween's target is the
// component it animates, so it dies with that component and
// Tweens::Kill(component) stops it.
#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

// A UI element's local position (its pivot's offset from its parent's pivot).
std::shared_ptr<ValueTween<Vector3>> LocalMove(RectTransform& rect, Vector3 end, float duration);
// A transform's local position, the whole vector or one axis alone (the
// other two stay as they are each step, so two one-axis tweens can run at once).
std::shared_ptr<ValueTween<Vector3>> LocalMove(Transform& transform, Vector3 end, float duration);
std::shared_ptr<ValueTween<float>> LocalMoveX(Transform& transform, float end, float duration);
std::shared_ptr<ValueTween<float>> LocalMoveY(Transform& transform, float end, float duration);
std::shared_ptr<ValueTween<float>> LocalMoveZ(Transform& transform, float end, float duration);
// A transform's world y alone (world x and z stay).
std::shared_ptr<ValueTween<float>> MoveY(Transform& transform, float end, float duration);
// A UI element's screen position.
std::shared_ptr<ValueTween<Vector3>> Move(RectTransform& rect, Vector3 end, float duration);
// A transform's local scale.
std::shared_ptr<ValueTween<Vector3>> Scale(Transform& transform, Vector3 end, float duration);
// A transform's local y scale alone (x and z stay).
std::shared_ptr<ValueTween<float>> ScaleY(Transform& transform, float end, float duration);
// A UI element's anchored position, and its x alone (y stays).
std::shared_ptr<ValueTween<Vector2>> AnchorPos(RectTransform& rect, Vector2 end, float duration);
std::shared_ptr<ValueTween<float>> AnchorPosX(RectTransform& rect, float end, float duration);
// A graphic's colour, alpha included.
std::shared_ptr<ValueTween<Color>> ColorTo(Graphic& graphic, Color end, float duration);
// A graphic's alpha alone.
std::shared_ptr<ValueTween<float>> Fade(Graphic& graphic, float alpha, float duration);
// A slider's value, set as a user's drag sets it (its value-change event
// hears each step's value).
std::shared_ptr<ValueTween<float>> Value(Slider& slider, float end, float duration);

}  // namespace engine::tween

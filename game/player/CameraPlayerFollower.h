#pragma once
// Keeps its camera orbiting the player at fixed angles and distance, looking
// at it.
//
// After the frame's updates: the direction (0, 0, 1) is turned
// horizontalAngle degrees about the vertical, then tilted up by
// verticalAngle degrees; the camera stands zoom units along it from the
// focus (the player's position as recorded this frame plus offset) and
// looks at the focus. No smoothing of its own.
#include "game/player/Stat.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace game {

class CameraPlayerFollower : public engine::MonoBehaviour {
  public:
    float horizontalAngle = 0;
    float verticalAngle = 45;
    float zoom = 20;
    engine::Vector3 offset{};

    void LateUpdate() override;

    void SetZoom(float value) { zoom = value; }
    // Tweens the zoom to the stat's new value over 1 s.
    void OnSightUpdated(const Stat::UpdatedEventArgs& args);

    // Where the camera stands for a focus point.
    engine::Vector3 CameraPosition(engine::Vector3 focus) const;
};

}  // namespace game

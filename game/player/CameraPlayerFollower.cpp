/*
 * Stands the camera on a sphere around the player and points it back at the centre. LateUpdate
 * recomputes the whole pose from the public angles, zoom and offset, so a changed field shows at
 * the next call.
 */
#include "game/player/CameraPlayerFollower.h"

#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

Vector3 CameraPlayerFollower::CameraPosition(Vector3 focus) const {
    Vector3 d = Quaternion::AngleAxis(horizontalAngle, Vector3::up()) * Vector3::forward();
    // The axis is horizontal and square to d, so a positive angle lifts the camera. With the
    // default 0, 45 and 20, d becomes about (0, 0.71, 0.71) and the camera stands at focus + (0,
    // 14.1, 14.1).
    d = Quaternion::AngleAxis(verticalAngle, Vector3::Cross(d, Vector3::up())) * d;
    return focus + d * zoom;
}

void CameraPlayerFollower::LateUpdate() {
    const PlayerAccessor* accessor = PlayerAccessor::instance.get();
    const PlayerMovementController* movement = accessor ? accessor->movement.get() : nullptr;
    if (!movement) return;
    const Vector3 focus = movement->position + offset;
    const Vector3 at = CameraPosition(focus);
    transform().SetPositionAndRotation(at, Quaternion::LookRotation(focus - at, Vector3::up()));
}

void CameraPlayerFollower::OnSightUpdated(const Stat::UpdatedEventArgs& args) {
    engine::Ref<CameraPlayerFollower> self(this);
    engine::tween::Tweens::To([self] { return self->zoom; },
                              [self](float v) {
                                  if (self) self->SetZoom(v);
                              },
                              args.newValue, 1.0f)
        ->SetTarget(this);
}

}  // namespace game

/*
 * LateUpdate picks and blends the facing, and FixedUpdate turns the mesh to it. Choosing after the
 * Update calls means that the position, speed and attack target read here are the ones set in this
 * frame.
 */
#include "game/player/PlayerOrientationController.h"

#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerAttackController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace game {

void PlayerOrientationController::Awake() {
    // Both ends start at the present facing, so the first blends do not swing the model round from
    // a zero vector.
    forward.currentValue = forward.targetValue = transform().forward();
}

void PlayerOrientationController::Start() {
    if (PlayerAccessor* accessor = PlayerAccessor::instance.get()) movementController = accessor->movement;
}

void PlayerOrientationController::LateUpdate() {
    // Face the attack target when there is one, else the travel direction.
    const PlayerMovementController* movement = movementController.get();
    const PlayerAccessor* accessor = PlayerAccessor::instance.get();
    const PlayerAttackController* attack = accessor ? accessor->attack.get() : nullptr;
    const engine::Transform* target = attack ? attack->target.get() : nullptr;
    if (target && movement) {
        engine::Vector3 d = target->position() - movement->position;
        // Dropping the height keeps the model upright: an offset of (3, -1, 4) becomes the facing
        // (0.6, 0, 0.8).
        d.y = 0;
        forward.targetValue = d.normalized();
    } else if (movement && movement->speed > 0.1f * engine::Time::deltaTime()) {
        forward.targetValue = movement->direction;
    }
    forward.Blend(1);
}

void PlayerOrientationController::FixedUpdate() {
    if (engine::Transform* m = mesh.get())
        m->SetRotation(engine::Quaternion::LookRotation(forward.currentValue, engine::Vector3::up()));
}

}  // namespace game

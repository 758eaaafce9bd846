#include "game/player/PlayerOrientationController.h"

#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace game {

void PlayerOrientationController::Awake() {
    forward.currentValue = forward.targetValue = transform().forward();
}

void PlayerOrientationController::Start() {
    if (PlayerAccessor* accessor = PlayerAccessor::instance.get()) movementController = accessor->movement;
}

void PlayerOrientationController::LateUpdate() {
    // The player has no attack controller yet, so there is never an attack
    // target to face; the travel direction decides.
    if (const PlayerMovementController* movement = movementController.get()) {
        if (movement->speed > 0.1f * engine::Time::deltaTime()) forward.targetValue = movement->direction;
    }
    forward.Blend(1);
}

void PlayerOrientationController::FixedUpdate() {
    if (engine::Transform* m = mesh.get())
        m->SetRotation(engine::Quaternion::LookRotation(forward.currentValue, engine::Vector3::up()));
}

}  // namespace game

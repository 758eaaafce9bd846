/*
 * Touch events only set a target input; LateUpdate eases the smoothed input towards it and moves
 * and turns the object. After a release the target is zero, so the object glides to a stop instead
 * of halting at once.
 */
#include "app/devtools/SimpleController.h"

#include "kit/blend/OvrelUtilities.h"
#include "platform/engine/core/Time.h"

namespace ovrel {

void SimpleController::Start() {
    InputManager* input = InputManager::instance.get();
    if (!input) return;
    input->TouchContinueEvent.Add<&SimpleController::OnTouchContinue>(this);
    input->TouchEndEvent.Add<&SimpleController::OnTouchEnd>(this);
    input_ = input;
}

void SimpleController::OnDestroy() {
    InputManager* input = input_.get();
    if (!input) return;
    input->TouchContinueEvent.Remove<&SimpleController::OnTouchContinue>(this);
    input->TouchEndEvent.Remove<&SimpleController::OnTouchEnd>(this);
}

void SimpleController::OnTouchContinue(TouchData data) {
    // Clamping first limits the input's length to 1: a drag of half kFullInputDrag gives 0.5, and
    // a longer one than the full drag still gives 1. Screen y becomes world z.
    const engine::Vector3 c = engine::Vector3::ClampMagnitude(data.absoluteDelta, kFullInputDrag);
    targetInput = {c.x / kFullInputDrag, 0, c.y / kFullInputDrag};
}

void SimpleController::OnTouchEnd(TouchData /*data*/) {
    targetInput = {};
}

void SimpleController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    smoothInput = OvrelUtilities::Decay(smoothInput, targetInput, 10, dt);
    const float amount = smoothInput.magnitude();
    // Stops the last traces of easing and keeps a near-zero direction away from LookRotation.
    if (amount < 0.001f) return;
    engine::Transform& t = transform();
    const engine::Quaternion rotation = engine::Quaternion::Slerp(
        t.rotation(), engine::Quaternion::LookRotation(smoothInput, engine::Vector3::up()),
        dt * rotationSpeed);
    // Moves along the current facing, not the new rotation, so the object curves into a turn.
    engine::Vector3 position = t.position() + t.forward() * (dt * movementSpeed * amount);
    // Keeps the object inside a fixed area, x from -4 to 4 and z from -2 to 4.
    position.x = engine::Mathf::Clamp(position.x, -4, 4);
    position.z = engine::Mathf::Clamp(position.z, -2, 4);
    t.SetPositionAndRotation(position, rotation);
}

}  // namespace ovrel

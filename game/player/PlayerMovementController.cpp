/*
 * Update measures how far the player moved since the last frame, then blends the velocity toward
 * what the joystick asks for; FixedUpdate passes the result to the body. HoldStill fetches the
 * speed stat, and until it has, the wanted velocity is zero.
 */
#include "game/player/PlayerMovementController.h"

#include "app/camera/CameraManager.h"
#include "app/input/JoystickManager.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace game {

using engine::Vector3;

void PlayerMovementController::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    // Gives the first Update a starting point; otherwise it would measure the displacement from
    // the origin.
    position = transform().position();
}

void PlayerMovementController::OnEnable() {
    // Frees a body that HoldStill still held kinematic when the object was switched off, so its
    // release does not depend on that routine finishing.
    if (engine::Rigidbody* body = rb.get(); body && body->isKinematic()) body->SetKinematic(false);
}

void PlayerMovementController::Start() {
    StartRoutine(HoldStill());
}

engine::Routine PlayerMovementController::HoldStill() {
    if (PlayerStatManager* stats = PlayerStatManager::instance.get())
        moveSpeedStat = stats->GetStat(Stat::Type::MoveSpeed);
    if (!moveSpeedStat)
        engine::Debug::LogError("PlayerMovementController: there is no MoveSpeed stat; the player stays put",
                                this);
    if (rb) rb->SetKinematic(true);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (rb) rb->SetKinematic(false);
}

bool PlayerMovementController::IsMoving() const {
    // `speed` is a distance per frame, so the limit is scaled to the frame: at 0.02 s it is 0.002
    // units.
    return speed > 0.1f * engine::Time::deltaTime();
}

Vector3 PlayerMovementController::WantedVelocity() const {
    const PlayerAccessor* accessor = PlayerAccessor::instance.get();
    // Without an accessor the unit on this same object is used. If neither gives a unit, the death
    // check is skipped and the joystick still counts.
    const PlayerUnit* unit = accessor ? accessor->unit.get() : GetComponent<PlayerUnit>();
    if (unit && !(unit->GetCurrentHealth() > 0)) return {};
    const ovrel::JoystickManager* joystick = ovrel::JoystickManager::instance.get();
    const ovrel::CameraManager* camera = ovrel::CameraManager::instance.get();
    if (!joystick || !camera || !camera->mainCam || !moveSpeedStat) return {};
    // Half deflection with a stat value of 6 asks for 3 units per second.
    return camera->ConvertToCameraRelativeInput(joystick->screenDelta) * moveSpeedStat->GetValue();
}

void PlayerMovementController::Update() {
    const Vector3 p = transform().position();
    displacement = p - position;
    displacement.y = 0;
    speed = displacement.magnitude();
    // IsMoving reads `speed`, which must therefore be set first. Its strict comparison also rules
    // out dividing by a zero speed, even when the frame time is 0.
    direction = IsMoving() ? displacement / speed : Vector3{};
    // Stored only after the displacement is taken, as it is the next frame's reference point.
    position = p;
    velocity.targetValue = WantedVelocity();
    velocity.Blend(1);
}

void PlayerMovementController::FixedUpdate() {
    if (engine::Rigidbody* body = rb.get(); body && !body->isKinematic())
        body->SetVelocity(velocity.currentValue);
}

void PlayerMovementController::SetPlayerPos(Vector3 point) {
    gameObject()->SetActive(false);
    transform().SetPosition(point);
    gameObject()->SetActive(true);
}

}  // namespace game

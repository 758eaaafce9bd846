#pragma once
// Walks the player: the joystick's deflection, turned camera-relative and
// scaled by the MoveSpeed stat, is the wanted velocity; a blendable smooths
// the applied velocity toward it, and every fixed step gives it to the
// physics body. Full deflection walks at the stat's value in units per second.
//
// Each frame it records the player's position, the horizontal displacement
// since the last frame, its length (`speed`, per frame, not per second) and
// its direction (zero while moving less than 0.1 units per second). A dead
// player's wanted velocity is zero, so it coasts to a stop.
//
// The body is kinematic for the first three frames after start and whenever
// it is re-enabled it is released again, so a teleport through SetPlayerPos
// leaves it free.
#include <memory>

#include "game/player/Stat.h"
#include "kit/blend/Blendables.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/physics/Rigidbody.h"

namespace game {

class PlayerMovementController : public engine::MonoBehaviour {
  public:
    engine::Vector3 position{};
    engine::Vector3 displacement{};
    engine::Vector3 direction{};
    float speed = 0;
    engine::Ref<engine::Rigidbody> rb;
    ovrel::BlendableVector3 velocity;
    std::shared_ptr<Stat> moveSpeedStat;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    bool IsMoving() const;
    // Deactivates the player, moves it to the point and reactivates it.
    void SetPlayerPos(engine::Vector3 point);

  private:
    engine::Routine HoldStill();
    // The velocity the joystick asks for now.
    engine::Vector3 WantedVelocity() const;
};

}  // namespace game

#pragma once
// A lobbed missile: jumps to a target point on an arc and explodes there,
// hurting the player only when strictly inside damageRadius (3-D distance);
// its mesh points along its flight. Destroyed 1.5 s after the blast.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyMissile : public engine::MonoBehaviour {
  public:
    static constexpr float kDestroyDelay = 1.5f;

    float damage = 1;
    float damageRadius = 2;                           // authored
    float jumpPower = 3;                              // authored: arc height
    float jumpDuration = 1;                           // authored
    engine::Ref<engine::Transform> mesh;              // authored
    engine::Ref<engine::ParticleSystem> explosionFX;  // authored
    engine::Vector3 lastPos{};

    void Start() override;
    void FixedUpdate() override;

    void Initialize(engine::Vector3 targetPos);
    void DealAreaDamage();
};

}  // namespace game

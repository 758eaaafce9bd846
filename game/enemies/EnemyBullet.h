#pragma once
// An enemy's bullet: flies straight, ends on an obstacle, on the living player
// (hurting it once and sticking to it) or when its lifetime is over; ended
// bullets play their explosion and are destroyed 1.5 s later. An ended bullet
// ignores every further contact, so a bullet that ended on a wall never also
// hurts the player in the same physics step.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/physics/Collider.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class EnemyBullet : public engine::MonoBehaviour {
  public:
    static constexpr float kDestroyDelay = 1.5f;
    static constexpr float kMeshScaleSeconds = 0.5f;

    float speed = 10;                                 // authored
    float lifeTime = 3;                               // authored
    int obstacleLayer = 0;                            // authored, layer mask
    engine::Ref<engine::Transform> mesh;              // authored
    engine::Ref<engine::ParticleSystem> explosionFX;  // authored
    float damage = 1;
    double lifeTimeTimestamp = 0;
    engine::Vector3 moveDir{};
    engine::Ref<engine::Collider> projectileCollider;
    engine::Ref<engine::MeshRenderer> bulletMesh;
    engine::Ref<engine::ParticleSystem> bulletParticle;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void InitializeBullet(engine::Vector3 direction, float damage, float speedMultiplier);
    void DestroyProjectile();
};

}  // namespace game

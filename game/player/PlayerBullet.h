#pragma once
// The player's pooled bullet: flies straight from its launch, damages the
// first living enemy it enters (once: a stopped bullet ignores every further
// contact, so two enemies entered in one physics step take one hit between
// them) and stops; it also stops when its lifetime is over, and goes back to
// its pool 0.5 s after stopping. Scenery and dead enemies are passed through.
#include "kit/pooling/StandardPoolable.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/physics/Collider.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyUnit;

class PlayerBullet : public ovrel::StandardPoolable {
  public:
    static constexpr float kDisposeDelay = 0.5f;

    engine::Event<EnemyUnit&, PlayerBullet&> DamageGivenEvent;
    engine::Event<PlayerBullet&> AboutToBeDestroyedEvent;
    engine::Event<> ProjectileInitializedEvent;

    float speed = 20;    // authored
    float lifeTime = 1;  // authored
    bool isMarkedToBeDestroyed = false;
    float damage = 0;
    float lifeTimeTimer = 0;
    double disposeTimestamp = 0;
    engine::Vector3 moveDir{};
    engine::Ref<engine::Collider> projectileCollider;
    engine::Ref<engine::ParticleSystem> bulletParticle;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void InitializeBullet(engine::Vector3 direction, float damage);
    void DestroyProjectile();
};

}  // namespace game

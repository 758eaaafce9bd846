/*
 * Moves a bullet each frame until a contact or its expiry ends it. InitializeBullet supplies
 * direction, damage and speed after Awake has started the lifetime. Both ways of ending go through
 * DestroyProjectile, whose disabled collider tells Update and OnTriggerEnter that the bullet is
 * over.
 */
#include "game/enemies/EnemyBullet.h"

#include "game/FrameClock.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerOrientationController.h"
#include "game/player/PlayerUnit.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::Vector3;
namespace tw = engine::tween;

void EnemyBullet::Awake() {
    projectileCollider = GetComponent<engine::Collider>();
    bulletMesh = GetComponentInChildren<engine::MeshRenderer>(true);
    bulletParticle = GetComponentInChildren<engine::ParticleSystem>(true);
    lifeTimeTimestamp = FrameClock::Now() + lifeTime;
}

void EnemyBullet::InitializeBullet(Vector3 direction, float dmg, float speedMultiplier) {
    moveDir = direction;
    // Multiplies the stored speed in place, so calls add up: two calls with 2 turn 10 into 40.
    speed *= speedMultiplier;
    damage = dmg;
    if (engine::Transform* m = mesh.get()) {
        const float full = m->localScale().x;
        m->SetLocalScale(Vector3::zero());
        // The tween's callbacks hold this reference and test it, since the mesh can be destroyed
        // before the half second is over.
        engine::Ref<engine::Transform> meshRef = m;
        tw::Tweens::To([meshRef] { return meshRef ? meshRef->localScale().x : 0.0f; },
                       [meshRef](float s) {
                           if (meshRef) meshRef->SetLocalScale({s, s, s});
                       },
                       full, kMeshScaleSeconds)
            ->SetTarget(m);
    }
}

void EnemyBullet::Update() {
    if (!projectileCollider || !projectileCollider->enabled()) return;
    // Scaled by frame time, so the path does not depend on the frame rate: a unit direction at
    // speed 10 covers 0.5 units in 0.05 s.
    transform().SetPosition(transform().position() +
                            moveDir * (speed * engine::Engine::Current().time().deltaTime));
    if (FrameClock::Now() >= lifeTimeTimestamp) {
        DestroyProjectile();
        // Only expiry hides the mesh; after a hit the renderer is left on.
        if (engine::MeshRenderer* r = bulletMesh.get()) r->SetEnabled(false);
    }
}

void EnemyBullet::DestroyProjectile() {
    if (!projectileCollider || !projectileCollider->enabled()) return;
    projectileCollider->SetEnabled(false);
    if (engine::ParticleSystem* trail = bulletParticle.get()) trail->Stop(true, false);
    if (engine::ParticleSystem* fx = explosionFX.get()) fx->Play(true);
    // The delay leaves the explosion time to show before the object goes.
    engine::Destroy(gameObject(), kDestroyDelay);
}

void EnemyBullet::OnTriggerEnter(engine::Collider& other) {
    // An ended bullet takes no further contacts, even in the same step.
    if (!projectileCollider || !projectileCollider->enabled()) return;
    const int layer = other.gameObject()->layer();
    // Tested before the player, so a collider on an obstacle layer ends the bullet without damage
    // even if it belongs to the player.
    if (layer >= 0 && layer < 32 && (obstacleLayer & (1 << layer)) != 0) {
        DestroyProjectile();
        return;
    }
    PlayerUnit* unit = nullptr;
    if (!ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, unit) || !unit->IsAlive()) return;
    unit->TakeDamage(damage);
    DestroyProjectile();
    if (bulletMesh) {
        PlayerAccessor* accessor = PlayerAccessor::instance.get();
        if (accessor && accessor->orientation && accessor->orientation->mesh) {
            // Update no longer writes the position of an ended bullet, so it now moves along with
            // the player's mesh.
            transform().SetParent(accessor->orientation->mesh.get(), true);
            transform().SetLocalPosition({0, 1, 0});
        }
    }
}

}  // namespace game

/*
 * Each launch has two phases, told apart by isMarkedToBeDestroyed. InitializeBullet undoes what
 * the previous flight left behind, then Update moves the bullet and runs down its lifetime. A hit
 * and a spent lifetime both end in DestroyProjectile, after which Update only waits for the moment
 * to call Dispose.
 */
#include "game/player/PlayerBullet.h"

#include "game/FrameClock.h"
#include "game/enemies/EnemyUnit.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace game {

using engine::Vector3;

void PlayerBullet::Awake() {
    projectileCollider = GetComponent<engine::Collider>();
    bulletParticle = GetComponentInChildren<engine::ParticleSystem>(true);
}

void PlayerBullet::InitializeBullet(Vector3 direction, float dmg) {
    moveDir = direction;
    isMarkedToBeDestroyed = false;
    // DestroyProjectile disabled the collider at the end of the previous flight; without this a
    // reused bullet would hit nothing.
    if (projectileCollider) projectileCollider->SetEnabled(true);
    damage = dmg;
    lifeTimeTimer = lifeTime;
    if (engine::ParticleSystem* p = bulletParticle.get()) {
        p->Clear(true);
        p->Play(true);
    }
    ProjectileInitializedEvent.Raise();
}

void PlayerBullet::Update() {
    if (isMarkedToBeDestroyed) {
        if (FrameClock::Now() > disposeTimestamp) Dispose();
        return;
    }
    const float dt = FrameClock::DeltaTime();
    transform().SetPosition(transform().position() + moveDir * (speed * dt));
    lifeTimeTimer -= dt;
    if (lifeTimeTimer <= 0) DestroyProjectile();
}

void PlayerBullet::OnTriggerEnter(engine::Collider& other) {
    // One hit per bullet, even for two enemies entered in the same step.
    if (isMarkedToBeDestroyed) return;
    EnemyUnit* enemy = nullptr;
    // Written as a negated comparison so that a NaN health also counts as dead.
    if (!ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, enemy) ||
        !(enemy->GetCurrentHealth() > 0))
        return;
    enemy->TakeDamage(damage);
    // Raised before the stop, so listeners still see an unmarked bullet, and
    // AboutToBeDestroyedEvent follows it.
    DamageGivenEvent.Raise(*enemy, *this);
    DestroyProjectile();
}

void PlayerBullet::DestroyProjectile() {
    if (isMarkedToBeDestroyed) return;
    isMarkedToBeDestroyed = true;
    if (projectileCollider) projectileCollider->SetEnabled(false);
    disposeTimestamp = FrameClock::Now() + kDisposeDelay;
    if (engine::ParticleSystem* p = bulletParticle.get()) p->Stop(true, false);
    AboutToBeDestroyedEvent.Raise(*this);
}

}  // namespace game

/*
 * Implements the player's ranged and melee attacks, the pooled bullet and the aiming of the upper
 * body. Each frame the ranged controller picks a target, and once the cooldown and range allow it,
 * Fire requests a bullet and raises ProjectileSpawnedEvent, which the aim controller answers by
 * raising its spine weight. The bullet then moves itself until a hit or its lifetime ends it, and
 * waits a short delay before disposal. Melee only reports a blow with its damage stat and leaves
 * the hit to the event's listeners. Stats are fetched in Start and may be null.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/audio/GlobalAudioManager.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyUnit.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerMeleeController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerRangedController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "game/player/PlayerWeaponIKController.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace game {

using engine::Vector3;

namespace {
double Now() {
    return engine::Engine::Current().time().time;
}
float FrameTime() {
    return engine::Engine::Current().time().deltaTime;
}
std::shared_ptr<Stat> StatOf(Stat::Type type) {
    PlayerStatManager* stats = PlayerStatManager::instance.get();
    // Null without a stat manager; callers test the result before use.
    return stats ? stats->GetStat(type) : nullptr;
}
PlayerUnit* ThePlayerUnit(const engine::Component& self) {
    // Prefers the registered player, and searches upward from the caller only when the accessor or
    // its unit is missing.
    if (PlayerAccessor* accessor = PlayerAccessor::instance.get(); accessor && accessor->unit)
        return accessor->unit.get();
    return self.GetComponentInParent<PlayerUnit>(true);
}
}  // namespace

// ---------------------------------------------------------------- ranged

void PlayerRangedController::Start() {
    damageStat = StatOf(Stat::Type::Damage);
    attackRangeStat = StatOf(Stat::Type::AttackRange);
    fireRateStat = StatOf(Stat::Type::FireRate);
    // Kept from Start on; Update finds no targets while this reference is empty.
    locatorOwner_ = EnemyMovementSystem::instance.get();
    if (attackRangeStat) {
        // The current value is applied here because the event reports only later changes.
        SetRangeIndicator(attackRangeStat->GetValue());
        attackRangeStat->UpdatedEvent.Add<&PlayerRangedController::UpdateRangeIndicator>(this);
    }
    if (fireRateStat) {
        // The cooldown is the time between shots in seconds: a fire rate of 4 gives 0.25.
        if (fireRateStat->GetValue() > 0) cooldown = 1 / fireRateStat->GetValue();
        fireRateStat->UpdatedEvent.Add<&PlayerRangedController::UpdateAttackCooldown>(this);
    }
}

void PlayerRangedController::OnDestroy() {
    if (attackRangeStat)
        attackRangeStat->UpdatedEvent.Remove<&PlayerRangedController::UpdateRangeIndicator>(this);
    if (fireRateStat) fireRateStat->UpdatedEvent.Remove<&PlayerRangedController::UpdateAttackCooldown>(this);
}

void PlayerRangedController::SetRangeIndicator(float range) {
    // The scale is twice the range after taking off 1, so a range of 5 gives a scale of 8 on all
    // three axes.
    const float s = (range - 1) * 2;
    if (engine::Transform* t = rangeIndicator.get()) t->SetLocalScale({s, s, s});
}

void PlayerRangedController::UpdateRangeIndicator(const Stat::UpdatedEventArgs& args) {
    SetRangeIndicator(args.newValue);
}

void PlayerRangedController::UpdateAttackCooldown(const Stat::UpdatedEventArgs& args) {
    // A fire rate of 0 or less would divide by zero: it means no firing.
    cooldown = args.newValue > 0 ? 1 / args.newValue : std::numeric_limits<float>::infinity();
}

void PlayerRangedController::Update() {
    const PlayerUnit* unit = ThePlayerUnit(*this);
    if (!unit || !unit->IsAlive()) return;
    PlayerAccessor* accessor = PlayerAccessor::instance.get();
    if (!accessor || !accessor->movement || !attackRangeStat) return;
    const float range = attackRangeStat->GetValue();
    const Vector3 p = accessor->movement->position;
    // Cleared before the search, so a target that died, left or went out of sight is not kept from
    // the previous frame.
    target = nullptr;
    EnemyMovementSystem* system = locatorOwner_.get();
    if (!system || !system->locatorService) return;
    EnemyMovementController* found = nullptr;
    for (EnemyMovementController* enemy :
         system->locatorService->LocateClosestEnemiesInRange(p, range + kTargetMargin, true)) {
        // Takes the first enemy, in the locator's order, that has sight to the player and is
        // alive; the others are passed over.
        if (!enemy || !enemy->lastMovementCalculation.hasSightToPlayer) continue;
        const EnemyPoolable* poolable = enemy->poolable.get();
        const EnemyUnit* enemyUnit = poolable ? poolable->unit.get() : nullptr;
        if (!enemyUnit || !(enemyUnit->GetCurrentHealth() > 0)) continue;
        found = enemy;
        break;
    }
    if (!found) return;
    // Set before the cooldown and range tests, so the character keeps facing its enemy between
    // shots.
    target = &found->transform();
    if (Now() - lastAttackTime < cooldown) return;
    const Vector3 d = found->transform().position() - p;
    // Compares squares to avoid a root. With a range of 6, an enemy offset by (4, 0, 5) has 41
    // against 36 and is aimed at but not shot.
    if (d.sqrMagnitude() > range * range) return;
    Fire(p, found->transform().position());
}

void PlayerRangedController::Fire(Vector3 from, Vector3 to) {
    ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    if (!pools || !playerBullet) return;
    // The player's own position stands in when no spawn point is assigned.
    const Vector3 spawnAt = bulletSpawnPoint ? bulletSpawnPoint->position() : transform().position();
    PlayerBullet* bullet = pools->Request<PlayerBullet>(
        *playerBullet, [spawnAt](ovrel::StandardPoolable& b) { b.transform().SetPosition(spawnAt); });
    if (!bullet) return;
    // The direction runs from the player's position, not from the spawn point, so the bullet flies
    // parallel to the line between player and enemy.
    const Vector3 d = to - from;
    // An enemy at practically the same spot gives no direction; the bullet then gets a zero one
    // and stays in place until it hits or its lifetime runs out.
    bullet->InitializeBullet(d.magnitude() > 0.00001f ? d.normalized() : Vector3::zero(),
                             damageStat ? damageStat->GetValue() : 0);
    ProjectileSpawnedEvent.Raise(*bullet);
    // Reached only when a bullet was launched, so a failed request costs no cooldown and is tried
    // again on the next frame.
    lastAttackTime = Now();
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get())
        audio->Play(ovrel::ClipTag::Player_Shoot);
}

// ---------------------------------------------------------------- bullet

void PlayerBullet::Awake() {
    projectileCollider = GetComponent<engine::Collider>();
    bulletParticle = GetComponentInChildren<engine::ParticleSystem>(true);
}

void PlayerBullet::InitializeBullet(Vector3 direction, float dmg) {
    moveDir = direction;
    // Bullets come from a pool and are used again, so this undoes what DestroyProjectile did last
    // time: the mark, the disabled collider and the stopped particles.
    isMarkedToBeDestroyed = false;
    if (projectileCollider) projectileCollider->SetEnabled(true);
    damage = dmg;
    lifeTimeTimer = lifeTime;
    if (engine::ParticleSystem* p = bulletParticle.get()) {
        // Particles left from the previous flight are removed before the effect restarts.
        p->Clear(true);
        p->Play(true);
    }
    ProjectileInitializedEvent.Raise();
}

void PlayerBullet::Update() {
    if (isMarkedToBeDestroyed) {
        // A spent bullet no longer moves; it only waits for its dispose time.
        if (Now() > disposeTimestamp) Dispose();
        return;
    }
    const float dt = FrameTime();
    transform().SetPosition(transform().position() + moveDir * (speed * dt));
    // Lifetime is counted in frame time, so it stands still with the bullet when the game clock is
    // paused.
    lifeTimeTimer -= dt;
    if (lifeTimeTimer <= 0) DestroyProjectile();
}

void PlayerBullet::OnTriggerEnter(engine::Collider& other) {
    // One hit per bullet, even for two enemies entered in the same step.
    if (isMarkedToBeDestroyed) return;
    EnemyUnit* enemy = nullptr;
    // Looks for the enemy through the collider's rigidbody. Other colliders and dead enemies are
    // ignored, and the bullet flies on through them.
    if (!ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, enemy) ||
        !(enemy->GetCurrentHealth() > 0))
        return;
    enemy->TakeDamage(damage);
    DamageGivenEvent.Raise(*enemy, *this);
    DestroyProjectile();
}

void PlayerBullet::DestroyProjectile() {
    // The hit and the end of the lifetime both lead here; the mark lets only the first of them set
    // the dispose time and raise the event.
    if (isMarkedToBeDestroyed) return;
    isMarkedToBeDestroyed = true;
    if (projectileCollider) projectileCollider->SetEnabled(false);
    disposeTimestamp = Now() + kDisposeDelay;
    if (engine::ParticleSystem* p = bulletParticle.get()) p->Stop(true, false);
    AboutToBeDestroyedEvent.Raise(*this);
}

// ---------------------------------------------------------------- melee

int PlayerMeleeController::idleID() {
    // Hashed once, on the first call, and reused after that; the other ids work the same way.
    static const int id = engine::Animator::StringToHash("Idle");
    return id;
}
int PlayerMeleeController::attackID() {
    static const int id = engine::Animator::StringToHash("Attack");
    return id;
}
int PlayerMeleeController::movementID() {
    static const int id = engine::Animator::StringToHash("Movement");
    return id;
}
int PlayerMeleeController::attackMovementID() {
    static const int id = engine::Animator::StringToHash("AttackMovement");
    return id;
}
int PlayerMeleeController::attackSpeedID() {
    static const int id = engine::Animator::StringToHash("AttackSpeed");
    return id;
}

void PlayerMeleeController::Start() {
    // Must come before the cooldown update below, which writes the attack speed into this
    // animator.
    animator = GetComponentInChildren<engine::Animator>(true);
    if (engine::GameObject* w = weapon.get()) w->SetActive(false);
    damageStat = StatOf(Stat::Type::Damage);
    fireRateStat = StatOf(Stat::Type::FireRate);
    if (fireRateStat) {
        // Passes the current value as both old and new, so the starting speed goes through the
        // same handler as later changes.
        UpdateAttackCooldown({fireRateStat->GetValue(), fireRateStat->GetValue(), fireRateStat.get()});
        fireRateStat->UpdatedEvent.Add<&PlayerMeleeController::UpdateAttackCooldown>(this);
    }
}

void PlayerMeleeController::OnDestroy() {
    if (fireRateStat) fireRateStat->UpdatedEvent.Remove<&PlayerMeleeController::UpdateAttackCooldown>(this);
}

void PlayerMeleeController::UpdateAttackCooldown(const Stat::UpdatedEventArgs& args) {
    if (engine::Animator* a = animator.get())
        a->SetFloat(attackSpeedID(), DEFAULT_ATTACK_DURATION / (1 / args.newValue));
}

void PlayerMeleeController::SetAttackState(bool state) {
    // The weapon is shown only while attacking, and this happens even without an animator.
    if (engine::GameObject* w = weapon.get()) w->SetActive(state);
    engine::Animator* a = animator.get();
    if (!a) return;
    // Layer 0 takes the movement state and layer 1 the attack or idle state; both switch together
    // so that the layers agree.
    a->CrossFade(state ? attackMovementID() : movementID(), kCrossFade, 0, 0);
    a->CrossFade(state ? attackID() : idleID(), kCrossFade, 1, 0);
}

void PlayerMeleeController::Attack() {
    // Called at the animation's hit moment through PlayerAnimationEventHandler. Nothing is damaged
    // here, and without a damage stat no blow is reported.
    if (damageStat) AttackedEvent.Raise(*damageStat);
}

// ---------------------------------------------------------------- aim

void PlayerWeaponIKController::Awake() {
    spineConstraint = GetComponentInChildren<engine::MultiAimConstraint>(true);
}

void PlayerWeaponIKController::Start() {
    if (PlayerUnit* unit = ThePlayerUnit(*this)) {
        // Remembered so that OnDestroy unsubscribes from this same unit, whatever the accessor
        // holds by then.
        unit_ = unit;
        unit->DeathEvent.Add<&PlayerWeaponIKController::OnPlayerDeath>(this);
    }
    PlayerRangedController* ranged = GetComponentInParent<PlayerRangedController>(true);
    // The ranged controller may sit above or below this object; a melee character has neither and
    // its weight is never raised.
    if (!ranged) ranged = GetComponentInChildren<PlayerRangedController>(true);
    if (ranged) {
        ranged_ = ranged;
        ranged->ProjectileSpawnedEvent.Add<&PlayerWeaponIKController::OnPlayerFired>(this);
    }
}

void PlayerWeaponIKController::OnDestroy() {
    if (PlayerUnit* unit = unit_.get())
        unit->DeathEvent.Remove<&PlayerWeaponIKController::OnPlayerDeath>(this);
    if (PlayerRangedController* ranged = ranged_.get())
        ranged->ProjectileSpawnedEvent.Remove<&PlayerWeaponIKController::OnPlayerFired>(this);
}

void PlayerWeaponIKController::OnPlayerFired(PlayerBullet&) {
    // Each shot restores the full target, which LateUpdate then lets fall, so steady fire holds
    // the aim and a pause in firing relaxes it.
    spineConstraintWeight.targetValue = 1;
}

void PlayerWeaponIKController::OnPlayerDeath() {
    // Both values are cleared, since a target left above 0 would let the next blend lift the spine
    // again. The constraint is set at once rather than at the next LateUpdate.
    spineConstraintWeight.currentValue = 0;
    spineConstraintWeight.targetValue = 0;
    if (engine::MultiAimConstraint* c = spineConstraint.get()) c->SetWeight(0);
}

void PlayerWeaponIKController::LateUpdate() {
    // Blending comes before the target is lowered, so a new shot's full target of 1 is used for at
    // least one blend.
    spineConstraintWeight.Blend(1);
    spineConstraintWeight.targetValue =
        std::max(0.0f, spineConstraintWeight.targetValue - kFallPerSecond * FrameTime());
    if (engine::MultiAimConstraint* c = spineConstraint.get())
        c->SetWeight(spineConstraintWeight.currentValue);
}

}  // namespace game

/*
 * Each Update picks a target anew and, if the cooldown and the range allow, calls Fire, which
 * takes a bullet from the pool, launches it and restarts the cooldown. The inherited `target` is
 * also what the orientation controller turns the player toward. Start reads the stats once and
 * subscribes to their changes, so the range indicator and the cooldown follow upgrades until
 * OnDestroy unsubscribes.
 */
#include "game/player/PlayerRangedController.h"

#include <limits>

#include "app/audio/GlobalAudioManager.h"
#include "game/FrameClock.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyUnit.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "kit/pooling/PoolingManager.h"

namespace game {

using engine::Vector3;

void PlayerRangedController::Start() {
    damageStat = PlayerStatManager::LiveStat(Stat::Type::Damage);
    attackRangeStat = PlayerStatManager::LiveStat(Stat::Type::AttackRange);
    fireRateStat = PlayerStatManager::LiveStat(Stat::Type::FireRate);
    locatorOwner_ = EnemyMovementSystem::instance.get();
    if (attackRangeStat) {
        SetRangeIndicator(attackRangeStat->GetValue());
        attackRangeStat->UpdatedEvent.Add<&PlayerRangedController::UpdateRangeIndicator>(this);
    }
    if (fireRateStat) {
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
    // A range of 6 gives a scale of (6 - 1) * 2 = 10 on all three axes.
    const float s = (range - 1) * 2;
    if (engine::Transform* t = rangeIndicator.get()) t->SetLocalScale({s, s, s});
}

void PlayerRangedController::UpdateRangeIndicator(const Stat::UpdatedEventArgs& args) {
    SetRangeIndicator(args.newValue);
}

// A fire rate of 4 gives a cooldown of 0.25 s. An infinite cooldown makes the elapsed-time test in
// Update fail at every moment.
void PlayerRangedController::UpdateAttackCooldown(const Stat::UpdatedEventArgs& args) {
    // A fire rate of 0 or less would divide by zero: it means no firing.
    cooldown = args.newValue > 0 ? 1 / args.newValue : std::numeric_limits<float>::infinity();
}

void PlayerRangedController::Update() {
    const PlayerUnit* unit = PlayerAccessor::LiveUnitOr(*this);
    if (!unit || !unit->IsAlive()) return;
    PlayerAccessor* accessor = PlayerAccessor::instance.get();
    if (!accessor || !accessor->movement || !attackRangeStat) return;
    const float range = attackRangeStat->GetValue();
    const Vector3 p = accessor->movement->position;
    // Cleared before the search, so when no enemy qualifies the player stops facing the old one
    // and turns to its direction of travel.
    target = nullptr;
    EnemyMovementSystem* system = locatorOwner_.get();
    if (!system || !system->locatorService) return;
    EnemyMovementController* found = nullptr;
    // The first enemy that passes the checks is taken, so the choice of the nearest rests on the
    // order of this list. With a range of 6 the search reaches 8.
    for (EnemyMovementController* enemy :
         system->locatorService->LocateClosestEnemiesInRange(p, range + kTargetMargin, true)) {
        // Sight is not tested here; the flag comes from the enemy's last movement calculation.
        if (!enemy || !enemy->lastMovementCalculation.hasSightToPlayer) continue;
        const EnemyPoolable* poolable = enemy->poolable.get();
        const EnemyUnit* enemyUnit = poolable ? poolable->unit.get() : nullptr;
        if (!enemyUnit || !(enemyUnit->GetCurrentHealth() > 0)) continue;
        found = enemy;
        break;
    }
    if (!found) return;
    // Set before the cooldown and range checks, so the player keeps facing the enemy between shots
    // and while it is still too far to shoot.
    target = &found->transform();
    if (FrameClock::Now() - lastAttackTime < cooldown) return;
    const Vector3 d = found->transform().position() - p;
    // Compares squares and includes height: with a range of 6, an enemy 5 away and 4 up gives 25 +
    // 16 = 41, more than 36, and is not shot.
    if (d.sqrMagnitude() > range * range) return;
    Fire(p, found->transform().position());
}

void PlayerRangedController::Fire(Vector3 from, Vector3 to) {
    ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    if (!pools || !playerBullet) return;
    const Vector3 spawnAt = bulletSpawnPoint ? bulletSpawnPoint->position() : transform().position();
    // The callback holds its own copy of the spawn position, so it does not depend on this
    // function's locals.
    PlayerBullet* bullet = pools->Request<PlayerBullet>(
        *playerBullet, [spawnAt](ovrel::StandardPoolable& b) { b.transform().SetPosition(spawnAt); });
    if (!bullet) return;
    const Vector3 d = to - from;
    // Points that nearly coincide have no usable direction. The bullet then gets a zero one and
    // stays where it spawned until it hits something or its lifetime ends.
    bullet->InitializeBullet(d.magnitude() > 0.00001f ? d.normalized() : Vector3::zero(),
                             damageStat ? damageStat->GetValue() : 0);
    // Raised after InitializeBullet, so listeners receive a bullet whose direction, damage and
    // lifetime are already set.
    ProjectileSpawnedEvent.Raise(*bullet);
    // Reached only once a bullet has been launched, so a failed request costs no cooldown and the
    // next Update can try again.
    lastAttackTime = FrameClock::Now();
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get())
        audio->Play(ovrel::ClipTag::Player_Shoot);
}

}  // namespace game

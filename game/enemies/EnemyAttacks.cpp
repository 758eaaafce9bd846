/*
 * Runs enemy attacks from the decision to strike to the damage dealt. The base attack keeps range,
 * cooldown and the movement freeze; the ranged attack builds on it by firing volleys of bullets in
 * a routine of its own. Bullets and missiles then act independently of the enemy that launched
 * them, while contact damage is tested every frame from the latest movement result. Hits reach the
 * player through PlayerUnit::TakeDamage. Indicators only time their own removal from their
 * particle systems.
 */
#include <algorithm>
#include <cmath>

#include "game/enemies/AttackIndicator.h"
#include "game/enemies/BaseEnemyAttack.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyContactDamager.h"
#include "game/enemies/EnemyMissile.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerOrientationController.h"
#include "game/player/PlayerUnit.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;
namespace tw = engine::tween;

namespace {
double Now() {
    return engine::Engine::Current().time().time;
}
// Returns the accessor's unit without testing IsAlive, so callers that care about a dead player
// must check it themselves. The result is null while no accessor exists.
PlayerUnit* LivePlayerUnit() {
    PlayerAccessor* accessor = PlayerAccessor::instance.get();
    return accessor ? accessor->unit.get() : nullptr;
}
// Leaves out untouched when it returns false, so the result must be tested before the position is
// used.
bool PlayerPosition(Vector3& out) {
    PlayerAccessor* accessor = PlayerAccessor::instance.get();
    if (!accessor || !accessor->movement) return false;
    out = accessor->movement->position;
    return true;
}
}  // namespace

// ---------------------------------------------------------------- base

void BaseEnemyAttack::Awake() {
    enemyMovement = GetComponentInParent<EnemyMovementController>(true);
    poolable_ = GetComponentInParent<EnemyPoolable>(true);
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Add<&BaseEnemyAttack::OnPoolLeave>(this);
}

void BaseEnemyAttack::OnDestroy() {
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Remove<&BaseEnemyAttack::OnPoolLeave>(this);
}

// Starts a full cooldown at every spawn, so a reused enemy cannot attack the moment it appears,
// whatever timestamp its previous life left behind.
void BaseEnemyAttack::OnPoolLeave(ovrel::StandardPoolable&) {
    cooldownTimestamp = Now() + cooldown;
}

// The bound is exclusive: with attackDistance 5, a player at exactly 5 is out of range. Without a
// movement controller nothing is in range.
bool BaseEnemyAttack::IsInRange() const {
    const EnemyMovementController* movement = enemyMovement.get();
    return movement && movement->lastMovementCalculation.playerDistance < attackDistance;
}

bool BaseEnemyAttack::CanPerformAttack() const {
    // Strictly later than the timestamp: an attack at time 10 with cooldown 2 allows the next one
    // only after 12.
    return IsInRange() && Now() > cooldownTimestamp;
}

// Does not test range or cooldown itself; CanPerformAttack is the separate check for that. The
// cooldown counts from the start of the attack, so it overlaps the freeze instead of following it.
void BaseEnemyAttack::PerformAttack() {
    cooldownTimestamp = Now() + cooldown;
    StartRoutine(Freeze());
}

engine::Routine BaseEnemyAttack::Freeze() {
    // Take a reference now: the routine outlives no object, but the
    // controller may be gone by the time the wait ends.
    engine::Ref<EnemyMovementController> movement = enemyMovement;
    if (movement) movement->SetMovementState(false);
    co_await engine::WaitForSeconds{attackDuration};
    if (movement) movement->SetMovementState(true);
}

// ---------------------------------------------------------------- ranged

std::vector<float> EnemyRangedAttack::VolleyYaws(int count, float a) {
    // Spreads count yaw angles, in degrees, around zero with a step of a between neighbours. An
    // odd count has a shot straight ahead, an even count has none. Zero or a negative count gives
    // an empty list and so no bullets.
    std::vector<float> out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    if (count % 2 == 1) {
        out.push_back(0);
        // Count 3 with a = 10 gives 0, 10, -10. The size is tested again before the negative side,
        // so the list never exceeds count.
        for (int k = 1; static_cast<int>(out.size()) < count; ++k) {
            out.push_back(a * static_cast<float>(k));
            if (static_cast<int>(out.size()) < count) out.push_back(-a * static_cast<float>(k));
        }
    } else {
        for (int k = 0; static_cast<int>(out.size()) < count; ++k) {
            // The half step puts the aim direction in the gap between the two middle shots: count
            // 4 with a = 10 gives -5, 5, -15, 15.
            const float yaw = a * (static_cast<float>(k) + 0.5f);
            out.push_back(-yaw);
            out.push_back(yaw);
        }
    }
    return out;
}

void EnemyRangedAttack::PerformAttack() {
    // The base call comes first to start the cooldown and the freeze; the volleys run beside them,
    // so attackDuration does not limit how long firing lasts.
    BaseEnemyAttack::PerformAttack();
    StartRoutine(Volleys());
}

engine::Routine EnemyRangedAttack::Volleys() {
    for (int v = 0; v < serialAttackCount; ++v) {
        FireVolley();
        // With a gap of 0 or less there is no wait, and all volleys are fired in one go. Otherwise
        // the wait also follows the last volley.
        if (serialAttackGap > 0) co_await engine::WaitForSeconds{serialAttackGap};
    }
}

void EnemyRangedAttack::FireVolley() {
    const Vector3 p = transform().position();
    const Vector3 origin = p + Vector3{0, 1, 0};
    Vector3 player;
    // The position is read anew for every volley, so later volleys of a series follow a moving
    // player. Without a player the volley is skipped.
    if (!PlayerPosition(player)) return;
    const Vector3 d = player - p;
    // The shooter standing on the player's position has no direction to normalize, so the aim
    // becomes zero and its bullets do not travel.
    const Vector3 aim = d.magnitude() > 0.00001f ? d.normalized() : Vector3::zero();
    for (const float yaw : VolleyYaws(projectileCount, projectileAngle)) {
        const Vector3 dir = Quaternion::Euler(0, yaw, 0) * aim;
        const Quaternion look = Quaternion::LookRotation(dir, Vector3::up());
        EnemyBullet* bullet = engine::Instantiate<EnemyBullet>(enemyBulletPrefab, origin, look);
        if (!bullet) continue;
        bullet->InitializeBullet(dir, damage, 1);
        // Scales the bullet's root, while InitializeBullet animates the mesh transform, so the two
        // settings do not overwrite each other when the mesh is a child.
        bullet->transform().SetLocalScale({projectileScale, projectileScale, projectileScale});
    }
}

// ---------------------------------------------------------------- bullet

void EnemyBullet::Awake() {
    projectileCollider = GetComponent<engine::Collider>();
    bulletMesh = GetComponentInChildren<engine::MeshRenderer>(true);
    bulletParticle = GetComponentInChildren<engine::ParticleSystem>(true);
    lifeTimeTimestamp = Now() + lifeTime;
}

void EnemyBullet::InitializeBullet(Vector3 direction, float dmg, float speedMultiplier) {
    moveDir = direction;
    speed *= speedMultiplier;
    damage = dmg;
    // The authored scale is read before it is set to zero, since it is the value the tween grows
    // back to. Only x is read and then written to all three axes.
    if (engine::Transform* m = mesh.get()) {
        const float full = m->localScale().x;
        m->SetLocalScale(Vector3::zero());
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
    // The collider's enabled flag doubles as the mark of a live bullet; once it is off, the bullet
    // neither moves nor expires.
    if (!projectileCollider || !projectileCollider->enabled()) return;
    transform().SetPosition(transform().position() +
                            moveDir * (speed * engine::Engine::Current().time().deltaTime));
    if (Now() >= lifeTimeTimestamp) {
        DestroyProjectile();
        if (engine::MeshRenderer* r = bulletMesh.get()) r->SetEnabled(false);
    }
}

void EnemyBullet::DestroyProjectile() {
    // Makes ending happen once: a second call finds the collider disabled and neither replays the
    // explosion nor schedules another destroy.
    if (!projectileCollider || !projectileCollider->enabled()) return;
    projectileCollider->SetEnabled(false);
    if (engine::ParticleSystem* trail = bulletParticle.get()) trail->Stop(true, false);
    if (engine::ParticleSystem* fx = explosionFX.get()) fx->Play(true);
    engine::Destroy(gameObject(), kDestroyDelay);
}

void EnemyBullet::OnTriggerEnter(engine::Collider& other) {
    // An ended bullet takes no further contacts, even in the same step.
    if (!projectileCollider || !projectileCollider->enabled()) return;
    const int layer = other.gameObject()->layer();
    // The range test keeps the shift valid. Layer 3 yields bit 8, which a mask of 9 contains and a
    // mask of 4 does not.
    if (layer >= 0 && layer < 32 && (obstacleLayer & (1 << layer)) != 0) {
        DestroyProjectile();
        return;
    }
    PlayerUnit* unit = nullptr;
    // Anything without a player unit, and a dead player, is ignored, so the bullet flies on
    // through it.
    if (!ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, unit) || !unit->IsAlive()) return;
    unit->TakeDamage(damage);
    DestroyProjectile();
    if (bulletMesh) {
        PlayerAccessor* accessor = PlayerAccessor::instance.get();
        if (accessor && accessor->orientation && accessor->orientation->mesh) {
            transform().SetParent(accessor->orientation->mesh.get(), true);
            // Set after the parent, because the offset is meant in the parent's space: one unit up
            // from the player mesh's origin.
            transform().SetLocalPosition({0, 1, 0});
        }
    }
}

// ---------------------------------------------------------------- missile

void EnemyMissile::Start() {
    lastPos = transform().position();
}

void EnemyMissile::FixedUpdate() {
    engine::Transform* m = mesh.get();
    if (!m || !m->gameObject()->activeSelf()) return;
    const Vector3 p = transform().position();
    const Vector3 moved = p - lastPos;
    // The last position is kept when the step is too short, so slow motion adds up until it
    // exceeds 0.00001 units and gives a usable direction.
    if (moved.sqrMagnitude() < 1e-10f) return;
    m->SetRotation(Quaternion::LookRotation(moved, Vector3::up()));
    lastPos = p;
}

// Launches a single jump to a fixed point; the target does not follow the player afterwards.
// Damage is dealt when the tween completes.
void EnemyMissile::Initialize(Vector3 targetPos) {
    tw::JumpTween::Jump(transform(), targetPos, jumpPower, 1, jumpDuration)
        ->SetEase(tw::Ease::InSine)
        .OnComplete([this] { DealAreaDamage(); });
}

void EnemyMissile::DealAreaDamage() {
    Vector3 player;
    // Measured from where the missile landed to where the player is now, so moving out of the
    // radius in time avoids the hit.
    if (PlayerPosition(player) && Vector3::Distance(transform().position(), player) < damageRadius) {
        if (PlayerUnit* unit = LivePlayerUnit()) unit->TakeDamage(damage);
    }
    if (engine::ParticleSystem* fx = explosionFX.get()) fx->Play(true);
    if (engine::Transform* m = mesh.get()) m->gameObject()->SetActive(false);
    engine::Destroy(gameObject(), kDestroyDelay);
}

// ---------------------------------------------------------------- contact

void EnemyContactDamager::Awake() {
    poolable = GetComponent<EnemyPoolable>();
    movement = GetComponent<EnemyMovementController>();
}

void EnemyContactDamager::Start() {
    // Looked up once. If no accessor is present at this moment, the reference stays empty and
    // Update never deals damage.
    playerUnit = LivePlayerUnit();
}

void EnemyContactDamager::Update() {
    const EnemyPoolable* p = poolable.get();
    PlayerUnit* unit = playerUnit.get();
    const EnemyMovementController* m = movement.get();
    // An enemy without a poolable counts as being outside the pool and can still hurt.
    if (!unit || !m || (p && p->insidePool) || !unit->IsAlive()) return;
    if (m->lastMovementCalculation.playerDistance <= contactDistance) unit->TakeDamage(kContactDamage);
}

// ---------------------------------------------------------------- indicator

void AttackIndicator::Awake() {
    particles = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
    // Needs the particle list filled just above, because Lifetime reads it.
    engine::Destroy(gameObject(), Lifetime());
}

// The last particle can appear at the end of the duration and then live its full lifetime, hence
// the sum. Systems of 1 + 0.5 and 0.2 + 2 seconds give 2.2. Looping systems have no end and are
// skipped; if nothing else remains, the result is 0.
float AttackIndicator::Lifetime() const {
    float longest = 0;
    for (const engine::ParticleSystem* p : particles) {
        if (!p || p->main.loop) continue;
        longest = std::max(longest, p->main.startLifetime + p->main.duration);
    }
    return longest;
}

}  // namespace game

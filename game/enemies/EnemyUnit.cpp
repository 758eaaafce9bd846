/*
 * Keeps an enemy's health and collider in step with its pool life. A held spawnTween_ stands for a
 * scale-up in progress, and completion, pool return, a new pool leave and destruction each clear
 * it.
 */
#include "game/enemies/EnemyUnit.h"

#include "game/dungeon/EndingPopup.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/ui/DamageCounterManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::Vector3;
namespace tw = engine::tween;

void EnemyUnit::Awake() {
    coll = GetComponentInChildren<engine::Collider>(true);
    poolable = GetComponent<EnemyPoolable>();
    if (poolable) {
        poolable->PoolLeaveEvent.Add<&EnemyUnit::OnPoolLeave>(this);
        poolable->PoolReturnEvent.Add<&EnemyUnit::OnPoolReturn>(this);
    }
}

void EnemyUnit::OnDestroy() {
    // The completion callback captures this, so the tween must not outlive the component.
    KillSpawnTween();
    if (EnemyPoolable* p = poolable.get()) {
        p->PoolLeaveEvent.Remove<&EnemyUnit::OnPoolLeave>(this);
        p->PoolReturnEvent.Remove<&EnemyUnit::OnPoolReturn>(this);
    }
}

// Also refills current health, so a call on a hurt enemy heals it completely.
void EnemyUnit::SetMaxHealth(float amount) {
    maxHealth = amount;
    currentHealth = amount;
}

void EnemyUnit::EnableEnemyCollision() {
    if (coll) coll->SetEnabled(true);
}

void EnemyUnit::KillSpawnTween() {
    if (spawnTween_) spawnTween_->Kill();
    spawnTween_.reset();
}

void EnemyUnit::OnPoolLeave(ovrel::StandardPoolable&) {
    if (coll) coll->SetEnabled(false);
    currentHealth = maxHealth;
    KillSpawnTween();
    EnemyMovementController* movement = poolable ? poolable->movement.get() : nullptr;
    engine::Transform* mesh = movement ? movement->meshHolder.get() : nullptr;
    // With nothing to scale there is no tween whose end would switch the collider on, so it is
    // done right away.
    if (!mesh) {
        EnableEnemyCollision();
        return;
    }
    mesh->SetLocalScale(Vector3::zero());
    // The callbacks hold this reference and test it at each call, because the mesh may be gone
    // before the tween ends; the getter then reports the end value of 1.
    engine::Ref<engine::Transform> meshRef = mesh;
    spawnTween_ = tw::Tweens::To([meshRef] { return meshRef ? meshRef->localScale().x : 1.0f; },
                                 [meshRef](float s) {
                                     if (meshRef) meshRef->SetLocalScale({s, s, s});
                                 },
                                 1.0f, kSpawnScaleSeconds);
    spawnTween_->SetTarget(mesh).OnComplete([this] {
        spawnTween_.reset();
        EnableEnemyCollision();
    });
}

void EnemyUnit::OnPoolReturn(ovrel::StandardPoolable&) {
    // A tween left running would switch the collider on in the middle of the
    // next spawn's scale-up.
    KillSpawnTween();
}

void EnemyUnit::TakeDamage(float damage) {
    // The negated form also turns away a NaN health, which a plain test for zero or less would let
    // through.
    if (!(currentHealth > 0)) return;
    const float healthBefore = currentHealth;
    currentHealth -= damage;
    if (DamageCounterManager* counter = DamageCounterManager::instance.get())
        counter->Show(damage, transform().position(), 1);
    if (currentHealth > 0) {
        // A hit during the scale-up still costs health and shows its number, but raises no damage
        // event because the collider is off.
        if (coll && coll->enabled() && !DamageTakenEvent.empty())
            DamageTakenEvent.Raise(DamageEventArgs{damage, healthBefore, this});
        return;
    }
    // Death listeners run before the return to the pool. They may see a negative health: 5 health
    // and 8 damage leave -3.
    DeathEvent.Raise(*this);
    if (EnemyPoolable* p = poolable.get()) p->Dispose();
    // Reads a member after Dispose, so it relies on the pool keeping the object alive.
    if (type == EnemyType::Boss) {
        if (EndingPopup* popup = EndingPopup::instance.get()) popup->Show();
    }
}

}  // namespace game

/*
 * Answers an enemy's unit and pool events with particle effects. Hits and deaths both end in
 * PlayEffect, which borrows an effect from the shared pooling manager. Pool changes instead act on
 * the enemy's own particle systems, collected once in Awake. Start subscribes and OnDestroy
 * unsubscribes through the same references.
 */
#include "game/enemies/EnemyFX.h"

#include <string>

#include "game/enemies/EnemyPoolable.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace game {

void EnemyFX::Awake() {
    poolable = GetComponent<EnemyPoolable>();
    unit_ = GetComponent<EnemyUnit>();
    // Emptied first so that the list holds one entry per system found now.
    allEffects.clear();
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        allEffects.emplace_back(p);
}

void EnemyFX::Start() {
    if (EnemyPoolable* p = poolable.get()) {
        p->PoolLeaveEvent.Add<&EnemyFX::OnPoolChange>(this);
        p->PoolReturnEvent.Add<&EnemyFX::OnPoolChange>(this);
    }
    if (EnemyUnit* u = unit_.get()) {
        u->DeathEvent.Add<&EnemyFX::OnDeath>(this);
        u->DamageTakenEvent.Add<&EnemyFX::OnDamageTaken>(this);
    } else {
        // The pool handlers are already attached at this point, so clearing particles still works
        // without a unit.
        engine::Debug::LogError("EnemyFX | no enemy unit on " + gameObject()->name(), this);
    }
}

void EnemyFX::OnDestroy() {
    if (EnemyPoolable* p = poolable.get()) {
        p->PoolLeaveEvent.Remove<&EnemyFX::OnPoolChange>(this);
        p->PoolReturnEvent.Remove<&EnemyFX::OnPoolChange>(this);
    }
    if (EnemyUnit* u = unit_.get()) {
        u->DeathEvent.Remove<&EnemyFX::OnDeath>(this);
        u->DamageTakenEvent.Remove<&EnemyFX::OnDamageTaken>(this);
    }
}

void EnemyFX::OnPoolChange(ovrel::StandardPoolable&) {
    for (const auto& effect : allEffects)
        if (engine::ParticleSystem* p = effect.get()) p->Clear(true);
}

void EnemyFX::OnDamageTaken(EnemyUnit::DamageEventArgs) {
    PlayEffect(hitFXRecipe, "hit");
}

void EnemyFX::OnDeath(EnemyUnit&) {
    PlayEffect(deathFXRecipe, "death");
}

// The word in what only fills the log message, as in "no hit effect for" followed by the object's
// name.
void EnemyFX::PlayEffect(const std::shared_ptr<ovrel::PoolRecipe>& recipe, const char* what) {
    ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    if (!recipe || !pools) {
        engine::Debug::LogError(std::string("EnemyFX | no ") + what + " effect for " + gameObject()->name(),
                                this);
        return;
    }
    // Must come before Request, which needs the pool; later effects with the same recipe find it
    // already there.
    if (!pools->HasPool(*recipe)) pools->CreatePool(recipe, nullptr);
    // Computed now and captured by value, so the callback does not depend on this enemy. An enemy
    // at (2, 0, 3) places its effect at (2, 1.5, 3).
    const engine::Vector3 at = transform().position() + engine::Vector3{0, kEffectHeight, 0};
    pools->Request(*recipe, [at](ovrel::StandardPoolable& effect) { effect.transform().SetPosition(at); });
}

}  // namespace game

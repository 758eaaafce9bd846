#pragma once
// An enemy's health: damage intake, the damage and death events, and the boss
// flag that ends a dungeon.
//
// Every pool leave switches the collider off, restores full health and scales
// the mesh up from 0 over 0.5 s; the collider comes back on when that ends
// (the scale-up is killed on pool return, so a quick death and respawn never
// switches the collider on early). TakeDamage on a dead enemy does nothing;
// otherwise health drops (unclamped), the damage counter shows the hit (when
// one exists), and either the damage event is raised (survived, collider on,
// listeners present) or the death event is raised once, the enemy goes back
// to its pool, and for a boss the ending popup is shown (when one exists).
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/physics/Collider.h"

namespace engine::tween {
class Tween;
}
namespace ovrel {
class StandardPoolable;
}

namespace game {

class EnemyPoolable;

enum class EnemyType : int { Base = 0, Boss = 1 };

class EnemyUnit : public engine::MonoBehaviour {
  public:
    struct DamageEventArgs {
        float takenDamage = 0;
        float healthBefore = 0;
        EnemyUnit* unit = nullptr;
    };

    static constexpr float kSpawnScaleSeconds = 0.5f;

    engine::Event<DamageEventArgs> DamageTakenEvent;
    engine::Event<EnemyUnit&> DeathEvent;

    EnemyType type = EnemyType::Base;  // authored
    float maxHealth = 0;
    float currentHealth = 0;
    engine::Ref<engine::Collider> coll;
    engine::Ref<EnemyPoolable> poolable;

    void Awake() override;
    void OnDestroy() override;

    void TakeDamage(float damage);
    void SetMaxHealth(float amount);
    float GetMaxHealth() const { return maxHealth; }
    float GetCurrentHealth() const { return currentHealth; }
    bool IsAlive() const { return currentHealth > 0; }
    void EnableEnemyCollision();

  private:
    void OnPoolLeave(ovrel::StandardPoolable& poolable);
    void OnPoolReturn(ovrel::StandardPoolable& poolable);
    void KillSpawnTween();

    std::shared_ptr<engine::tween::Tween> spawnTween_;
};

}  // namespace game

#pragma once
// An enemy's pooled effects: a hit effect for each damage event and a death
// effect at death, each placed 1.5 m above the enemy before it is activated;
// and the enemy's own particle systems cleared whenever it leaves or enters
// its pool, so no particle carries into its next life. An effect whose pool
// is missing gets one made first; a missing recipe or pooling manager is
// logged with the object's name and skipped.
#include <memory>
#include <vector>

#include "game/enemies/EnemyUnit.h"
#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class EnemyPoolable;

class EnemyFX : public engine::MonoBehaviour {
  public:
    static constexpr float kEffectHeight = 1.5f;

    std::shared_ptr<ovrel::PoolRecipe> deathFXRecipe;  // authored
    std::shared_ptr<ovrel::PoolRecipe> hitFXRecipe;    // authored
    engine::Ref<EnemyPoolable> poolable;
    std::vector<engine::Ref<engine::ParticleSystem>> allEffects;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPoolChange(ovrel::StandardPoolable& poolable);
    void OnDamageTaken(EnemyUnit::DamageEventArgs args);
    void OnDeath(EnemyUnit& unit);

  private:
    void PlayEffect(const std::shared_ptr<ovrel::PoolRecipe>& recipe, const char* what);

    engine::Ref<EnemyUnit> unit_;
};

}  // namespace game

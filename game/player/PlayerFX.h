#pragma once
// The player's effects on its health events: the damage effect on a hit it
// survives (the killing blow shows none), the heal effect on a heal, and at
// the start of each invincibility a material pulse (5 pulses, 0.2 s steps)
// and a medium-impact vibration. A missing effect or overrider is logged
// with the object's name and skipped.
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace ovrel {
class OvrelMaterialOverrider;
}

namespace game {

class PlayerFX : public engine::MonoBehaviour {
  public:
    static constexpr int kPulseCount = 5;
    static constexpr float kPulseDelay = 0.2f;

    engine::Ref<engine::ParticleSystem> collectFX, damageFX, healFX;  // authored
    engine::Ref<ovrel::OvrelMaterialOverrider> overrider;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnDamaged(PlayerUnit::HealthChangeArgs& args);
    void OnHealed(PlayerUnit::HealthChangeArgs& args);
    void OnInvincibleTriggered();
    void OnCollect(int, int);

  private:
    void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect, const char* what);

    engine::Ref<PlayerUnit> unit_;
};

}  // namespace game

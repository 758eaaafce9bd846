#pragma once
// The spinning crystal that the player mines with the melee attack. While
// the player stands in its trigger the melee controller targets it and
// attacks; every blow throws gems around it (one per multiple of the damage
// stat's starting value, truncated), puts a hit effect 2 m above it, and
// restarts the mesh's shake (a punch of 2.5 to 5 degrees either way about
// the world forward axis, 0.7 s, on top of its spin). Its glow drifts along
// its local z between -0.183 and -0.5, 3 s each way.
//
// Without a player, or with an attack controller that is not the melee one,
// it logs an error at start and stays inert (no spin, no hits, no target).
#include <memory>

#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace engine::tween {
class Tween;
}

namespace game {

class PlayerMeleeController;
class Stat;

class CenterCrystal : public engine::MonoBehaviour {
  public:
    static constexpr float kShakeSeconds = 0.7f;
    static constexpr float kGlowNear = -0.183f;
    static constexpr float kGlowFar = -0.5f;
    static constexpr float kGlowSeconds = 3;

    float rotationSpeed = 30;                        // authored, degrees per second
    float gemThrowRadius = 3;                        // authored, metres
    engine::Ref<engine::Transform> mesh;             // authored
    std::shared_ptr<ovrel::PoolRecipe> hitFXRecipe;  // authored
    engine::Ref<engine::ParticleSystem> glowPc;      // authored
    std::shared_ptr<engine::tween::Tween> shakeTween;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // One blow of the player's melee attack.
    void TakeDamage(Stat& damageStat);
    bool inert() const { return inert_; }

  private:
    engine::Ref<PlayerMeleeController> melee_;
    std::shared_ptr<engine::tween::Tween> glowTween_;
    bool inert_ = true;
};

}  // namespace game

#pragma once
// Close combat, used on the dungeon's crystal: the crystal switches the
// attack state while the player stands in its trigger and sets `target`; the
// attack animation's hit frames call Attack, which reports each blow with the
// damage stat. The animator's "AttackSpeed" makes one 2.2 s attack clip play
// once per fire-rate interval.
#include <memory>

#include "game/player/PlayerAttackController.h"
#include "game/player/Stat.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/scene/Animator.h"

namespace game {

class PlayerMeleeController : public PlayerAttackController {
  public:
    static constexpr float DEFAULT_ATTACK_DURATION = 2.2f;
    static constexpr float kCrossFade = 0.25f;

    // The animator's states and parameter.
    static constexpr int kIdleID = engine::NameHash("Idle");
    static constexpr int kAttackID = engine::NameHash("Attack");
    static constexpr int kMovementID = engine::NameHash("Movement");
    static constexpr int kAttackMovementID = engine::NameHash("AttackMovement");
    static constexpr int kAttackSpeedID = engine::NameHash("AttackSpeed");

    engine::Event<Stat&> AttackedEvent;
    engine::Ref<engine::GameObject> weapon;  // authored
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<Stat> damageStat, fireRateStat;

    void Start() override;
    void OnDestroy() override;

    void SetAttackState(bool state);
    void Attack();
    void UpdateAttackCooldown(const Stat::UpdatedEventArgs& args);
};

}  // namespace game

#pragma once
// Bends the character's spine toward the aim for a moment after each shot:
// each fired bullet sets the weight's target to 1; after every frame's
// updates the weight blends toward its target, the target falls back toward
// 0 by 10 per second, and the rig constraint takes the weight. The player's
// death releases the spine at once.
#include "kit/blend/Blendables.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/scene/Rig.h"

namespace game {

class PlayerBullet;
class PlayerRangedController;
class PlayerUnit;

class PlayerWeaponIKController : public engine::MonoBehaviour {
  public:
    static constexpr float kFallPerSecond = 10;

    engine::Ref<engine::MultiAimConstraint> spineConstraint;
    ovrel::BlendableFloat spineConstraintWeight;  // authored smoothing

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnPlayerDeath();
    void OnPlayerFired(PlayerBullet& bullet);

  private:
    engine::Ref<PlayerUnit> unit_;
    engine::Ref<PlayerRangedController> ranged_;
};

}  // namespace game

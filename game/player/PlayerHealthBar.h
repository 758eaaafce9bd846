#pragma once
// The player's world-space health bar. Its fill's target is the health over
// the max-health value at that moment (0 when that maximum is not above 0);
// after each frame's updates the bar turns to face the main camera, the fill
// blends toward its target and is written as "_Ratio" into the bar's
// property block, applied to its renderer.
#include <memory>

#include "game/player/Stat.h"
#include "kit/blend/Blendables.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/scene/MaterialPropertyBlock.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Shader.h"

namespace game {

class PlayerUnit;

class PlayerHealthBar : public engine::MonoBehaviour {
  public:
    static inline const int ratioID = engine::Shader::PropertyToID("_Ratio");

    ovrel::BlendableFloat ratio;  // authored smoothing
    engine::Ref<engine::MeshRenderer> healthBar;
    std::shared_ptr<Stat> maxHpStat;
    engine::Ref<PlayerUnit> player;
    engine::MaterialPropertyBlock mpb;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void UpdateHealthBar(float currentHealth);

  private:
    bool warnedCamera_ = false;
};

}  // namespace game

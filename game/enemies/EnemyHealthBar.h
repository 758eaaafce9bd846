#pragma once
// The small bar above an enemy: hidden after every spawn, faded in over
// 0.5 s at the first hit the enemy survives, its fill blending toward the
// health ratio; it faces the camera after every frame's updates. The bar's
// material reads "_Alpha" and "_Ratio" through a property block.
#include <memory>

#include "kit/blend/Blendables.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/scene/Renderer.h"

namespace engine::tween {
class Tween;
}
namespace ovrel {
class StandardPoolable;
}

namespace game {

class EnemyPoolable;
class EnemyUnit;

class EnemyHealthBar : public engine::MonoBehaviour {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    // The material's properties.
    static constexpr int kAlphaID = engine::NameHash("_Alpha");
    static constexpr int kRatioID = engine::NameHash("_Ratio");

    ovrel::BlendableFloat ratio;  // authored smoothing
    engine::Ref<engine::MeshRenderer> healthBar;
    bool visible = false;
    engine::Ref<EnemyUnit> unit;
    engine::MaterialPropertyBlock mpb;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetHealthBarAlpha(float alpha);

  private:
    void OnDamageTaken();
    void OnPoolLeave(ovrel::StandardPoolable& poolable);
    engine::Ref<EnemyPoolable> poolable_;
    engine::Event<>::Token damageToken_ = 0;
    std::shared_ptr<engine::tween::Tween> fade_;
};

}  // namespace game

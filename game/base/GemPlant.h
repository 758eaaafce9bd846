#pragma once
// The gem plant of a farm slot, hidden until its slot is Active. Activated,
// it grows (its mesh's y scale from 0 to 1 over 1 s after a delay) and bounces
// for ever (a punch of plantMesh, a child of mesh, so the bounce never
// touches the grown height). While fully grown, each shared progress update
// shows on its bar, and a full bar yields: passiveGemGain gem pick-ups, the
// rest straight to the counter once the gem pool runs dry.
#include <memory>

#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/MaterialPropertyBlock.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/tween/Tween.h"

namespace game {

class ResourceController;

class GemPlant : public engine::MonoBehaviour {
  public:
    static constexpr int progressID = engine::NameHash("_Progress");
    static constexpr float kJumpRadius = 3;

    // What one yield gave.
    struct Yield {
        int pickUps = 0;
        int direct = 0;
    };

    engine::Ref<engine::Transform> mesh;                // authored
    engine::Ref<engine::MeshRenderer> progressBarMesh;  // authored
    engine::Ref<engine::ParticleSystem> activateFX;     // authored
    engine::Ref<engine::ParticleSystem> gemSpawnFX;     // authored
    std::shared_ptr<ovrel::PoolRecipe> gemRecipe;       // authored
    int passiveGemGain = 0;
    engine::Ref<engine::Transform> plantMesh;
    engine::Ref<ResourceController> gemResource;
    engine::MaterialPropertyBlock mpb;
    std::shared_ptr<engine::tween::Tween> plantTween;

    void Awake() override;
    void OnDestroy() override;

    void ActivateGemPlant(float delay);
    void UpdateProgressBar(float progressRatio);
    Yield GainPassiveGem(bool gainedWhileInDungeon);
    void SetPassiveGemGainAmount(int amount);
    int GetPassiveGemGainAmount() const { return passiveGemGain; }
    bool IsGrown() const;
};

}  // namespace game

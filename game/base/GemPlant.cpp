#include "game/base/GemPlant.h"

#include <string>

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceSpawnManager.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Trace.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace game {

void GemPlant::Awake() {
    mpb = engine::MaterialPropertyBlock{};
    if (const engine::Transform* m = mesh.get())
        if (auto* r = m->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true))
            plantMesh = &r->transform();
}

void GemPlant::OnDestroy() {
    if (plantTween && plantTween->IsActive())
        if (const engine::Transform* p = plantMesh.get()) engine::tween::Tweens::Kill(p);
}

bool GemPlant::IsGrown() const {
    const engine::Transform* m = mesh.get();
    return m && m->localScale().y >= 1;
}

void GemPlant::ActivateGemPlant(float delay) {
    gameObject()->SetActive(true);
    if (engine::ParticleSystem* fx = activateFX.get()) fx->Play();
    if (engine::Transform* m = mesh.get()) {
        engine::Vector3 s = m->localScale();
        s.y = 0;
        m->SetLocalScale(s);
        engine::tween::ScaleY(*m, 1, 1)->SetDelay(delay);
    }
    if (engine::Transform* p = plantMesh.get()) {
        plantTween = engine::tween::PunchTween::PunchScale(*p, engine::Vector3{0, 0.2f, 0}, 1, 1, 0.5f);
        plantTween->SetLoops(-1, engine::tween::LoopType::Restart)
            .SetDelay(engine::Random::Range(0.0f, 0.5f));
    }
}

void GemPlant::UpdateProgressBar(float progressRatio) {
    if (!IsGrown()) return;
    mpb.SetFloat(progressID, progressRatio);
    if (engine::MeshRenderer* bar = progressBarMesh.get()) {
        bar->SetPropertyBlock(mpb);
        bar->gameObject()->SetActive(progressRatio < 1);
    }
    if (progressRatio < 1) return;
    const Yield yield = GainPassiveGem(false);
    engine::Trace::Write("farm yield: " + engine::Trace::PathOf(*gameObject()) + " pickups=" +
                             std::to_string(yield.pickUps) + " direct=" + std::to_string(yield.direct),
                         this);
    if (engine::ParticleSystem* fx = gemSpawnFX.get()) fx->Play();
    if (engine::Transform* p = plantMesh.get())
        engine::tween::PunchTween::PunchScale(*p, engine::Vector3{0, 0.6f, 0}, 0.5f, 0, 0);
}

GemPlant::Yield GemPlant::GainPassiveGem(bool gainedWhileInDungeon) {
    Yield yield;
    if (!gemResource)
        if (ResourceManager* resources = ResourceManager::instance.get())
            gemResource = resources->GetResource(ResourceType::Gem);
    const ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    ResourceSpawnManager* spawner = ResourceSpawnManager::instance.get();
    for (int i = 0; i < passiveGemGain; ++i) {
        if (!gemRecipe || !pools || !spawner || pools->IsPoolEmpty(*gemRecipe)) {
            yield.direct = passiveGemGain - i;
            if (ResourceController* gems = gemResource.get())
                gems->AddResource(yield.direct, !gainedWhileInDungeon);
            break;
        }
        spawner->SpawnResource(gemRecipe, transform().position(), kJumpRadius);
        ++yield.pickUps;
    }
    return yield;
}

void GemPlant::SetPassiveGemGainAmount(int amount) {
    passiveGemGain = amount;
    if (engine::ParticleSystem* fx = gemSpawnFX.get()) fx->SetBurstCount(0, amount);
}

}  // namespace game

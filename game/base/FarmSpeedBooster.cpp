#include "game/base/FarmSpeedBooster.h"

#include "game/base/FarmController.h"
#include "game/base/PassiveGemGainController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace game {

void FarmSpeedBooster::Awake() {
    UnlockableInteractable::Awake();
    farmController = GetComponentInParent<FarmController>(true);
}

void FarmSpeedBooster::Update() {
    if (!isUnlocked) return;
    if (engine::Transform* m = mesh.get())
        m->SetLocalRotation(
            m->localRotation() *
            engine::Quaternion::Euler(0, kSpinDegreesPerSecond * engine::Time::deltaTime(), 0));
}

void FarmSpeedBooster::Unlock() {
    if (isUnlocked) return;
    UnlockableInteractable::Unlock();
    if (engine::ParticleSystem* fx = speedBoostFX.get()) fx->Play();
    if (auto* gain = GetComponentInParent<PassiveGemGainController>(true))
        gain->AddCooldownReduction(speedUpRate);
}

ResourceCost FarmSpeedBooster::GetUnlockCost() const {
    const FarmController* farm = farmController.get();
    return farm ? farm->GetSpeedBoosterCost(*this) : ResourceCost{};
}

}  // namespace game

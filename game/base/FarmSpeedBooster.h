#pragma once
// A booster of the farm: bought once (through the unlock popup), it shortens
// every gem cycle by speedUpRate of the base cooldown and spins its mesh at
// 90 degrees per second from then on. A second Unlock does nothing, so the
// reduction is never added twice.
#include <string>

#include "game/base/UnlockableInteractable.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace game {

class FarmController;

class FarmSpeedBooster : public UnlockableInteractable {
  public:
    static constexpr float kSpinDegreesPerSecond = 90;

    float speedUpRate = 0.25f;                         // authored
    engine::Ref<engine::Transform> mesh;               // authored
    engine::Ref<engine::ParticleSystem> speedBoostFX;  // authored
    engine::Ref<FarmController> farmController;

    void Awake() override;
    void Update() override;
    void Unlock() override;
    ResourceCost GetUnlockCost() const override;
    std::string GetLabel() const override { return "FARM BOOSTER"; }
    std::string GetDescription() const override { return "Increase Crystal Farming Speed"; }
};

}  // namespace game

#pragma once
// One plot of the farm: Locked until bought (its price sign shows the cost),
// Unlocked until the player plants a bought seed in it, then Active, which
// wakes its gem plant. States only rise; every change raises
// FarmSlotStateChangedEvent, which the farm records.
//
// SetCurrentState(s):
// - Locked: a priced or ad-payable slot shows its price and stays Locked; a
//   free one goes on as Unlocked.
// - Active: planted now (from Unlocked) throws a seed from the player to the
//   slot and the plant grows after the seed's flight; restored (from Locked)
//   grows at once. The interaction area goes off.
// - Unlocked or Active: a hidden mesh grows in over 1 s and shows, the price
//   sign hides.
// Interacting while Locked opens the farm-slot popup; while Unlocked it plants
// when a bought seed is still unplanted.
#include <cstdint>
#include <string>

#include "game/base/Interactable.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Transform.h"

namespace game {

class FarmController;
class GemPlant;
class InteractionArea;
class ResourceDisplayer;

class FarmSlot : public Interactable {
  public:
    enum class State : std::int32_t { Locked = 0, Unlocked = 1, Active = 2 };

    engine::Event<FarmSlot&> FarmSlotStateChangedEvent;
    bool isBuyFromAds = false;
    engine::Ref<engine::Transform> mesh;  // authored
    std::string seedPrefab;               // authored: prefab name of a FarmSeed
    State currentState = State::Locked;
    engine::Ref<ResourceDisplayer> resourceDisplayer;
    engine::Ref<FarmController> farmController;
    engine::Ref<GemPlant> gemPlant;
    engine::Ref<InteractionArea> interactionArea;

    void Awake() override;
    void Interact() override;
    bool CanInteract() const override;

    void SetCurrentState(State s);
    State GetCurrentState() const { return currentState; }
    GemPlant* GetGemPlant() const { return gemPlant.get(); }
    ResourceCost GetCostInfo() const;
    // A bought seed is still unplanted: fewer stored Active slots than seeds.
    bool IsAvailableForPlantingSeed() const;

    static const char* StateName(State s);

  private:
    // Throws a seed from the player to the slot; its flight time, 0 without a seed.
    float ThrowSeed();
};

}  // namespace game

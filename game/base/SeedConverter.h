#pragma once
// Where the player buys seeds: interacting opens the seed popup. The n-th
// seed costs entry n of seedCostDataSO; a seed can be bought only while an
// opened slot waits for one. A bought seed jumps out to a random point within
// 3 units and flies to the player; SeedCovertedEvent tells the farm. Once as
// many seeds were bought as there are slots, the interaction area goes off
// for the rest of the scene (checked at start too).
#include <memory>
#include <optional>
#include <string>

#include "game/base/Interactable.h"
#include "game/economy/ResourceCostDataSO.h"
#include "platform/engine/core/Event.h"

namespace game {

class FarmController;
class InteractionArea;

class SeedConverter : public Interactable {
  public:
    static constexpr float kScatterRadius = 3;

    engine::Event<> SeedCovertedEvent;
    std::string seedPrefab;                                    // authored: prefab name of a FarmSeed
    std::shared_ptr<const ResourceCostDataSO> seedCostDataSO;  // authored
    engine::Ref<FarmController> farmController;
    engine::Ref<InteractionArea> interactionArea;

    void Awake() override;
    void Start() override;
    void Interact() override;

    // The next seed's price; nothing past the list (no seed is offered).
    std::optional<ResourceCost> GetSeedCost() const;
    bool HasEnoughFarmSlot() const;
    void ConverSeed();
    void CheckInteractability();
};

}  // namespace game

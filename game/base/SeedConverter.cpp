/*
 * Sells seeds on behalf of the farm: the popup opened by Interact receives this converter, which
 * answers for price and free slots and spawns the seed. The farm's count of converted seeds drives
 * everything, selecting the next price, limiting purchases to opened slots and finally closing the
 * interaction area.
 */
#include "game/base/SeedConverter.h"

#include "game/base/FarmController.h"
#include "game/base/FarmSeed.h"
#include "game/base/InteractionArea.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerUnit.h"
#include "game/ui/SeedPopup.h"
#include "kit/blend/OvrelUtilities.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/Trace.h"

namespace game {

void SeedConverter::Awake() {
    farmController = GetComponentInParent<FarmController>(true);
    interactionArea = GetComponentInChildren<InteractionArea>(true);
}

void SeedConverter::Start() {
    CheckInteractability();
}

void SeedConverter::Interact() {
    if (SeedPopup* popup = SeedPopup::instance.get())
        popup->SetInfo(*this);
    else
        engine::Debug::LogError(
            "SeedConverter | No seed popup to show for " + engine::Trace::PathOf(*gameObject()), this);
}

std::optional<ResourceCost> SeedConverter::GetSeedCost() const {
    const FarmController* farm = farmController.get();
    const ResourceCostDataSO* costs = seedCostDataSO.get();
    if (!farm || !costs) return std::nullopt;
    // The count of seeds converted so far is the index: after two seeds, entry 2 is the next
    // price.
    const ResourceCost* cost = costs->GetCost(farm->GetTotalConvertedSeedCount());
    return cost ? std::optional<ResourceCost>(*cost) : std::nullopt;
}

// Looks at as many slots as there are prices. With 3 of them opened and 2 seeds converted the
// answer is true; after the third seed it is false.
bool SeedConverter::HasEnoughFarmSlot() const {
    const FarmController* farm = farmController.get();
    const ResourceCostDataSO* costs = seedCostDataSO.get();
    if (!farm || !costs) return false;
    int opened = 0;
    for (int i = 0; i < costs->count(); ++i)
        if (farm->GetFarmSlotState(i) != FarmSlot::State::Locked) ++opened;
    return farm->GetTotalConvertedSeedCount() < opened;
}

// Spends nothing and checks no price. The event is raised even if no seed object could be made.
void SeedConverter::ConverSeed() {
    const engine::Vector3 here = transform().position();
    if (!seedPrefab.empty()) {
        engine::GameObject* seedObject =
            engine::Instantiate(seedPrefab, here, engine::Quaternion::identity());
        if (FarmSeed* seed = seedObject ? seedObject->GetComponent<FarmSeed>() : nullptr) {
            PlayerUnit* player = PlayerAccessor::LiveUnit();
            seed->InitializeSeed(here + ovrel::OvrelUtilities::InsideUnitCircle(kScatterRadius),
                                 player ? &player->transform() : nullptr);
        }
    }
    SeedCovertedEvent.Raise();
    // Runs after the event so that the check sees whatever count the farm's listeners have set.
    CheckInteractability();
}

void SeedConverter::CheckInteractability() {
    const FarmController* farm = farmController.get();
    if (!farm || farm->GetTotalConvertedSeedCount() < farm->GetTotalFarmSlotCount()) return;
    if (InteractionArea* area = interactionArea.get()) area->gameObject()->SetActive(false);
}

}  // namespace game

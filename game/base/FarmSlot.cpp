#include "game/base/FarmSlot.h"

#include "game/base/FarmController.h"
#include "game/base/FarmSeed.h"
#include "game/base/GemPlant.h"
#include "game/base/InteractionArea.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/player/PlayerAccessor.h"
#include "game/ui/FarmSlotPopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/Trace.h"
#include "platform/tween/Shortcuts.h"

namespace game {

const char* FarmSlot::StateName(State s) {
    switch (s) {
        case State::Locked:
            return "Locked";
        case State::Unlocked:
            return "Unlocked";
        case State::Active:
            return "Active";
    }
    return "?";
}

void FarmSlot::Awake() {
    resourceDisplayer = GetComponentInChildren<ResourceDisplayer>(true);
    farmController = GetComponentInParent<FarmController>(true);
    gemPlant = GetComponentInChildren<GemPlant>(true);
    interactionArea = GetComponentInChildren<InteractionArea>(true);
    if (engine::Transform* m = mesh.get()) m->gameObject()->SetActive(false);
}

ResourceCost FarmSlot::GetCostInfo() const {
    const FarmController* farm = farmController.get();
    return farm ? farm->GetFarmSlotCost(*this) : ResourceCost{};
}

bool FarmSlot::IsAvailableForPlantingSeed() const {
    const FarmController* farm = farmController.get();
    if (!farm) return false;
    int active = 0;
    for (int i = 0; i < farm->GetTotalFarmSlotCount(); ++i)
        if (farm->GetFarmSlotState(i) == State::Active) ++active;
    return active < farm->GetTotalConvertedSeedCount();
}

bool FarmSlot::CanInteract() const {
    switch (currentState) {
        case State::Locked:
            return true;
        case State::Unlocked:
            return IsAvailableForPlantingSeed();
        case State::Active:
            return false;
    }
    return false;
}

void FarmSlot::Interact() {
    if (currentState == State::Locked) {
        if (FarmSlotPopup* popup = FarmSlotPopup::instance.get())
            popup->SetInfo(*this);
        else
            engine::Debug::LogError(
                "FarmSlot | No farm-slot popup to show for " + engine::Trace::PathOf(*gameObject()), this);
    } else if (currentState == State::Unlocked && IsAvailableForPlantingSeed()) {
        SetCurrentState(State::Active);
    }
}

float FarmSlot::ThrowSeed() {
    engine::Vector3 from{};
    if (!PlayerAccessor::TryGetPosition(from) || seedPrefab.empty()) return 0;
    engine::GameObject* seedObject = engine::Instantiate(seedPrefab, from, engine::Quaternion::identity());
    FarmSeed* seed = seedObject ? seedObject->GetComponent<FarmSeed>() : nullptr;
    if (!seed) return 0;
    seed->InitializeSeed(transform().position(), nullptr);
    return seed->followDuration;
}

void FarmSlot::SetCurrentState(State s) {
    if (s == State::Locked) {
        const ResourceCost cost = GetCostInfo();
        if (cost.amount != 0 || cost.isAvaiableForAds) {
            if (ResourceDisplayer* sign = resourceDisplayer.get()) sign->DisplayResources(cost);
        } else {
            s = State::Unlocked;
        }
    }
    if (s == State::Active) {
        const float delay = currentState == State::Unlocked ? ThrowSeed() : 0;
        if (GemPlant* plant = gemPlant.get()) plant->ActivateGemPlant(delay);
        if (InteractionArea* area = interactionArea.get()) area->gameObject()->SetActive(false);
    }
    if (s != State::Locked) {
        if (engine::Transform* m = mesh.get(); m && !m->gameObject()->activeSelf()) {
            m->SetLocalScale(engine::Vector3{});
            engine::tween::Scale(*m, engine::Vector3{1, 1, 1}, 1);
            m->gameObject()->SetActive(true);
        }
        if (ResourceDisplayer* sign = resourceDisplayer.get()) sign->gameObject()->SetActive(false);
    }
    const State before = currentState;
    currentState = s;
    if (before != s)
        engine::Trace::Write("farm slot: " + engine::Trace::PathOf(*gameObject()) + " " + StateName(before) +
                                 " -> " + StateName(s),
                             this);
    FarmSlotStateChangedEvent.Raise(*this);
}

}  // namespace game

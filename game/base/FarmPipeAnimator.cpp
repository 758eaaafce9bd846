/*
 * Pulses the active farm pipes in repeated waves. Start switches on the pipes of slots and
 * boosters that are already open and subscribes to the rest, whose events switch on theirs later.
 * Update plays a wave only after at least one slot and one booster have opened.
 */
#include "game/base/FarmPipeAnimator.h"

#include "game/base/FarmController.h"
#include "game/base/FarmSlot.h"
#include "game/base/FarmSpeedBooster.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/PunchTween.h"

namespace game {

void FarmPipeAnimator::Start() {
    farmController = GetComponentInParent<FarmController>(true);
    const FarmController* farm = farmController.get();
    if (!farm) return;
    // FarmController makes its slots in Awake, so this search has to run after that to find them.
    for (FarmSlot* slot : farm->gameObject()->GetComponentsInChildren<FarmSlot>(true)) {
        if (slot->GetCurrentState() != FarmSlot::State::Locked) {
            UnlockFarmSlotPipes(*slot);
        } else {
            slot->FarmSlotStateChangedEvent.Add<&FarmPipeAnimator::OnFarmSlotStateChanged>(this);
            slots_.emplace_back(slot);
        }
    }
    for (FarmSpeedBooster* booster : farm->gameObject()->GetComponentsInChildren<FarmSpeedBooster>(true)) {
        if (booster->IsUnlocked()) {
            UnlockSpeedBoosterPipes(*booster);
        } else {
            booster->UnlockedEvent.Add<&FarmPipeAnimator::OnSpeedBoosterUnlocked>(this);
            boosters_.emplace_back(booster);
        }
    }
}

void FarmPipeAnimator::OnDestroy() {
    for (const auto& ref : slots_)
        if (FarmSlot* slot = ref.get()) slot->FarmSlotStateChangedEvent.RemoveAll(this);
    for (const auto& ref : boosters_)
        if (FarmSpeedBooster* booster = ref.get()) booster->UnlockedEvent.RemoveAll(this);
}

void FarmPipeAnimator::OnFarmSlotStateChanged(FarmSlot& slot) {
    // Returning before the removal keeps the subscription until the slot really opens.
    if (slot.GetCurrentState() == FarmSlot::State::Locked) return;
    slot.FarmSlotStateChangedEvent.Remove<&FarmPipeAnimator::OnFarmSlotStateChanged>(this);
    UnlockFarmSlotPipes(slot);
}

void FarmPipeAnimator::OnSpeedBoosterUnlocked(UnlockableInteractable& unlockable) {
    unlockable.UnlockedEvent.Remove<&FarmPipeAnimator::OnSpeedBoosterUnlocked>(this);
    if (const auto* booster = dynamic_cast<const FarmSpeedBooster*>(&unlockable))
        UnlockSpeedBoosterPipes(*booster);
}

// Ignores an index without a list, including the -1 of an unknown slot or booster. Pipes are only
// switched on here, never off.
void FarmPipeAnimator::Activate(const std::vector<PipeList>& lists, int index) {
    if (index < 0 || index >= static_cast<int>(lists.size())) return;
    for (const auto& ref : lists[static_cast<std::size_t>(index)].pipes)
        if (FarmPipe* pipe = ref.get()) pipe->isActive = true;
}

void FarmPipeAnimator::UnlockFarmSlotPipes(const FarmSlot& slot) {
    // Set before the lookup, so a slot without pipes of its own still counts towards starting the
    // waves.
    farmSlotUnlocked = true;
    const FarmController* farm = farmController.get();
    Activate(farmSlotPipeUnlocks, farm ? farm->GetFarmSlotIndex(slot) : -1);
}

void FarmPipeAnimator::UnlockSpeedBoosterPipes(const FarmSpeedBooster& booster) {
    speedBoosterUnlocked = true;
    const FarmController* farm = farmController.get();
    Activate(speedBoosterPipeUnlocks, farm ? farm->GetSpeedBoosterIndex(booster) : -1);
}

void FarmPipeAnimator::Update() {
    if (!farmSlotUnlocked || !speedBoosterUnlocked) return;
    const double now = engine::Time::time();
    if (now < animationTimestamp) return;
    using engine::tween::PunchTween;
    for (std::size_t i = 0; i < pipeLists.size(); ++i) {
        // The delay grows per list, not per pipe: with delayPerPipe 0.1, the pipes of list 3 all
        // start 0.3 seconds after those of list 0.
        const float delay = delayPerPipe * static_cast<float>(i);
        for (const auto& ref : pipeLists[i].pipes) {
            FarmPipe* pipe = ref.get();
            if (!pipe || !pipe->isActive) continue;
            PunchTween::PunchScale(pipe->transform(), {0.2f, 0.2f, 0.2f}, 0.4f, 0, 0)->SetDelay(delay);
            PunchTween::PunchRotation(pipe->transform(), {0, 5, 0}, 0.5f, 10, 1)->SetDelay(delay);
        }
    }
    // Counted from this frame, so a late frame shifts the following waves instead of causing
    // several at once.
    animationTimestamp = now + animationDuration;
}

}  // namespace game

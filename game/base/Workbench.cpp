/*
 * Restores the bought state from disk, picks the popup that fits it and pays out crafted ingots.
 * Awake and a purchase both go through Unlock, which tells them apart by data.isUnlocked: already
 * true means a restore, so nothing is written.
 */
#include "game/base/Workbench.h"

#include <algorithm>
#include <limits>

#include "game/base/InteractionArea.h"
#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "game/ui/WorkBenchPopup.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace game {

void Workbench::Awake() {
    // The base call comes first because it finds interactionArea, which Unlock switches off and on
    // again.
    UnlockableInteractable::Awake();
    if (ovrel::SaveUtility::TryLoadFromDisk(SAVE_NAME, data) && data.isUnlocked) Unlock();
}

void Workbench::Unlock() {
    if (isUnlocked) return;
    UnlockableInteractable::Unlock();
    // The bench stays usable once bought: its zone comes back.
    if (InteractionArea* area = interactionArea.get()) area->gameObject()->SetActive(true);
    if (data.isUnlocked) return;
    data.isUnlocked = true;
    ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
}

void Workbench::Interact() {
    UnlockableInteractable::Interact();
    // The base call has already dealt with a locked bench, so only a bought one goes on to the
    // workbench popup.
    if (!isUnlocked) return;
    WorkBenchPopup* popup = WorkBenchPopup::instance.get();
    if (!popup) {
        engine::Debug::LogError(
            "Workbench | No workbench popup to show for " + engine::Trace::PathOf(*gameObject()), this);
        return;
    }
    popup->SetInfo(*this);
}

void Workbench::CraftIngot(int n) {
    if (n <= 0) return;
    ResourceManager* resources = ResourceManager::instance.get();
    ResourceController* reward = resources ? resources->GetResource(craftReward.resourceType) : nullptr;
    if (!reward) {
        engine::Debug::LogError("Workbench | No resource counter for the craft reward; nothing is crafted",
                                this);
        return;
    }
    const long long total = static_cast<long long>(n) * craftReward.amount;
    // With n = 100000 and an amount of 50000 the total is 5000000000, which is cut to 2147483647;
    // a negative amount gives 0.
    reward->AddResource(static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max())),
                        true);
}

}  // namespace game

/*
 * Looks the currency's counter up anew through the live manager on each call, so a cost keeps no
 * pointer that could outlast the scene. A missing manager or counter reads as not affordable and
 * as nothing to spend.
 */
#include "game/economy/ResourceCost.h"

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "platform/engine/core/Log.h"

namespace game {

ResourceController* ResourceCost::Controller() const {
    const ResourceManager* manager = ResourceManager::instance.get();
    if (!manager) {
        engine::Debug::LogError("ResourceCost | No resource manager for a cost in " + ToString(resourceType));
        return nullptr;
    }
    return manager->GetResource(resourceType);
}

bool ResourceCost::HasEnoughResources() const {
    const ResourceController* controller = Controller();
    return controller && controller->GetResource() >= amount;
}

void ResourceCost::SpendResources() const {
    if (ResourceController* controller = Controller()) controller->TrySpendResource(amount);
}

}  // namespace game

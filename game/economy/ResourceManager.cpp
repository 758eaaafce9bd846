/*
 * Gathers the currency rows once at creation, indexes them by type for lookup and moves their
 * transforms as balances change. Awake fills the list and subscribes, Start pushes the empty rows
 * to the end, and after that each change event moves just the row that raised it. The list itself
 * keeps the authored order, and positions are computed from it.
 */
#include "game/economy/ResourceManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace game {

void ResourceManager::Awake() {
    MonoSingleton::Awake();
    // A stray leaves before collecting or subscribing, so no row reports to it.
    if (IsStray()) return;
    for (ResourceController* c : gameObject()->GetComponentsInChildren<ResourceController>(true))
        resourceControllers.emplace_back(c);
    resourceDict.clear();
    for (const auto& c : resourceControllers) {
        resourceDict[c->resourceType] = c;
        c->ResourceChangedEvent.Add<&ResourceManager::OnResourceChange>(this);
    }
}

void ResourceManager::Start() {
    if (IsStray()) return;
    for (const auto& c : resourceControllers)
        if (c && c->GetResource() <= 0) c->transform().SetAsLastSibling();
}

void ResourceManager::OnDestroy() {
    for (const auto& c : resourceControllers)
        if (c) c->ResourceChangedEvent.Remove<&ResourceManager::OnResourceChange>(this);
}

ResourceController* ResourceManager::GetResource(ResourceType type) const {
    const auto it = resourceDict.find(type);
    ResourceController* c = it == resourceDict.end() ? nullptr : it->second.get();
    if (!c)
        engine::Debug::LogError("ResourceManager: there is no resource row of type " + ToString(type), this);
    return c;
}

std::string ResourceManager::GetResourceSprite(ResourceType type) const {
    const ResourceController* c = GetResource(type);
    return c ? c->iconSprite : std::string();
}

void ResourceManager::OnResourceChange(ResourceController& controller) {
    if (controller.GetResource() <= 0) {
        controller.transform().SetAsLastSibling();
        return;
    }
    // The row's place is its authored index less the empty rows ahead of it. With Gem, Ingot and
    // DungeonTicket in that order and Ingot empty, a ticket gain gives index 2, emptyBefore 1 and
    // so place 1, right after Gem.
    int index = 0;
    int emptyBefore = 0;
    for (const auto& c : resourceControllers) {
        if (c.get() == &controller) break;
        ++index;
        if (c && c->GetResource() <= 0) ++emptyBefore;
    }
    controller.transform().SetSiblingIndex(index - emptyBefore);
}

}  // namespace game

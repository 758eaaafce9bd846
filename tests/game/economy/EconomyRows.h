#pragma once
// A resource manager with a bare counter row per currency asked for, for the
// tests of what spends and gains through it.
#include <initializer_list>
#include <utility>

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "platform/engine/core/GameObject.h"

namespace economy_test {

// Builds the manager and its rows (currency, starting count) now; call it
// inside the engine's Build or a frame.
inline game::ResourceManager* BuildRows(std::initializer_list<std::pair<game::ResourceType, int>> rows) {
    engine::GameObject* list = engine::GameObject::Create("Resources");
    auto* manager = list->AddComponent<game::ResourceManager>();
    for (const auto& [type, start] : rows) {
        engine::GameObject* row = engine::GameObject::Create(game::ToString(type), &list->transform());
        auto* c = row->AddComponent<game::ResourceController>();
        c->resourceType = type;
        c->startingCount = start;
    }
    return manager;
}

inline int Count(game::ResourceType type) {
    const game::ResourceController* c = game::ResourceManager::instance->GetResource(type);
    return c ? c->GetResource() : -1;
}

}  // namespace economy_test

#pragma once
// A player for the tests of what reacts to it: stats, a body with a capsule,
// the unit (alive from its first frame), its movement, inventory and the
// accessor. Build it inside the engine's Build.
#include <memory>
#include <utility>

#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace player_test {

inline engine::GameObject* BuildPlayer(engine::Vector3 at = {}, float maxHealth = 100) {
    auto* stats = engine::GameObject::Create("Stats")->AddComponent<game::PlayerStatManager>();
    using T = game::Stat::Type;
    for (auto [type, value] :
         {std::pair{T::MaxHealth, maxHealth}, std::pair{T::Damage, 10.0f}, std::pair{T::MoveSpeed, 5.0f},
          std::pair{T::AttackRange, 6.0f}, std::pair{T::FireRate, 2.0f}})
        stats->stats.push_back(std::make_shared<game::Stat>(value, type));
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform().SetPosition(at);
    player->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* col = player->AddComponent<engine::CapsuleCollider>();
    col->SetRadius(0.4f);
    col->SetHeight(1.8f);
    col->SetCenter({0, 0.9f, 0});
    player->AddComponent<game::PlayerUnit>();
    player->AddComponent<game::PlayerMovementController>();
    player->AddComponent<game::PlayerInventory>();
    player->AddComponent<game::PlayerAccessor>();
    return player;
}

}  // namespace player_test

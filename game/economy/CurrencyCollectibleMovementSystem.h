#pragma once
// Moves every live pick-up in one pass a frame (from its third frame): a
// pick-up whose horizontal distance to the player is below magnetRange flies
// straight at the player at `speed` units per second without overshooting,
// keeping its height; one below collectRange is collected. Distances are
// measured on the horizontal plane, plus 0.001. Without a player the
// pick-ups only spin.
//
// It follows the dungeon manager's finished event: each one multiplies the
// magnet range by 5, so a cleared dungeon pulls in what lies far away.
#include <string_view>

#include "game/economy/CollectibleController.h"
#include "kit/systems/MonoSystem.h"

namespace game {

class DungeonManager;

class CurrencyCollectibleMovementSystem
    : public ovrel::MonoSystem<CurrencyCollectibleMovementSystem, CollectibleController,
                               CollectibleUpdateArgs> {
  public:
    static constexpr std::string_view SystemName = "CurrencyCollectibleMovementSystem";

    float magnetRange = 5;
    float collectRange = 1;
    float speed = 10;

    void Start() override;
    void OnDestroy() override;
    void OnDungeonFinished();

    // One frame's pass: applies the pending additions and removals, then
    // updates every registered pick-up in slot order.
    void MovePickups();
    // The update one pick-up at `position` gets with the player at `player`.
    CollectibleUpdateArgs ArgsFor(engine::Vector3 position, engine::Vector3 player, float dt, float t) const;

  protected:
    engine::Routine SystemRoutine() override;

  private:
    engine::Ref<DungeonManager> dungeon_;
};

}  // namespace game

/*
 * Works out, once a frame, how far each pick-up moves towards the player and whether it is
 * collected, and hands both to its SystemUpdate. SystemRoutine drives MovePickups, which reads the
 * clock and the player's position once, so all pick-ups of a pass share them.
 */
#include "game/economy/CurrencyCollectibleMovementSystem.h"

#include <algorithm>
#include <cmath>

#include "game/FrameClock.h"
#include "game/dungeon/DungeonManager.h"
#include "game/player/PlayerAccessor.h"
#include "platform/engine/core/Log.h"

namespace game {

void CurrencyCollectibleMovementSystem::Start() {
    if (IsStray()) return;
    if (DungeonManager* dungeon = DungeonManager::instance.get()) {
        dungeon->DungeonFinishedEvent.Add<&CurrencyCollectibleMovementSystem::OnDungeonFinished>(this);
        // Remembered so that OnDestroy unsubscribes from this same manager, whatever the global
        // instance is by then.
        dungeon_ = dungeon;
    }
}

void CurrencyCollectibleMovementSystem::OnDestroy() {
    if (DungeonManager* dungeon = dungeon_.get())
        dungeon->DungeonFinishedEvent.Remove<&CurrencyCollectibleMovementSystem::OnDungeonFinished>(this);
    dungeon_.Reset();
}

void CurrencyCollectibleMovementSystem::OnDungeonFinished() {
    // The factor compounds: 5 becomes 25, then 125 after a second finish.
    magnetRange *= 5;
}

CollectibleUpdateArgs CurrencyCollectibleMovementSystem::ArgsFor(engine::Vector3 position,
                                                                 engine::Vector3 player, float dt,
                                                                 float t) const {
    const float dx = player.x - position.x;
    const float dz = player.z - position.z;
    // The 0.001 keeps the division below from being by zero when the pick-up is exactly at the
    // player.
    const float c = std::sqrt(dx * dx + dz * dz) + 0.001f;
    CollectibleUpdateArgs args;
    args.time = t;
    args.deltaTime = dt;
    if (c < magnetRange) {
        // The min caps the fraction at 1, which prevents overshooting. With dx 3, dz 0, speed 10
        // and dt 0.02, c is 3.001, step about 0.067 and the move about 0.2 units.
        const float step = std::min(c, dt * speed) / c;
        args.movement = {dx * step, 0, dz * step};
    }
    // Judged on the distance before this frame's move, so a pick-up that arrives now is collected
    // on a later pass.
    args.isCollected = c < collectRange;
    return args;
}

void CurrencyCollectibleMovementSystem::MovePickups() {
    // Must run before the cursor test, or pick-ups waiting to be added to an empty system would
    // not be seen.
    RebuildBehaviourArray();
    if (cursor == 0) return;
    auto scope = SystemUpdateMarker().Auto();
    const float dt = FrameClock::DeltaTime();
    const float t = static_cast<float>(FrameClock::Now());
    engine::Vector3 player;
    const bool hasPlayer = PlayerAccessor::TryGetPosition(player);
    for (int i = 0; i < cursor; ++i) {
        CollectibleController* b = behaviours[static_cast<std::size_t>(i)];
        if (!b) continue;
        // The arguments are made straight into the call (no copies through
        // the base's helpers: this loop is the system's whole cost).
        try {
            b->SystemUpdate(hasPlayer ? ArgsFor(b->transform().position(), player, dt, t)
                                      : CollectibleUpdateArgs{false, t, dt, {}});
        } catch (...) {
            // An exception is logged for its pick-up alone; the rest of the pass goes on.
            engine::Debug::LogException(std::current_exception(), b);
        }
    }
}

engine::Routine CurrencyCollectibleMovementSystem::SystemRoutine() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    while (true) {
        MovePickups();
        co_await engine::NextFrame{};
    }
}

}  // namespace game

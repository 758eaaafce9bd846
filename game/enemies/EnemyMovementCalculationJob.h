#pragma once
// Turns each enemy's cast hits into its movement result: sight to the player,
// horizontal distance to the player and the steering direction.
//
// Layout: enemy i's casts start at command i x (commandsPerEnemy + 1): the
// sight cast, then the direct steering cast and the fan casts
// (commandsPerEnemy steering casts in all). A hit whose collider id is 0 is a
// free cast. The first free steering cast gives the direction; when every
// steering cast hit something the enemy backs away from the player along the
// reverse of its sight cast. An enemy whose cast origin is more than 0.6 high
// (0.1 above the ground under the 0.5 raised origin) gets gravity (0, -9.81, 0)
// added. An enemy at zero horizontal distance from the player gets a zero
// direction (its record is empty and is not delivered).
#include "platform/engine/core/Math.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/jobs/NativeArray.h"
#include "platform/engine/physics/PhysicsCommands.h"

namespace game {

struct EnemyMovementCalculationJob {
    // The update record of every enemy. playerDistance 0 marks an empty record.
    struct CalculationResult {
        bool hasSightToPlayer = false;
        float playerDistance = 0;
        engine::Vector3 direction{};
    };

    static constexpr float kFallHeight = 0.6f;
    static constexpr float kGravity = -9.81f;

    int commandsPerEnemy = 0;
    engine::Vector3 playerPos{};
    engine::NativeArray<engine::RaycastHit> hits;
    engine::NativeArray<engine::SpherecastCommand> commands;
    engine::NativeArray<CalculationResult> results;

    // The result of enemy i into results[i].
    void Execute(int i) const;
    // Execute for every enemy in [0, count) in batches of innerBatch.
    engine::JobHandle Schedule(int count, int innerBatch, engine::JobHandle dependsOn = {}) const;

    // The same calculation over plain pointers (one enemy).
    static CalculationResult Calculate(const engine::RaycastHit* hits,
                                       const engine::SpherecastCommand* commands, int commandsPerEnemy,
                                       engine::Vector3 playerPos);
};

}  // namespace game

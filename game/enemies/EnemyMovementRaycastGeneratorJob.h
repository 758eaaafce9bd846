#pragma once
// Builds every enemy's sphere casts for one frame.
//
// Per enemy, L + 2 consecutive commands from its pose position P (L = the fan
// directions given): the sight cast toward the player over 0.9 x the
// horizontal distance d (+0.001), the direct steering cast toward the player
// over min(distance, 0.9 x d), and the L fan casts over `distance`, each fan
// direction turned by the enemy's facing slerped toward the look at the player
// by `orientationBlend`. All horizontal; enemy i's first command is at
// i x (L + 2).
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/jobs/NativeArray.h"
#include "platform/engine/physics/PhysicsCommands.h"

namespace game {

struct EnemyMovementRaycastGeneratorJob {
    struct EnemyPose {
        engine::Vector3 position{};
        engine::Quaternion rotation{};
    };

    float distance = 0;
    float radius = 0;
    float orientationBlend = 0;
    engine::Vector3 playerPos{};
    engine::QueryParameters queryParams{};
    engine::NativeArray<engine::Vector3> localDirections;
    engine::NativeArray<EnemyPose> poses;
    engine::NativeArray<engine::SpherecastCommand> commands;

    void Execute(int i) const;
    // Execute for every enemy in [0, count) in batches of innerBatch.
    engine::JobHandle Schedule(int count, int innerBatch, engine::JobHandle dependsOn = {}) const;

    // Writes the L + 2 commands of one enemy to `out`.
    static void Generate(const EnemyPose& pose, const engine::Vector3* localDirections, int directionCount,
                         engine::Vector3 playerPos, float distance, float radius, float orientationBlend,
                         const engine::QueryParameters& queryParams, engine::SpherecastCommand* out);
    // The fan of n directions (n >= 2) in the enemy's local frame: forward
    // (0, 0, 1) turned about the vertical by 0, -step, +step, -2 step, ...
    // with step = angleSpan / (n - 1) degrees; the order is the preference
    // among free directions.
    static std::vector<engine::Vector3> FanDirections(int n, float angleSpan);
    // Spherical interpolation along the shorter arc, normalised linear
    // interpolation when the rotations are within cos 0.9995 of each other.
    static engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t);
};

}  // namespace game

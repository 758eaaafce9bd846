/*
 * Reduces an enemy's block of sphere-cast hits to one movement record. Schedule checks the buffer
 * lengths and runs Calculate over ranges of enemies as a job, while Execute handles a single index
 * without that check. Calculate works only from its arguments, so ranges can run side by side once
 * the casts that fill the hits have finished, which is what dependsOn is for.
 */
#include "game/enemies/EnemyMovementCalculationJob.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace game {

using engine::Vector3;

EnemyMovementCalculationJob::CalculationResult EnemyMovementCalculationJob::Calculate(
    const engine::RaycastHit* hit, const engine::SpherecastCommand* command, int commandsPerEnemy,
    Vector3 playerPos) {
    CalculationResult r;
    const Vector3 o = command[0].origin;
    r.hasSightToPlayer = hit[0].colliderInstanceID == 0;
    const float dx = playerPos.x - o.x, dz = playerPos.z - o.z;
    r.playerDistance = std::sqrt(dx * dx + dz * dz);
    if (r.playerDistance == 0) return r;  // on top of the player: no way to steer
    Vector3 dir = -command[0].direction;
    // Index order is preference order. With casts 1 and 2 blocked and 3 free, command 3 gives the
    // direction; with all blocked, the retreat set above stays.
    for (int j = 1; j <= commandsPerEnemy; ++j) {
        if (hit[j].colliderInstanceID == 0) {
            dir = command[j].direction;
            break;
        }
    }
    // Added to the chosen direction, so the result is no longer of unit length: a level (0, 0, 1)
    // becomes (0, -9.81, 1).
    if (o.y > kFallHeight) dir.y += kGravity;
    r.direction = dir;
    return r;
}

void EnemyMovementCalculationJob::Execute(int i) const {
    const int stride = commandsPerEnemy + 1;
    const int a = i * stride;
    results[i] = Calculate(&hits.AsSpan()[static_cast<std::size_t>(a)],
                           &commands.AsSpan()[static_cast<std::size_t>(a)], commandsPerEnemy, playerPos);
}

engine::JobHandle EnemyMovementCalculationJob::Schedule(int count, int innerBatch,
                                                        engine::JobHandle dependsOn) const {
    const long stride = commandsPerEnemy + 1;
    // With commandsPerEnemy 6 the stride is 7, so 10 enemies need 70 commands and 70 hits but only
    // 10 results.
    if (commandsPerEnemy < 1 || static_cast<long>(commands.Length()) < count * stride ||
        static_cast<long>(hits.Length()) < count * stride || results.Length() < count)
        throw std::invalid_argument("Enemy movement calculation: buffers too short for " +
                                    std::to_string(count) + " enemies of " + std::to_string(stride) +
                                    " casts.");
    // The lambda keeps its own copy, so changing this object's settings after scheduling does not
    // reach the running job.
    const EnemyMovementCalculationJob job = *this;
    engine::JobAccess access{{hits.storage(), commands.storage()}, {results.storage()}};
    return engine::Jobs::ScheduleRanges(
        count, innerBatch,
        [job](int begin, int end) {
            // One check per batch, then plain memory.
            const engine::RaycastHit* h = job.hits.AsSpan().data();
            const engine::SpherecastCommand* c = job.commands.AsSpan().data();
            CalculationResult* out = job.results.AsSpan().data();
            const int stride = job.commandsPerEnemy + 1;
            for (int i = begin; i < end; ++i)
                out[i] = Calculate(h + i * stride, c + i * stride, job.commandsPerEnemy, job.playerPos);
        },
        dependsOn, std::move(access));
}

}  // namespace game

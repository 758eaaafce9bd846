/*
 * Turns arrays of ray or sphere casts into one ranged job over a frozen collider snapshot. Both
 * public entry points pass a single-hit lambda to the shared Schedule template, which checks the
 * buffer sizes, gathers the world state on the calling thread and queues the ranges. Each worker
 * then reads its commands and fills a separate block of results per command, so ranges share no
 * output.
 */
#include "platform/engine/physics/PhysicsCommands.h"

#include <stdexcept>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/ColliderSnapshot.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// A radius of 0 makes the sphere cast a ray. The overloads let Schedule choose the right fields by
// command type.
int CastAllOf(const ColliderSnapshot& s, const RaycastCommand& c, QueryFilter f, std::span<RaycastHit> out) {
    return s.CastAll(c.from, 0, c.direction, c.distance, f, out);
}
int CastAllOf(const ColliderSnapshot& s, const SpherecastCommand& c, QueryFilter f,
              std::span<RaycastHit> out) {
    return s.CastAll(c.origin, c.radius, c.direction, c.distance, f, out);
}

template <class Command, class Cast>
JobHandle Schedule(NativeArray<Command> commands, NativeArray<RaycastHit> results, int minCommandsPerJob,
                   int maxHits, JobHandle dependsOn, Cast cast) {
    if (maxHits < 1) throw std::invalid_argument("maxHits must be at least 1.");
    // 100 commands with maxHits 4 need 400 entries; a longer buffer is accepted and its tail is
    // left untouched.
    const long need = static_cast<long>(commands.Length()) * maxHits;
    if (results.Length() < need)
        throw std::invalid_argument("The results buffer holds " + std::to_string(results.Length()) +
                                    " hits; the batch needs " + std::to_string(need) + ".");
    PhysicsWorld& world = Engine::Current().service<PhysicsWorld>();
    std::shared_ptr<const ColliderSnapshot> snap = world.Snapshot();
    // Copied now, so changing the flag after scheduling does not alter the job's answers. The job
    // also captures snap by value, which keeps the snapshot alive after the world replaces its
    // own.
    const bool globalTriggers = world.queriesHitTriggers;
    JobAccess access{{commands.storage()}, {results.storage()}};
    return Jobs::ScheduleRanges(
        commands.Length(), minCommandsPerJob,
        [=](int begin, int end) {
            for (int i = begin; i < end; ++i) {
                const Command& c = commands[i];
                const QueryParameters& q = c.queryParameters;
                // UseGlobal takes the captured flag; otherwise Collide gives true and Ignore
                // false.
                QueryFilter filter{q.layerMask, q.hitTriggers == QueryTriggerInteraction::UseGlobal
                                                    ? globalTriggers
                                                    : q.hitTriggers == QueryTriggerInteraction::Collide};
                // With maxHits 4, command 3 owns entries 12 to 15.
                RaycastHit* out = &results[i * maxHits];
                int n = 0;
                if (maxHits == 1) {
                    RaycastHit hit;
                    if (cast(*snap, c, filter, hit)) {
                        out[0] = hit;
                        n = 1;
                    }
                } else {
                    n = CastAllOf(*snap, c, filter,
                                  std::span<RaycastHit>(out, static_cast<std::size_t>(maxHits)));
                }
                // Overwrites whatever an earlier batch left in the buffer. A miss with maxHits 1
                // leaves n at 0, so its one entry is reset too.
                for (int k = n; k < maxHits; ++k) out[k] = RaycastHit{};
            }
        },
        dependsOn, std::move(access));
}

}  // namespace

JobHandle RaycastCommand::ScheduleBatch(NativeArray<RaycastCommand> commands, NativeArray<RaycastHit> results,
                                        int minCommandsPerJob, int maxHits, JobHandle dependsOn) {
    return Schedule(commands, results, minCommandsPerJob, maxHits, dependsOn,
                    [](const ColliderSnapshot& s, const RaycastCommand& c, QueryFilter f, RaycastHit& hit) {
                        return s.Cast(c.from, 0, c.direction, c.distance, f, hit);
                    });
}

JobHandle SpherecastCommand::ScheduleBatch(NativeArray<SpherecastCommand> commands,
                                           NativeArray<RaycastHit> results, int minCommandsPerJob,
                                           int maxHits, JobHandle dependsOn) {
    return Schedule(
        commands, results, minCommandsPerJob, maxHits, dependsOn,
        [](const ColliderSnapshot& s, const SpherecastCommand& c, QueryFilter f, RaycastHit& hit) {
            return s.Cast(c.origin, c.radius, c.direction, c.distance, f, hit);
        });
}

}  // namespace engine

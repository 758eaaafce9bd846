#pragma once
// Batched ray and sphere casts run as a job.
//
// ScheduleBatch takes an immutable snapshot of the colliders at the moment it
// is called (later scene changes do not reach the job) and runs the commands
// on the job workers in batches of at least `minCommandsPerJob` commands.
// Command i writes its hits to results [i × maxHits, (i + 1) × maxHits):
// nearest first, with the unused entries' colliderInstanceID 0 (all of them
// when nothing was hit). The answers equal the single-cast queries (Physics.h)
// against the same snapshot. The job reads `commands` and writes `results`;
// both must stay allocated until it is completed. A results buffer shorter
// than commands × maxHits, or maxHits below 1, throws std::invalid_argument.
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/jobs/NativeArray.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

struct QueryParameters {
    int layerMask = Physics::kDefaultRaycastLayers;
    // Several hits per convex shape (its back faces); the shapes here are
    // convex primitives hit once, so this changes nothing.
    bool hitMultipleFaces = false;
    QueryTriggerInteraction hitTriggers = QueryTriggerInteraction::UseGlobal;
    // Faces seen from behind; convex primitives have none facing the ray.
    bool hitBackfaces = false;
};

struct RaycastCommand {
    Vector3 from{};
    Vector3 direction{};
    QueryParameters queryParameters{};
    float distance = Physics::kInfinity;

    static JobHandle ScheduleBatch(NativeArray<RaycastCommand> commands, NativeArray<RaycastHit> results,
                                   int minCommandsPerJob, int maxHits = 1, JobHandle dependsOn = {});
};

struct SpherecastCommand {
    Vector3 origin{};
    float radius = 0;
    Vector3 direction{};
    QueryParameters queryParameters{};
    float distance = Physics::kInfinity;

    static JobHandle ScheduleBatch(NativeArray<SpherecastCommand> commands, NativeArray<RaycastHit> results,
                                   int minCommandsPerJob, int maxHits = 1, JobHandle dependsOn = {});
};

}  // namespace engine

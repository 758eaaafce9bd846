/*
 * Runs the enemies' movement pass as a chain of jobs: gather poses, build casts, cast, calculate.
 * A pass first applies queued additions and removals, then schedules the chain into one result
 * buffer and delivers the other, so enemies act on results from an earlier pass. One slot index
 * ties together the behaviours, both transform arrays, the poses and the result records, and the
 * slot hooks keep them in step. Slots and frame buffers may change only while no chain is running,
 * so each started pass is completed before the next begins. The locator answers enemy searches
 * from the same slots and gathered poses.
 */
#include "game/enemies/EnemyMovementSystem.h"

#include <algorithm>
#include <limits>

#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/scene/Gizmos.h"

namespace game {

using engine::Allocator;
using engine::NativeArray;
using engine::NativeArrayOptions;
using engine::Vector3;

// ---------------------------------------------------------------- locator

EnemyMovementSystem::LocatorService::LocatorService(const EnemyMovementSystem& system) : system_(&system) {
    // The buffer is shared by all locator instances and sized once here. Searches write into it by
    // index without growing it, so it must hold as many entries as there can be registered
    // enemies.
    locatorBuffer.assign(MAIN_BUFFER_SIZE, nullptr);
    // The static initializer registers the reset once, however many locators are built. Swapping
    // with an empty vector releases the memory, and range searches return nothing until another
    // locator is constructed.
    static const bool resetRegistered = [] {
        engine::RegisterStaticReset([] { std::vector<EnemyMovementController*>().swap(locatorBuffer); });
        return true;
    }();
    (void)resetRegistered;
}

namespace {
// Squared and without height, so callers compare against a squared range and need no square root.
float HorizontalSqr(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}
}  // namespace

// A negative range means no limit. The comparison is strict: with range 5 the limit is 25, and an
// enemy offset by 3 and 4 gives exactly 25 and is not found. Among equally near enemies the lowest
// slot wins.
EnemyMovementController* EnemyMovementSystem::LocatorService::LocateClosestEnemy(Vector3 position,
                                                                                 float range) const {
    const auto& s = *system_;
    // The gather job may still be writing the poses, so they are waited for before the first read.
    // The casts that follow can go on running.
    s.CompletePoses();
    if (!s.poses_.IsCreated()) return nullptr;
    float limit = range < 0 ? std::numeric_limits<float>::max() : range * range;
    EnemyMovementController* best = nullptr;
    const auto poses = s.poses_.AsSpan();
    for (int i = 0; i < s.cursor; ++i) {
        EnemyMovementController* c = s.behaviours[static_cast<std::size_t>(i)];
        if (!c) continue;
        const float d = HorizontalSqr(poses[static_cast<std::size_t>(i)].position, position);
        if (d < limit) {
            limit = d;
            best = c;
        }
    }
    return best;
}

// The returned span points into the shared buffer, so the next range search overwrites it; a
// caller that needs the enemies for longer has to copy them. The range is squared as it is, so a
// negative value does not mean unlimited here.
std::span<EnemyMovementController* const> EnemyMovementSystem::LocatorService::LocateClosestEnemiesInRange(
    Vector3 position, float range, bool sort) const {
    const auto& s = *system_;
    s.CompletePoses();
    if (!s.poses_.IsCreated() || locatorBuffer.empty()) return {};
    const float limit = range * range;
    const auto poses = s.poses_.AsSpan();
    std::size_t n = 0;
    for (int i = 0; i < s.cursor; ++i) {
        EnemyMovementController* c = s.behaviours[static_cast<std::size_t>(i)];
        if (!c) continue;
        if (HorizontalSqr(poses[static_cast<std::size_t>(i)].position, position) < limit)
            locatorBuffer[n++] = c;
    }
    // Sorting uses the live transforms and the full 3-D distance, while the filter above uses
    // gathered poses and ignores height. An enemy high above the position can therefore come late
    // in the order although it is horizontally near.
    if (sort && n > 1) {
        std::sort(locatorBuffer.begin(), locatorBuffer.begin() + static_cast<long>(n),
                  [position](EnemyMovementController* a, EnemyMovementController* b) {
                      return (a->transform().position() - position).sqrMagnitude() <
                             (b->transform().position() - position).sqrMagnitude();
                  });
    }
    return {locatorBuffer.data(), n};
}

// A view straight onto the slots, with no copy and no wait because poses are not read. It reflects
// the slots as of the last rebuild and should not be kept across the next one.
std::span<EnemyMovementController* const> EnemyMovementSystem::LocatorService::GetAllEnemies() const {
    const auto& s = *system_;
    if (s.cursor <= 0) return {};
    return {s.behaviours.data(), static_cast<std::size_t>(s.cursor)};
}

// ---------------------------------------------------------------- lifecycle

void EnemyMovementSystem::Awake() {
    MonoSystem::Awake();
    // A stray instance leaves before allocating anything, which is why the release code checks
    // what was created.
    if (IsStray()) return;
    locatorService = std::make_unique<LocatorService>(*this);
    if (!engine::Application::isEditor()) drawDebugRays = false;
    // Two result buffers let the jobs fill one while the main thread delivers the other.
    resultsA_ = NativeArray<CalculationResult>(MAIN_BUFFER_SIZE, Allocator::Persistent);
    resultsB_ = NativeArray<CalculationResult>(MAIN_BUFFER_SIZE, Allocator::Persistent);
    poses_ = NativeArray<EnemyPose>(MAIN_BUFFER_SIZE, Allocator::Persistent);
    bodies_ = engine::TransformAccessArray(MAIN_BUFFER_SIZE);
    meshes_ = engine::TransformAccessArray(MAIN_BUFFER_SIZE);
    CalculateLocalRaycastDirections();
}

void EnemyMovementSystem::OnDisable() {
    // The routine stops with the object: finish what it scheduled.
    CompleteFrame();
}

void EnemyMovementSystem::OnApplicationQuit() {
    CompleteFrame();
}

void EnemyMovementSystem::OnDestroy() {
    // The jobs hold pointers into the buffers and transform arrays, so they must finish before
    // anything is released.
    CompleteFrame();
    ReleaseBuffers();
}

void EnemyMovementSystem::ReleaseBuffers() {
    for (auto* b : {&resultsA_, &resultsB_})
        if (b->IsCreated()) b->Dispose();
    if (poses_.IsCreated()) poses_.Dispose();
    if (frameDirections_.IsCreated()) frameDirections_.Dispose();
    if (frameCommands_.IsCreated()) frameCommands_.Dispose();
    if (frameHits_.IsCreated()) frameHits_.Dispose();
    bodies_ = {};
    meshes_ = {};
}

// Must run while no frame job is using these arrays. Directions need the exact length, because the
// generator takes its stride from it. Commands and hits only grow: after a frame of 70 casts, one
// of 56 reuses the same memory.
void EnemyMovementSystem::ReserveFrame(int commands, int directions) {
    if (!frameDirections_.IsCreated() || frameDirections_.Length() != directions) {
        if (frameDirections_.IsCreated()) frameDirections_.Dispose();
        frameDirections_ = NativeArray<Vector3>(directions, Allocator::Persistent);
    }
    if (!frameCommands_.IsCreated() || frameCommands_.Length() < commands) {
        // Hits are replaced together with the commands, so both keep the same length. They can
        // start uninitialized because the generator fills the used part of the commands and the
        // cast batch then fills the hits.
        if (frameCommands_.IsCreated()) frameCommands_.Dispose();
        if (frameHits_.IsCreated()) frameHits_.Dispose();
        frameCommands_ = NativeArray<engine::SpherecastCommand>(commands, Allocator::Persistent,
                                                                NativeArrayOptions::UninitializedMemory);
        frameHits_ = NativeArray<engine::RaycastHit>(commands, Allocator::Persistent,
                                                     NativeArrayOptions::UninitializedMemory);
    }
}

void EnemyMovementSystem::CompleteFrame() {
    gather_.reset();  // completed with the rest of the chain
    if (pending_) {
        const engine::JobHandle h = *pending_;
        // Cleared before waiting, so a chain that throws is not waited for again. The exception is
        // logged here rather than passed on, which lets the callers carry on with their cleanup.
        pending_.reset();
        try {
            h.Complete();
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), this);
        }
    }
}

void EnemyMovementSystem::CalculateLocalRaycastDirections() {
    if (castsPerEnemy < 2) {
        logger.LogWarning("castsPerEnemy " + std::to_string(castsPerEnemy) +
                          " is below 2; using 2 (a fan needs two directions)");
        castsPerEnemy = 2;
    } else if (castsPerEnemy > kMaxCastsPerEnemy) {
        logger.LogWarning("castsPerEnemy " + std::to_string(castsPerEnemy) + " is above " +
                          std::to_string(kMaxCastsPerEnemy) + "; using " + std::to_string(kMaxCastsPerEnemy));
        castsPerEnemy = kMaxCastsPerEnemy;
    }
    // The pass takes its counts from this vector, so changing castsPerEnemy or angleSpan later has
    // no effect until this method runs again.
    raycastLocalDirections = EnemyMovementRaycastGeneratorJob::FanDirections(castsPerEnemy, angleSpan);
}

// ---------------------------------------------------------------- slots

void EnemyMovementSystem::RebuildBehaviourArray() {
    // A queued removal of an enemy that is not registered (and not about to
    // be) is a misuse worth reporting; the base skips it.
    int count = cursor;
    // The count predicts how many enemies the base rebuild will hold, starting from the current
    // ones plus queued enemies that have no slot yet.
    for (const auto& ref : behavioursToAdd)
        if (EnemyMovementController* c = ref.get(); c && c->GetSystemIndex() == -1) ++count;
    bool emptied = false;
    for (const auto& ref : behavioursToRemove) {
        if (emptied) break;  // the array emptied: the rest are dropped
        EnemyMovementController* c = ref.get();
        if (!c) continue;
        // An enemy without a slot that is also queued for adding is a valid removal, so it is not
        // reported.
        const bool reAdded = std::any_of(behavioursToAdd.begin(), behavioursToAdd.end(),
                                         [c](const auto& r) { return r.get() == c; });
        if (c->GetSystemIndex() == -1 && !reAdded) {
            logger.LogError(
                "Index is -1, can't remove enemy! This will lead to problems. Make sure you are not adding "
                "and "
                "removing the same enemy.");
            continue;
        }
        // With 2 registered and 1 new enemy the count starts at 3; the third valid removal brings
        // it to 0, and later entries are no longer checked.
        emptied = --count <= 0;
    }
    MonoSystem::RebuildBehaviourArray();
}

void EnemyMovementSystem::OnSlotFilled(int slot) {
    // The slot may still hold a record of its previous occupant, which the new enemy must not
    // receive.
    if (rebuildBack_) (*rebuildBack_)[slot] = CalculationResult{};
    const EnemyMovementController* c = behaviours[static_cast<std::size_t>(slot)];
    bodies_.Set(slot, c ? c->tr.get() : nullptr);
    meshes_.Set(slot, c ? c->meshHolder.get() : nullptr);
}

void EnemyMovementSystem::OnSlotMoved(int from, int to) {
    // The undelivered record follows its enemy. Without this, an enemy moved from slot 9 to slot 2
    // would get the result calculated for whoever was in slot 2.
    if (rebuildBack_) (*rebuildBack_)[to] = (*rebuildBack_)[from];
    bodies_.Move(from, to);
    meshes_.Move(from, to);
}

void EnemyMovementSystem::OnSlotCleared(int slot) {
    if (rebuildBack_) (*rebuildBack_)[slot] = CalculationResult{};
    bodies_.Clear(slot);
    meshes_.Clear(slot);
}

// ---------------------------------------------------------------- the pass

engine::Routine EnemyMovementSystem::SystemRoutine() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    for (;;) {
        // Nothing was scheduled, so there is nothing to end; the wait for a frame keeps the loop
        // from spinning.
        if (!BeginIteration(engine::Engine::Current().time().frameCount)) {
            co_await engine::NextFrame{};
            continue;
        }
        // Normally the jobs have the rest of the frame to run before they are waited for. With
        // debug rays on, the pass ends at once so that the hits are ready to draw within the same
        // step.
        if (!drawDebugRays) co_await engine::WaitForEndOfFrame{};
        EndIteration();
        co_await engine::NextFrame{};
    }
}

bool EnemyMovementSystem::BeginIteration(long frame) {
    NativeArray<CalculationResult>& back = BackBuffer(frame);
    NativeArray<CalculationResult>& write = WriteBuffer(frame);
    // Set only around the rebuild, so the slot hooks edit the records about to be delivered and
    // leave them alone at other times.
    rebuildBack_ = &back;
    RebuildBehaviourArray();
    rebuildBack_ = nullptr;

    PlayerAccessor* accessor = PlayerAccessor::instance.get();
    PlayerMovementController* player = accessor && accessor->movement ? &*accessor->movement : nullptr;
    // Read after the rebuild, which can change the number of occupied slots. The whole chain and
    // the delivery use this one value.
    const int count = cursor;
    if (count == 0 || !player) {
        castsLastFrame_ = 0;
        return false;
    }

    const int L = static_cast<int>(raycastLocalDirections.size());
    const int stride = L + 2;
    // Comes before the jobs receive their array handles, since it may replace the arrays. With 5
    // fan directions and 100 enemies it reserves 100 x 7 = 700 casts.
    ReserveFrame(count * stride, L);
    frameDirections_.CopyFrom(raycastLocalDirections);
    castsLastFrame_ = count * stride;

    const Vector3 p = player->position;
    const engine::JobHandle gather = ScheduleGather(count);

    EnemyMovementRaycastGeneratorJob generator;
    generator.distance = castDistance;
    generator.radius = castRadius;
    generator.orientationBlend = castOrientationBlend;
    generator.playerPos = p;
    generator.queryParams =
        engine::QueryParameters{obstacleMask, false, engine::QueryTriggerInteraction::Ignore, false};
    generator.localDirections = frameDirections_;
    generator.poses = poses_;
    // The buffers can be longer than this frame needs, so the jobs get just the used part and
    // leftover commands are not cast again.
    const auto commands = frameCommands_.GetSubArray(0, castsLastFrame_);
    const auto hits = frameHits_.GetSubArray(0, castsLastFrame_);
    generator.commands = commands;
    engine::JobHandle handle = generator.Schedule(count, kInnerBatch, gather);
    // One hit per command keeps hit k matched to command k, which the calculation relies on.
    handle = engine::SpherecastCommand::ScheduleBatch(commands, hits, kMinCommandsPerJob, 1, handle);
    EnemyMovementCalculationJob calculation;
    // The direct cast plus the fan: 5 directions give 6 steering casts, and the sight cast makes
    // up the generator's stride of 7.
    calculation.commandsPerEnemy = L + 1;  // from the fan actually copied
    calculation.playerPos = p;
    calculation.hits = hits;
    calculation.commands = commands;
    calculation.results = write;
    pending_ = calculation.Schedule(count, kInnerBatch, handle);

    // Kept apart from the full chain so that a search can wait for the poses alone. It is stored
    // before delivery, so a search made from there waits as well.
    gather_ = gather;
    // Deliver what the jobs wrote last frame.
    Deliver(back, count);
    return true;
}

void EnemyMovementSystem::CompletePoses() const {
    if (!gather_) return;
    const engine::JobHandle h = *gather_;
    // Later calls return at once until the next pass schedules a gather.
    gather_.reset();
    h.Complete();
}

// The job keeps pointers to the transform arrays themselves, so slots must not change until it has
// finished. Entry i of the poses belongs to slot i.
engine::JobHandle EnemyMovementSystem::ScheduleGather(int count) {
    const engine::TransformAccessArray* bodies = &bodies_;
    const engine::TransformAccessArray* meshes = &meshes_;
    EnemyPose* poses = poses_.data();
    return engine::TransformAccessArray::ScheduleRead(
        count, kGatherBatch,
        [bodies, meshes, poses](int begin, int end) {
            // The transforms are scattered over the heap, and the frame's casts
            // have pushed them out of the caches: ask for them a few entries
            // ahead (the frame 6% faster at 10,000 enemies; 16 ahead is no better).
            constexpr int kAhead = 8;
            for (int i = begin; i < end; ++i) {
                if (i + kAhead < end) {
                    bodies->Prefetch(i + kAhead);
                    meshes->Prefetch(i + kAhead);
                }
                // The raised height becomes the origin of the enemy's casts, and the calculation's
                // fall test measures against that origin, so the two heights have to be changed
                // together.
                poses[i].position = bodies->Position(i) + Vector3{0, kPoseHeight, 0};
                poses[i].rotation = meshes->Rotation(i);
            }
        },
        {}, engine::JobAccess{{}, {poses_.storage()}});
}

void EnemyMovementSystem::Deliver(NativeArray<CalculationResult>& back, int count) {
    // Each controller is its own heap object, and its delivery reads two more
    // (its pool flag and that one's liveness): the loop asks for them a few
    // slots ahead, in the order the reads depend on each other.
    constexpr int kAhead = 8;
    const CalculationResult* records = back.data();
    EnemyMovementController* const* slots = behaviours.data();
    for (int i = 0; i < count; ++i) {
        // At slot 0 this requests the poolable field of slot 24, the liveness data of slot 16 and
        // the pool flag of slot 8. A slot passes through the three stages in that order, so each
        // read finds the previous one already loaded.
        if (i + 3 * kAhead < count) {
            if (const EnemyMovementController* c = slots[i + 3 * kAhead]) __builtin_prefetch(&c->poolable);
        }
        if (i + 2 * kAhead < count) {
            if (const EnemyMovementController* c = slots[i + 2 * kAhead]) c->poolable.PrefetchLife();
        }
        if (i + kAhead < count) {
            if (const EnemyMovementController* c = slots[i + kAhead])
                if (const EnemyPoolable* p = c->poolable.get()) __builtin_prefetch(&p->insidePool);
        }
        // Distance 0 marks an empty record, as for a slot filled in this pass, and its enemy keeps
        // the result it already has.
        if (records[i].playerDistance > 0) UpdateAt(i, records[i]);
    }
    // Emptied after use, so no record can be delivered a second time.
    std::fill_n(back.data(), count, CalculationResult{});
}

void EnemyMovementSystem::EndIteration() {
    // The full chain depends on the gather, so completing it covers the poses too.
    gather_.reset();
    if (pending_) {
        const engine::JobHandle h = *pending_;
        pending_.reset();
        h.Complete();
    }
    // The hits are job output, so drawing has to wait until the chain is complete.
    if (drawDebugRays) DrawDebugRays();
    CompleteFrame();
}

void EnemyMovementSystem::DrawDebugRays() {
    if (!frameCommands_.IsCreated() || !frameHits_.IsCreated()) return;
    // Entries past this count are left over from a larger frame. Every line is drawn castDistance
    // long, so the lines of the sight and direct casts need not match the length actually cast.
    const auto commands = frameCommands_.AsSpan().first(static_cast<std::size_t>(castsLastFrame_));
    const auto hits = frameHits_.AsSpan();
    for (std::size_t k = 0; k < commands.size(); ++k) {
        const auto& c = commands[k];
        engine::DebugDraw::DrawLine(
            c.origin, c.origin + c.direction * castDistance,
            hits[k].colliderInstanceID != 0 ? engine::Color::red() : engine::Color{0, 0, 1, 1});
    }
}

}  // namespace game

#pragma once
// The scene's enemy movement system: once a frame it tells every registered
// enemy whether it sees the player, how far the player is on the ground
// plane, and which way to steer around obstacles.
//
// Each iteration (one per frame, from the third frame on) applies the queued
// registrations and schedules on the job workers: the pose gather (each
// slot's body position raised by kPoseHeight and its mesh's rotation, read
// from transform lists kept in slot order by the slot callbacks) -> the cast
// generator -> the batched sphere casts (one hit each) -> the movement
// calculation. Results are double-buffered: on an even frame the jobs write
// buffer A while the enemies receive buffer B (written the frame before), on
// an odd frame the other way round, so a result computed in frame n is
// delivered in frame n + 1 and the main thread never waits for the workers
// mid-frame. Only records with a distance above 0 are delivered, in slot
// order; the delivered half is then cleared. The pose gather reads the
// transforms as they are when the iteration starts: a transform written
// later in the frame first completes it (TransformAccessArray::ScheduleRead),
// and so does a locator query (it reads the poses). The jobs are completed at
// the end of the frame.
//
// Every scheduled job is completed before its buffers are written again or
// freed: when the system is disabled, destroyed (scene unload) or the app
// quits, the pending jobs are completed. The buffers (two result halves and
// the poses, 10000 slots each, and the directions, commands and hits, grown
// when the enemy count or the fan grows) are kept from frame to frame and go
// with the system, so a steady frame allocates nothing.
//
// castsPerEnemy below 2 is raised to 2 with a warning (a fan needs two
// directions), and one above kMaxCastsPerEnemy is lowered to it, also with a
// warning. The command layout and the calculation's commandsPerEnemy come
// from the fan actually copied for the frame. With no player in the scene an
// iteration only applies the registrations.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/enemies/EnemyMovementCalculationJob.h"
#include "game/enemies/EnemyMovementRaycastGeneratorJob.h"
#include "kit/systems/MonoSystem.h"
#include "platform/engine/jobs/NativeArray.h"
#include "platform/engine/jobs/TransformAccessArray.h"

namespace game {

class EnemyMovementController;

class EnemyMovementSystem : public ovrel::MonoSystem<EnemyMovementSystem, EnemyMovementController,
                                                     EnemyMovementCalculationJob::CalculationResult> {
  public:
    static constexpr std::string_view SystemName = "EnemyMovementSystem";
    using CalculationResult = EnemyMovementCalculationJob::CalculationResult;
    using EnemyPose = EnemyMovementRaycastGeneratorJob::EnemyPose;

    // Job granularity at 10,000 enemies on 15 workers, from BM_EnemyGatherBatch
    // and BM_EnemyCastBatch (bench/EnemyMovementBench.cpp; medians of three,
    // two runs on a shared 15-core machine at load 6 to 13). Gather, enemies a
    // batch: 16 -> 136 / 136 us, 64 -> 127 / 132, 256 -> 182 / 155,
    // 1024 -> 626 / 398: 64. Casts, commands a batch: 8 -> 1.78 / 1.59 ms,
    // 16 -> 1.95 / 1.57, 32 -> 1.77 / 1.79, 64 -> 1.67 / 1.75,
    // 128 -> 1.66 / 1.88, 256 -> 1.67 / 1.90: no size stands out, 32 is kept.
    // The generator and the calculation keep 64 enemies a batch.
    static constexpr int kGatherBatch = 64;
    static constexpr int kInnerBatch = 64;
    static constexpr int kMinCommandsPerJob = 32;
    static constexpr float kPoseHeight = 0.5f;
    // The widest fan of casts an enemy steers by.
    static constexpr int kMaxCastsPerEnemy = 64;

    // Spatial queries over the registered enemies, answered from the poses of
    // the last iteration (horizontal components only), in slot order. Views
    // alias one shared buffer and stay valid until the next query.
    class LocatorService {
      public:
        explicit LocatorService(const EnemyMovementSystem& system);

        // Shared by every query: MAIN_BUFFER_SIZE entries.
        static inline std::vector<EnemyMovementController*> locatorBuffer;

        // The closest enemy strictly within range (any distance for a
        // negative range); ties keep the earlier slot; nullptr for none.
        EnemyMovementController* LocateClosestEnemy(engine::Vector3 position, float range) const;
        // Every enemy strictly within range, in slot order or, with sort,
        // nearest first by straight-line distance to the position.
        std::span<EnemyMovementController* const> LocateClosestEnemiesInRange(engine::Vector3 position,
                                                                              float range, bool sort) const;
        std::span<EnemyMovementController* const> GetAllEnemies() const;

      private:
        const EnemyMovementSystem* system_;
    };

    // Authored.
    float castDistance = 3;
    int castsPerEnemy = 5;
    float angleSpan = 90;
    float castRadius = 0.4f;
    float castOrientationBlend = 0.5f;
    int obstacleMask = 0;
    bool drawDebugRays = false;

    std::vector<engine::Vector3> raycastLocalDirections;
    std::unique_ptr<LocatorService> locatorService;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Rebuilds the fan from castsPerEnemy (raised to 2 when below, lowered to
    // kMaxCastsPerEnemy when above) and angleSpan.
    void CalculateLocalRaycastDirections();

    // Read access for tests and tools.
    const engine::NativeArray<CalculationResult>& resultsA() const { return resultsA_; }
    const engine::NativeArray<CalculationResult>& resultsB() const { return resultsB_; }
    const engine::NativeArray<EnemyPose>& poses() const {
        CompletePoses();
        return poses_;
    }
    // Each slot's body transform (poses' positions) and mesh (rotations).
    const engine::TransformAccessArray& bodies() const { return bodies_; }
    const engine::TransformAccessArray& meshes() const { return meshes_; }
    int castsLastFrame() const { return castsLastFrame_; }

    // One iteration, as the routine runs it in frame `frame`: BeginIteration
    // applies the registrations, writes the poses, schedules the jobs and
    // delivers the other half (false, with nothing scheduled, when there is
    // no enemy or no player); EndIteration completes the jobs and releases
    // the frame's buffers. Exposed so that a benchmark can time a frame.
    bool BeginIteration(long frame);
    void EndIteration();
    bool HasPendingJobs() const { return pending_.has_value(); }

  protected:
    engine::Routine SystemRoutine() override;
    void RebuildBehaviourArray() override;
    void OnSlotFilled(int slot) override;
    void OnSlotMoved(int from, int to) override;
    void OnSlotCleared(int slot) override;

  private:
    engine::NativeArray<CalculationResult>& BackBuffer(long frame) {
        return frame % 2 == 0 ? resultsB_ : resultsA_;
    }
    engine::NativeArray<CalculationResult>& WriteBuffer(long frame) {
        return frame % 2 == 0 ? resultsA_ : resultsB_;
    }
    // Completes the pending jobs.
    void CompleteFrame();
    // Completes the pose gather, if it is pending (the locator and poses()
    // read what it writes).
    void CompletePoses() const;
    void ReleaseBuffers();
    // Makes the frame buffers hold at least `commands` casts (only ever
    // grown) and exactly `directions` fan directions.
    void ReserveFrame(int commands, int directions);
    engine::JobHandle ScheduleGather(int count);
    void Deliver(engine::NativeArray<CalculationResult>& records, int count);
    void DrawDebugRays();

    engine::NativeArray<CalculationResult> resultsA_, resultsB_;
    engine::NativeArray<EnemyPose> poses_;
    engine::TransformAccessArray bodies_, meshes_;
    engine::NativeArray<engine::Vector3> frameDirections_;
    engine::NativeArray<engine::SpherecastCommand> frameCommands_;
    engine::NativeArray<engine::RaycastHit> frameHits_;
    std::optional<engine::JobHandle> pending_;
    mutable std::optional<engine::JobHandle> gather_;
    engine::NativeArray<CalculationResult>* rebuildBack_ = nullptr;
    int castsLastFrame_ = 0;
};

}  // namespace game

/*
 * Runs the raycast generator, the batched sphere casts and the movement calculation without the
 * movement system, to pin down what an enemy decides from its pose, the player and the obstacles.
 * Run allocates the buffers, chains the three jobs by their handles, completes them and returns
 * one result per pose; it also keeps the commands so that tests can inspect the casts. Each enemy
 * owns a block of fan size plus two commands: sight first, then the direct cast, then the fan in
 * its order. Jobs run synchronously unless a test switches that off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "game/enemies/EnemyMovementCalculationJob.h"
#include "game/enemies/EnemyMovementRaycastGeneratorJob.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsCommands.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using game::EnemyMovementCalculationJob;
using game::EnemyMovementRaycastGeneratorJob;
using Result = EnemyMovementCalculationJob::CalculationResult;
using Pose = EnemyMovementRaycastGeneratorJob::EnemyPose;

namespace {

constexpr int kObstacleLayer = 8;

// Runs the three jobs of one frame over the given poses, as the movement
// system chains them.
class EnemyMovementJobsTest : public testing_support::EngineTest {
  protected:
    // The setting is global, so the destructor puts it back for the tests that follow.
    EnemyMovementJobsTest() { Jobs::SetSynchronous(true); }
    ~EnemyMovementJobsTest() override { Jobs::SetSynchronous(false); }

    GameObject* Wall(Vector3 center, Vector3 size) {
        GameObject* g = GameObject::Create("wall");
        g->SetLayer(kObstacleLayer);
        g->transform().SetPosition(center);
        g->AddComponent<BoxCollider>()->SetSize(size);
        return g;
    }

    // The defaults give a fan of five over 90 degrees, hence seven commands per enemy. Poses are
    // used as given, so callers lift them off the ground with At.
    std::vector<Result> Run(const std::vector<Pose>& poses, Vector3 player, int casts = 5, float span = 90,
                            float castDistance = 3, float blend = 0.5f) {
        const auto fan = EnemyMovementRaycastGeneratorJob::FanDirections(casts, span);
        const int L = static_cast<int>(fan.size());
        const int n = static_cast<int>(poses.size());
        // TempJob buffers have to be disposed by hand, and only after Complete, because the jobs
        // read and write them until then.
        NativeArray<Vector3> dirs(L, Allocator::TempJob);
        dirs.CopyFrom(fan);
        NativeArray<Pose> poseBuf(n, Allocator::TempJob);
        poseBuf.CopyFrom(poses);
        NativeArray<SpherecastCommand> commands(n * (L + 2), Allocator::TempJob);
        // The contents can start undefined because the cast batch writes a hit record for each
        // command before the calculation reads any.
        NativeArray<RaycastHit> hits(n * (L + 2), Allocator::TempJob,
                                     NativeArrayOptions::UninitializedMemory);
        NativeArray<Result> results(n, Allocator::TempJob);

        EnemyMovementRaycastGeneratorJob gen;
        gen.distance = castDistance;
        gen.radius = 0.4f;
        gen.orientationBlend = blend;
        gen.playerPos = player;
        gen.queryParams = QueryParameters{1 << kObstacleLayer, false, QueryTriggerInteraction::Ignore, false};
        gen.localDirections = dirs;
        gen.poses = poseBuf;
        gen.commands = commands;
        JobHandle h = gen.Schedule(n, 64);
        // One hit per command keeps hits and commands on the same index, which the calculation
        // relies on. Passing the handle makes the casts wait until the generator has filled the
        // commands.
        h = SpherecastCommand::ScheduleBatch(commands, hits, 32, 1, h);
        EnemyMovementCalculationJob calc;
        // This count leaves out one cast of the block: with five fan directions it is 6, while the
        // enemy owns 7 slots.
        calc.commandsPerEnemy = L + 1;
        calc.playerPos = player;
        calc.hits = hits;
        calc.commands = commands;
        calc.results = results;
        h = calc.Schedule(n, 64, h);
        h.Complete();
        // Results and commands are copied out here, since their buffers are gone when Run returns.
        std::vector<Result> out(results.AsSpan().begin(), results.AsSpan().end());
        lastCommands.assign(commands.AsSpan().begin(), commands.AsSpan().end());
        for (auto* b : {&dirs}) b->Dispose();
        poseBuf.Dispose();
        commands.Dispose();
        hits.Dispose();
        results.Dispose();
        return out;
    }

    // Lifts the pose half a unit above the given ground point, so the casts do not start at floor
    // level.
    static Pose At(Vector3 ground, Quaternion facing = Quaternion::identity()) {
        return {ground + Vector3{0, 0.5f, 0}, facing};
    }
    static void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
        EXPECT_NEAR(a.z, b.z, tol);
    }
    static float YawOf(Vector3 d) { return std::atan2(d.x, d.z) * Mathf::Rad2Deg; }

    std::vector<SpherecastCommand> lastCommands;
};

TEST_F(EnemyMovementJobsTest, FanOfFiveOverNinetyDegreesYawsZeroThenAlternatingSides) {
    const auto fan = EnemyMovementRaycastGeneratorJob::FanDirections(5, 90);
    ASSERT_EQ(fan.size(), 5u);
    // Five directions leave four gaps, 90 / 4 = 22.5 degrees each. The order matters: the
    // calculation takes the first free one, so small turns come before large ones.
    const float expected[] = {0, -22.5f, 22.5f, -45, 45};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(YawOf(fan[static_cast<std::size_t>(k)]), expected[k], 1e-3f) << k;
        EXPECT_NEAR(fan[static_cast<std::size_t>(k)].magnitude(), 1, 1e-5f);
    }
    // A single direction leaves no gap to divide the span by, so the list is empty instead of
    // holding NaN.
    EXPECT_TRUE(EnemyMovementRaycastGeneratorJob::FanDirections(1, 90).empty());
}

TEST_F(EnemyMovementJobsTest, InOpenGroundTheEnemySeesThePlayerAndSteersStraightAtIt) {
    const auto r = Run({At({10, 0, 0})}, {0, 0, 0});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].hasSightToPlayer);
    EXPECT_NEAR(r[0].playerDistance, 10, 1e-4f);
    ExpectNear(r[0].direction, {-1, 0, 0});
    // Layout: sight cast over 0.9 d, direct cast capped at the cast distance.
    EXPECT_NEAR(lastCommands[0].distance, 0.9f * 10.001f, 1e-3f);
    EXPECT_NEAR(lastCommands[1].distance, 3, 1e-6f);
    EXPECT_EQ(lastCommands.size(), 7u);
}

TEST_F(EnemyMovementJobsTest, SightIsBlockedByAnObstacleAndClearWithoutIt) {
    EXPECT_TRUE(Run({At({0, 0, 10})}, {0, 0, 0})[0].hasSightToPlayer);
    // The wall is the one thing that changes between the two runs, so it alone must account for
    // the lost sight.
    Wall({0, 1, 5}, {4, 2, 0.5f});
    EXPECT_FALSE(Run({At({0, 0, 10})}, {0, 0, 0})[0].hasSightToPlayer);
}

TEST_F(EnemyMovementJobsTest, AnEnemyNeverSeesThePlayerThroughAWall) {
    struct Case {
        const char* name;
        Vector3 enemy;
        Quaternion facing;
        Vector3 wallCenter, wallSize;
        bool sees;
    };
    // Turned away from the player. Sight must not depend on the heading, only on what stands
    // between the two.
    const Quaternion away = Quaternion::Euler(0, 180, 0);
    const std::vector<Case> cases = {
        {"wall halfway", {0, 0, 10}, Quaternion::identity(), {0, 1, 5}, {4, 2, 0.5f}, false},
        {"wall halfway, enemy facing away", {0, 0, 10}, away, {0, 1, 5}, {4, 2, 0.5f}, false},
        {"thin wall near the enemy", {0, 0, 10}, Quaternion::identity(), {0, 1, 8.5f}, {4, 2, 0.05f}, false},
        {"wall across a diagonal", {8, 0, 8}, Quaternion::identity(), {4, 1, 4}, {6, 2, 0.3f}, false},
        {"wall along x", {-12, 0, 0}, Quaternion::identity(), {-6, 1, 0}, {0.5f, 2, 4}, false},
        {"wall beside the line", {0, 0, 10}, Quaternion::identity(), {5, 1, 5}, {4, 2, 0.5f}, true},
        {"wall behind the enemy", {0, 0, 10}, Quaternion::identity(), {0, 1, 13}, {4, 2, 0.5f}, true},
        {"wall behind the player", {0, 0, 10}, Quaternion::identity(), {0, 1, -3}, {4, 2, 0.5f}, true},
        {"wall above the line", {0, 0, 10}, Quaternion::identity(), {0, 4, 5}, {4, 2, 0.5f}, true},
    };
    for (const Case& c : cases) {
        GameObject* wall = Wall(c.wallCenter, c.wallSize);
        EXPECT_EQ(Run({At(c.enemy, c.facing)}, {0, 0, 0})[0].hasSightToPlayer, c.sees) << c.name;
        // Destroy takes effect during the step, so the wall has to be stepped away before the
        // open-ground run. That run proves the wall, and not the pose, decided the case.
        Destroy(wall);
        Step();
        ASSERT_TRUE(Run({At(c.enemy, c.facing)}, {0, 0, 0})[0].hasSightToPlayer) << c.name << ": open ground";
    }
}

TEST_F(EnemyMovementJobsTest, AWallAheadTurnsTheEnemyToTheFirstFreeFanDirection) {
    // Enemy at z = 10 facing the player at the origin (-z); a wall 1.5 in front
    // that reaches to x = +3 but only to x = -0.5: the direct cast and the
    // straight fan cast hit, the fan tries -22.5 (toward +x... after the turn)
    // first, then +22.5.
    const Quaternion facing = Quaternion::LookRotation({0, 0, -1});
    // The wall spans x from -0.5 to 3 and its near face is at z = 8.75, 1.25 in front of the
    // enemy.
    Wall({1.25f, 1, 8.5f}, {3.5f, 2, 0.5f});
    const auto r = Run({At({0, 0, 10}, facing)}, {0, 0, 0});
    EXPECT_FALSE(r[0].hasSightToPlayer);
    // Look toward the player equals the facing, so the fan is turned by it:
    // yaw 180 for the straight cast; -22.5 relative means 157.5, +22.5 -> -157.5.
    const float yaw = YawOf(r[0].direction);
    // Folds the difference into -180 to 180, so a yaw of -157.5 gives -337.5 and then 22.5, not a
    // value a full turn off.
    const float rel = std::remainder(yaw - 180.0f, 360.0f);
    // Toward -x (the open side): a fan direction, at +-22.5 or +-45.
    EXPECT_LT(r[0].direction.x, 0);
    const bool isFan = std::fabs(std::fabs(rel) - 22.5f) < 1e-2f || std::fabs(std::fabs(rel) - 45) < 1e-2f;
    EXPECT_TRUE(isFan) << rel;
    EXPECT_NEAR(r[0].direction.magnitude(), 1, 1e-4f);
    // The first free one in fan order: check the earlier ones are all blocked.
    int chosen = -1;
    // Index 0 is the sight cast and is skipped; 1 is the direct cast, 2 the straight fan cast, 3
    // and 4 the 22.5 degree turns, 5 and 6 the 45 degree ones. Directions can be compared as they
    // are because an enemy on the ground gets no gravity added.
    for (int k = 1; k <= 6; ++k) {
        if (Vector3::Distance(lastCommands[static_cast<std::size_t>(k)].direction, r[0].direction) < 1e-5f) {
            chosen = k;
            break;
        }
    }
    ASSERT_GT(chosen, 2);  // neither the direct cast nor the straight fan cast
    // Repeats each earlier cast on its own, with the same origin, radius and length, to show that
    // a free direction was not passed over.
    for (int k = 1; k < chosen; ++k) {
        RaycastHit hit;
        const auto& c = lastCommands[static_cast<std::size_t>(k)];
        EXPECT_TRUE(Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.distance, 1 << kObstacleLayer,
                                        QueryTriggerInteraction::Ignore))
            << k;
    }
}

// The inner wall faces are 1 unit from the enemy on all four sides, and a span of 180 sends the
// fan out at 0, 45 and 90 degrees to both sides, so no cast is free.
TEST_F(EnemyMovementJobsTest, AnEnemyBoxedInOnAllSidesBacksAwayFromThePlayer) {
    Wall({0, 1, 11.2f}, {4, 2, 0.4f});
    Wall({0, 1, 8.8f}, {4, 2, 0.4f});
    Wall({1.2f, 1, 10}, {0.4f, 2, 4});
    Wall({-1.2f, 1, 10}, {0.4f, 2, 4});
    const auto r = Run({At({0, 0, 10})}, {0, 0, 0}, 5, 180);
    // Straight away from the player, although a wall stands there too: this is the fallback, not a
    // direction found free.
    ExpectNear(r[0].direction, {0, 0, 1});
}

TEST_F(EnemyMovementJobsTest, GravityIsAddedOnlyMoreThanATenthAboveTheGround) {
    struct Case {
        float height;
        float expectedY;
    } cases[] = {{0.0f, 0.0f}, {0.1f, 0.0f}, {0.2f, -9.81f}};
    // At adds its half unit, so the poses sit at y = 0.5, 0.6 and 0.7. A height of exactly 0.1
    // still counts as standing; 0.2 gets the full -9.81 while the horizontal part stays at length
    // 1.
    for (const Case& c : cases) {
        const auto r = Run({At({10, c.height, 0})}, {0, 0, 0});
        EXPECT_NEAR(r[0].direction.y, c.expectedY, 1e-4f) << c.height;
        EXPECT_NEAR(r[0].direction.x, -1, 1e-3f);
    }
}

TEST_F(EnemyMovementJobsTest, AnEnemyOnThePlayersSpotGetsAnEmptyRecordWithoutNaN) {
    // The enemy floats 5 above the player, so the horizontal distance is 0. The direction stays
    // zero in y as well: an empty record carries no gravity.
    const auto r = Run({At({3, 5, 4})}, {3, 0, 4});
    EXPECT_EQ(r[0].playerDistance, 0);
    EXPECT_EQ(r[0].direction, Vector3::zero());
    // The casts are still issued for this enemy, so their directions and lengths must be finite
    // too.
    for (const auto& c : lastCommands) {
        EXPECT_FALSE(std::isnan(c.direction.x) || std::isnan(c.direction.z) || std::isnan(c.distance));
    }
}

// The fan faces between the enemy's heading and the player as the general
// formula has it: LookRotation toward the player, then a spherical blend.
TEST_F(EnemyMovementJobsTest, TheFanTurnsBetweenTheHeadingAndThePlayerAsTheGeneralFormulaDoes) {
    struct Case {
        const char* name;
        Vector3 player;  // the enemy stands at the origin
        float headingYaw;
        float blend;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 5}, 30, 0.5f},
        {"behind", {0, 0, -5}, 0, 0.5f},
        {"left", {-4, 0, 1}, 170, 0.5f},
        {"right", {6, 2, -3}, -90, 0.5f},
        {"quarter blend", {3, 0, 4}, 60, 0.25f},
        {"heading only", {-2, 0, -7}, 10, 0},
        {"player only", {1, 0, -1}, 200, 1},
        {"on the player's spot", {0, 0, 0}, 45, 0.5f},
        {"almost on the spot", {1e-6f, 0, 0}, 45, 0.5f},
    };
    const std::vector<Vector3> fan = EnemyMovementRaycastGeneratorJob::FanDirections(5, 90);
    for (const Case& c : cases) {
        const Pose pose{{0, 0, 0}, Quaternion::Euler(0, c.headingYaw, 0)};
        // Two extra slots hold the sight and direct casts ahead of the fan, which is why the
        // comparison below starts at index 2.
        std::vector<SpherecastCommand> out(fan.size() + 2);
        EnemyMovementRaycastGeneratorJob::Generate(pose, fan.data(), static_cast<int>(fan.size()), c.player,
                                                   10, 0.5f, c.blend, QueryParameters{}, out.data());
        const float dx = c.player.x, dz = c.player.z;
        // With the player on the same spot the offset becomes 0 / 0.001 = 0 instead of 0 / 0.
        // Height is dropped, so the player's y of 2 in one case must make no difference.
        const float d = std::sqrt(dx * dx + dz * dz) + 0.001f;
        const Quaternion toPlayer = Quaternion::LookRotation({dx / d, 0, dz / d}, Vector3::up());
        // A blend of 0 keeps the heading, 1 looks fully at the player, and 0.25 goes a quarter of
        // the way.
        const Quaternion q = Quaternion::SlerpUnclamped(pose.rotation, toPlayer, c.blend);
        for (std::size_t k = 0; k < fan.size(); ++k) {
            const Vector3 want = q * fan[k];
            EXPECT_NEAR(out[2 + k].direction.x, want.x, 1e-5f) << c.name << " direction " << k;
            EXPECT_NEAR(out[2 + k].direction.y, want.y, 1e-5f) << c.name << " direction " << k;
            EXPECT_NEAR(out[2 + k].direction.z, want.z, 1e-5f) << c.name << " direction " << k;
        }
    }
}

TEST_F(EnemyMovementJobsTest, ShortBuffersAreRefusedBeforeAnythingRuns) {
    NativeArray<Vector3> dirs(3, Allocator::TempJob);
    NativeArray<Pose> poses(2, Allocator::TempJob);
    // Three directions plus sight and direct make 5 per enemy, 10 for two, so 9 is one short. The
    // calculation reaches the same 10 from its 4 plus one.
    NativeArray<SpherecastCommand> commands(9, Allocator::TempJob);  // 2 x 5 needed
    NativeArray<RaycastHit> hits(9, Allocator::TempJob);
    NativeArray<Result> results(2, Allocator::TempJob);
    EnemyMovementRaycastGeneratorJob gen;
    gen.localDirections = dirs;
    gen.poses = poses;
    gen.commands = commands;
    EXPECT_THROW(gen.Schedule(2, 64), std::invalid_argument);
    EnemyMovementCalculationJob calc;
    calc.commandsPerEnemy = 4;
    calc.hits = hits;
    calc.commands = commands;
    calc.results = results;
    // The throw comes from Schedule itself, so no job holds the buffers and they can be disposed
    // without a Complete.
    EXPECT_THROW(calc.Schedule(2, 64), std::invalid_argument);
    for (auto* b : {&hits}) b->Dispose();
    dirs.Dispose();
    poses.Dispose();
    commands.Dispose();
    results.Dispose();
}

TEST_F(EnemyMovementJobsTest, SynchronousAndParallelRunsGiveIdenticalResults) {
    // The fixed seed repeats the same scene from run to run, so a failing index can be looked at
    // again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-40, 40);
    for (int w = 0; w < 60; ++w) Wall({pos(rng), 1, pos(rng)}, {3, 2, 0.6f});
    std::vector<Pose> poses;
    // Scaling the position range of -40 to 40 by 4.5 gives headings from -180 to 180 degrees.
    for (int i = 0; i < 3000; ++i)
        poses.push_back(At({pos(rng), 0, pos(rng)}, Quaternion::Euler(0, pos(rng) * 4.5f, 0)));
    const auto sync = Run(poses, {1, 0, 2});
    // The first run used the synchronous mode set by the fixture. In batches of 64, 3000 poses
    // give about 47 pieces of work to spread over threads.
    Jobs::SetSynchronous(false);
    const auto parallel = Run(poses, {1, 0, 2});
    ASSERT_EQ(sync.size(), parallel.size());
    int blocked = 0;
    for (std::size_t i = 0; i < sync.size(); ++i) {
        // Compared exactly, without tolerance: each result depends on its own enemy's commands and
        // hits, so the split into batches must not change a single bit.
        EXPECT_EQ(sync[i].hasSightToPlayer, parallel[i].hasSightToPlayer) << i;
        EXPECT_EQ(sync[i].playerDistance, parallel[i].playerDistance) << i;
        EXPECT_EQ(sync[i].direction, parallel[i].direction) << i;
        blocked += sync[i].hasSightToPlayer ? 0 : 1;
    }
    EXPECT_GT(blocked, 0);  // the scene does exercise the obstacles
}

}  // namespace

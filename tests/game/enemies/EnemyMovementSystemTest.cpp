/*
 * Drives the movement system as a whole: registering and removing controllers, computing results
 * in one frame and delivering them in the next, limiting the fan size, and answering distance
 * queries. Enemies come from pools, and a slot index links each controller to its result, its
 * transforms and its place in the locator. Two result buffers swap roles by frame parity, so one
 * is read while the other is written. Spawns, returns and destroys settle during a step, which is
 * why the tests step before they look at indices or lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/enemies/EnemyTestScene.h"

using namespace engine;
using namespace enemy_test;
using Result = game::EnemyMovementCalculationJob::CalculationResult;

namespace {

class EnemyMovementSystemTest : public EnemyTest {
  protected:
    EnemyMovementSystemTest() {
        MakePlayer({0, 0, 0});
        MakeSystem();
    }
};

// Records every result its controller receives, with the frame.
struct Received {
    long frame;
    Result result;
};

TEST_F(EnemyMovementSystemTest, AResultComputedOnFrameNIsDeliveredOnFrameNPlusOne) {
    auto recipe = MakePool({.attackState = false});
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 10});
    Steps(3);  // registered, a first result delivered
    ASSERT_GE(e->movement->GetSystemIndex(), 0);
    e->movement->SetMovementState(false);  // hold it still (kinematic)

    // Frame n: the enemy stands 7 from the player.
    e->transform().SetPosition({0, 0, 7});
    Step();
    const long n = frame();
    const int slot = e->movement->GetSystemIndex();
    // Even frames write buffer A and odd frames write B. The next frame reads the one just written
    // and fills the other.
    const auto& written = n % 2 == 0 ? system->resultsA() : system->resultsB();
    EXPECT_NEAR(written[slot].playerDistance, 7, 1e-3f);                          // computed this frame
    EXPECT_NEAR(e->movement->lastMovementCalculation.playerDistance, 10, 1e-3f);  // not yet delivered

    // Frame n + 1: moved again; the enemy receives the frame-n result.
    e->transform().SetPosition({0, 0, 4});
    Step();
    EXPECT_NEAR(e->movement->lastMovementCalculation.playerDistance, 7, 1e-3f);
    // The same buffer as before, chosen by the parity of n and not of the current frame. A cleared
    // record keeps an old result from being delivered again.
    const auto& read = n % 2 == 0 ? system->resultsA() : system->resultsB();
    EXPECT_EQ(read[slot].playerDistance, 0);  // delivered records are cleared
    // The distance of 4 set for frame n + 1 arrives only now, on frame n + 2.
    Step();
    EXPECT_NEAR(e->movement->lastMovementCalculation.playerDistance, 4, 1e-3f);
}

// The transform lists the pose gather reads follow the slots: after every
// frame each slot holds its controller's body and mesh, a slot emptied by a
// destroy reads empty, and the slots past the end are empty.
struct SlotScript {
    const char* name;
    // +k takes enemy k from the pool, -k returns it, xk destroys it, S steps.
    const char* steps;
};

class TransformListTest : public EnemyMovementSystemTest, public ::testing::WithParamInterface<SlotScript> {};

TEST_P(TransformListTest, FollowsSlotFillsMovesAndClears) {
    auto recipe = MakePool({.attackState = false}, 4);
    Settle();
    std::vector<game::EnemyPoolable*> enemies(4, nullptr);
    std::istringstream in(GetParam().steps);
    std::string op;
    int frames = 0;
    // Operations between two S tokens happen within the same frame, so a script can return and
    // take out an enemy before the system has seen either.
    while (in >> op) {
        if (op == "S") {
            Step();
            ++frames;
            const int count = system->count();
            // Goes four slots past the end, one for each enemy in the pool, so entries left behind
            // by a shrinking list are caught.
            for (int i = 0; i < count + 4; ++i) {
                // A slot inside the count can still be empty after a destroy, and then both
                // transform lists must read null as well.
                const game::EnemyMovementController* c = i < count ? system->At(i) : nullptr;
                EXPECT_EQ(system->bodies().Get(i), c ? &c->transform() : nullptr)
                    << "slot " << i << ", frame " << frames;
                EXPECT_EQ(system->meshes().Get(i), c ? c->meshHolder.get() : nullptr)
                    << "slot " << i << ", frame " << frames;
            }
            continue;
        }
        // A single digit names the enemy, and the vector has room for 0 to 3.
        const auto k = static_cast<std::size_t>(op[1] - '0');
        if (op[0] == '+') enemies[k] = Spawn(*recipe, {static_cast<float>(k) * 3, 0, 10});
        if (op[0] == '-') enemies[k]->Dispose();
        if (op[0] == 'x') engine::Destroy(enemies[k]->gameObject());
    }
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TransformListTest,
                         ::testing::Values(SlotScript{"Register", "+0 +1 +2 S S"},
                                           SlotScript{"UnregisterInTheMiddle", "+0 +1 +2 S -1 S S"},
                                           SlotScript{"ReRegister", "+0 +1 S -0 S +0 S S"},
                                           SlotScript{"ReturnAndTakeOutInOneFrame", "+0 +1 S -0 +0 S"},
                                           SlotScript{"DestroyMidFrame", "+0 +1 +2 S x1 S S +3 S"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyMovementSystemTest, ARemovedAndReAddedControllerEndsRegisteredOnceAtAValidIndex) {
    auto recipe = MakePool({.attackState = false}, 6);
    Settle();
    auto* a = Spawn(*recipe, {0, 0, 10});
    auto* b = Spawn(*recipe, {3, 0, 10});
    Step();
    ASSERT_GE(a->movement->GetSystemIndex(), 0);
    // Returned to its pool and taken out again within one frame.
    a->Dispose();
    // Called on the object directly, because spawning from the pool could hand out another enemy
    // than the one just returned.
    a->HandlePoolLeave();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    Step();
    const int ia = a->movement->GetSystemIndex();
    const int ib = b->movement->GetSystemIndex();
    ASSERT_GE(ia, 0);
    ASSERT_GE(ib, 0);
    EXPECT_NE(ia, ib);
    const auto all = system->locatorService->GetAllEnemies();
    ASSERT_EQ(all.size(), 2u);
    // The locator lists enemies in slot order, so a controller registered twice or under an
    // outdated index would show up here.
    EXPECT_EQ(all[static_cast<std::size_t>(ia)], a->movement.get());
    EXPECT_EQ(all[static_cast<std::size_t>(ib)], b->movement.get());
}

TEST_F(EnemyMovementSystemTest, RemovingAnUnregisteredControllerReportsAndChangesNothing) {
    auto recipe = MakePool({.attackState = false});
    Settle();
    auto* a = Spawn(*recipe, {0, 0, 10});
    Step();
    a->Dispose();
    Step();
    // The log is emptied so that the count covers only the removal below. The enemy already left
    // its slot in the step before, so its index is -1.
    log->Clear();
    system->RemoveBehaviour(a->movement.get());
    Step();
    EXPECT_EQ(log->Count(LogType::Error, "Index is -1, can't remove enemy!"), 1);
    EXPECT_EQ(system->locatorService->GetAllEnemies().size(), 0u);
}

TEST_F(EnemyMovementSystemTest, FewerThanTwoCastsAreRaisedToTwoWithAWarning) {
    // A fan of one yields no directions at all, so the system raises the authored count itself and
    // not just a local copy.
    system->castsPerEnemy = 1;
    system->CalculateLocalRaycastDirections();
    EXPECT_EQ(system->castsPerEnemy, 2);
    EXPECT_EQ(system->raycastLocalDirections.size(), 2u);
    EXPECT_EQ(log->Count(LogType::Warning, "castsPerEnemy 1 is below 2"), 1);
    for (const Vector3& d : system->raycastLocalDirections) EXPECT_FALSE(std::isnan(d.x));
}

TEST_F(EnemyMovementSystemTest, MoreCastsThanTheLimitAreLoweredToItWithAWarning) {
    struct Case {
        int casts, expected;
    };
    // 64 is the largest count accepted without a warning, and 65 the first one lowered. With two
    // billion, the limit has to apply before the list is sized, or the allocation alone would fail
    // or exhaust memory.
    for (const Case c : {Case{64, 64}, Case{65, 64}, Case{1000, 64}, Case{2'000'000'000, 64}}) {
        SCOPED_TRACE(c.casts);
        log->Clear();
        system->castsPerEnemy = c.casts;
        system->CalculateLocalRaycastDirections();
        EXPECT_EQ(system->castsPerEnemy, c.expected);
        EXPECT_EQ(system->raycastLocalDirections.size(), static_cast<std::size_t>(c.expected));
        EXPECT_EQ(log->Count(LogType::Warning, "is above 64; using 64"), c.casts > 64 ? 1 : 0);
    }
    // The cases and the message text above spell out 64, so a changed limit stops the build here
    // instead of failing the cases one by one.
    static_assert(game::EnemyMovementSystem::kMaxCastsPerEnemy == 64);
}

TEST_F(EnemyMovementSystemTest, TheCommandLayoutFollowsTheCopiedFanNotTheAuthoredCount) {
    auto recipe = MakePool({.attackState = false});
    Settle();
    Spawn(*recipe, {0, 0, 10});
    Spawn(*recipe, {5, 0, 10});
    system->castsPerEnemy = 9;  // authored value changed, fan not rebuilt
    Steps(3);
    // Two enemies with five fan directions plus sight and direct make 14 casts. Using the authored
    // 9 would give 22 and run past the directions that were copied.
    EXPECT_EQ(system->castsLastFrame(), 2 * (5 + 2));
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

TEST_F(EnemyMovementSystemTest, DisablingTheSystemMidFrameCompletesItsJobsAndFreesTheFrameBuffers) {
    auto recipe = MakePool({.attackState = false});
    Settle();
    for (int i = 0; i < 3; ++i) Spawn(*recipe, {static_cast<float>(i), 0, 10});
    // With parallel jobs, work can really be in flight when the system is switched off, which the
    // synchronous mode would hide.
    Jobs::SetSynchronous(false);
    NativeSafety::Force(true);
    Steps(2);
    // A behaviour that deactivates the system after the system scheduled its
    // jobs in this frame and before the frame's end.
    struct Stopper : MonoBehaviour {
        Ref<GameObject> target;
        void LateUpdate() override {
            if (target) target->SetActive(false);
        }
    };
    auto* stopper = GameObject::Create("Stopper")->AddComponent<Stopper>();
    stopper->target = system->gameObject();
    Step();
    // Deactivation has to complete the jobs before their buffers are freed; a buffer released
    // under a running job would surface in the log checks below.
    EXPECT_FALSE(system->HasPendingJobs());
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
    Destroy(system->gameObject());
    Step();
    // Lifts the forced setting again, since it is not tied to this test's objects.
    NativeSafety::Force(std::nullopt);
}

TEST_F(EnemyMovementSystemTest, WithoutAPlayerThePassOnlyRegisters) {
    Destroy(player);
    // The destroy takes effect in this step, so the enemy spawned later never meets the player.
    Step();
    auto recipe = MakePool({.attackState = false});
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 10});
    Steps(3);
    EXPECT_GE(e->movement->GetSystemIndex(), 0);
    // Without a target nothing is cast, yet the slot is assigned, so the enemy is already known to
    // the system.
    EXPECT_EQ(system->castsLastFrame(), 0);
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

TEST_F(EnemyMovementSystemTest, LocatorFindsEnemiesByHorizontalDistance) {
    auto recipe = MakePool({.attackState = false}, 6);
    Settle();
    // Stopped so that they stay at distances 6, 3 and 4 while the steps register them.
    for (auto* e : {Spawn(*recipe, {0, 0, 6}), Spawn(*recipe, {0, 0, 3}), Spawn(*recipe, {4, 0, 0})})
        e->movement->SetMovementState(false);
    Steps(2);
    const auto& loc = *system->locatorService;
    auto* nearest = loc.LocateClosestEnemy({0, 50, 0}, 5);  // height does not count
    ASSERT_NE(nearest, nullptr);
    EXPECT_NEAR(nearest->transform().position().z, 3, 1e-3f);
    EXPECT_EQ(loc.LocateClosestEnemy({0, 0, 0}, 2.9f), nullptr);
    EXPECT_NE(loc.LocateClosestEnemy({100, 0, 0}, -1), nullptr);  // negative range: any distance
    // A range of zero finds nothing, unlike the negative range above, which lifts the limit.
    EXPECT_TRUE(loc.LocateClosestEnemiesInRange({0, 0, 0}, 0, true).empty());
    const auto sorted = loc.LocateClosestEnemiesInRange({0, 0, 0}, 10, true);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_NEAR(sorted[0]->transform().position().z, 3, 1e-3f);
    EXPECT_NEAR(sorted[1]->transform().position().x, 4, 1e-3f);
    EXPECT_NEAR(sorted[2]->transform().position().z, 6, 1e-3f);
    EXPECT_EQ(loc.LocateClosestEnemiesInRange({0, 0, 0}, 4, false).size(), 1u);  // 4 is not below 4
}

TEST_F(EnemyMovementSystemTest, EnemiesSteerAroundAWallTowardThePlayer) {
    // The wall covers x from -1.5 to 1.5 across the straight line from the enemy to the player.
    Wall({0, 1, 5}, {3, 2, 0.5f});
    auto recipe = MakePool({.attackState = false});
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 9}, 20, 4);
    Steps(30);
    const auto& calc = e->movement->lastMovementCalculation;
    EXPECT_FALSE(calc.hasSightToPlayer);
    EXPECT_GT(std::fabs(calc.direction.x), 0.3f);  // turned aside, not into the wall
    // With the first 30 this makes 270 steps, 4.5 seconds. At speed 4 that is up to 18 units,
    // enough for the 9 units of the straight line and the detour.
    Steps(240);
    const Vector3 p = e->transform().position();
    EXPECT_LT(Vector3::Distance(p, player->transform().position()), 1.5f);  // got round it
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.z));
}

}  // namespace

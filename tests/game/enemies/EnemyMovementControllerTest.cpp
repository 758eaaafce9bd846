/*
 * Checks how a single enemy's movement controller faces, moves, stops and resets. Each test spawns
 * an enemy from a shared pool recipe without an attack state, calls the controller directly, and
 * reads its velocity and orientation targets or its body. Targets change within the call, so many
 * checks need no step, but a controller must have been through one step before it reacts to the
 * player's death. Returning an enemy to the pool clears its record and its stop requests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/enemies/EnemyTestScene.h"

using namespace engine;
using namespace enemy_test;

namespace {

class EnemyMovementControllerTest : public EnemyTest {
  protected:
    EnemyMovementControllerTest() {
        MakePlayer({0, 0, 0});
        MakeSystem();
        recipe = MakePool({.attackState = false});
        Settle();
    }
    // Heading around the vertical axis in degrees: 0 looks along +z and 90 along +x.
    static float Yaw(Quaternion q) {
        const Vector3 f = q * Vector3::forward();
        return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    }
    std::shared_ptr<ovrel::PoolRecipe> recipe;
};

TEST_F(EnemyMovementControllerTest, AFreshSpawnFacesThePlayerWithItsHorizontalDistanceAndNoSight) {
    // Height is left out of the distance: sqrt(6 * 6 + 8 * 8) = 10, and the facing is (-6, 0, -8)
    // / 10.
    auto* e = Spawn(*recipe, {6, 3, 8});
    const auto& calc = e->movement->lastMovementCalculation;
    EXPECT_FALSE(calc.hasSightToPlayer);
    EXPECT_NEAR(calc.playerDistance, 10, 1e-4f);
    EXPECT_EQ(calc.direction, Vector3::zero());
    const Vector3 f = e->movement->meshHolder->rotation() * Vector3::forward();
    EXPECT_NEAR(f.x, -0.6f, 1e-4f);
    EXPECT_NEAR(f.y, 0, 1e-4f);
    EXPECT_NEAR(f.z, -0.8f, 1e-4f);
}

TEST_F(EnemyMovementControllerTest, ASpawnOnThePlayersSpotKeepsTheMeshFacing) {
    auto* e = Spawn(*recipe, {0, 0, 10});
    Steps(2);
    e->Dispose();
    e->movement->meshHolder->SetRotation(Quaternion::Euler(0, 30, 0));
    // The horizontal offset is zero here, so there is no direction to look in, and normalising it
    // carelessly would spread NaN into rotation and position.
    auto* again = Spawn(*recipe, {0, 2, 0});  // straight above the player
    ASSERT_NE(again, nullptr);
    const Quaternion q = again->movement->meshHolder->rotation();
    EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w));
    EXPECT_EQ(again->movement->lastMovementCalculation.playerDistance, 0);
    Steps(5);
    const Vector3 p = again->transform().position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
}

TEST_F(EnemyMovementControllerTest, OverlappingStopRequestsHoldTheBodyUntilBothAreReleased) {
    auto* m = Spawn(*recipe, {0, 0, 10})->movement.get();
    // Stop requests are counted, not stored as a flag, so two systems can hold the same enemy and
    // the first to let go does not free it.
    m->SetMovementState(false);
    m->SetMovementState(false);
    EXPECT_TRUE(m->rb->isKinematic());
    m->SetMovementState(true);
    EXPECT_TRUE(m->rb->isKinematic());
    m->SetMovementState(true);
    EXPECT_FALSE(m->rb->isKinematic());
    m->SetMovementState(true);  // one release too many changes nothing
    EXPECT_EQ(m->movementStoppers, 0);
    EXPECT_FALSE(m->rb->isKinematic());
}

TEST_F(EnemyMovementControllerTest, AFrozenEnemyIgnoresMoveButStillTurns) {
    auto* m = Spawn(*recipe, {0, 0, 10})->movement.get();
    // Such a high smoothing value brings the mesh within a degree of its target in a single call.
    m->orientation.smoothing = 1000;
    m->SetMovementState(false);
    m->MoveEnemy({1, 0, 0});
    EXPECT_EQ(m->velocity.targetValue, Vector3::zero());
    m->RotateEnemy({1, 0, 0});
    EXPECT_NEAR(Yaw(m->meshHolder->rotation()), 90, 1);
}

TEST_F(EnemyMovementControllerTest, MovingWithAZeroDirectionKeepsTheFacingAndBrakes) {
    auto* m = Spawn(*recipe, {0, 0, 10})->movement.get();
    Step();
    m->MoveEnemy({0, 0, -1});
    // The target is compared, not the current rotation, since the mesh may still be turning toward
    // it.
    const Quaternion before = m->orientation.targetValue;
    m->MoveEnemy(Vector3::zero());
    EXPECT_EQ(m->orientation.targetValue, before);
    EXPECT_EQ(m->velocity.targetValue, Vector3::zero());
}

TEST_F(EnemyMovementControllerTest, AfterThePlayersDeathEnemiesSlowToAStopButKeepTurning) {
    auto* m = Spawn(*recipe, {0, 0, 10}, 20, 4)->movement.get();
    Step();  // started: it knows the player
    m->MoveEnemy({0, 0, -1});
    // The enemy was spawned with speed 4, and the target velocity is direction times speed.
    EXPECT_NEAR(m->velocity.targetValue.z, -4, 1e-4f);
    unit->TakeDamage(1000);
    ASSERT_FALSE(unit->IsAlive());
    m->orientation.smoothing = 1000;
    m->MoveEnemy({1, 0, 0});
    EXPECT_EQ(m->velocity.targetValue, Vector3::zero());
    EXPECT_NEAR(Yaw(m->meshHolder->rotation()), 90, 1);
}

TEST_F(EnemyMovementControllerTest, ASpeedChangeReportsTheEffectiveSpeed) {
    auto* m = Spawn(*recipe, {0, 0, 10}, 20, 4)->movement.get();
    std::vector<float> seen;
    m->MoveSpeedUpdatedEvent.Add([&](float s) { seen.push_back(s); });
    m->SetSpeedMultiplier(0.5f);
    m->SetSpeed(6);
    // The event carries speed times multiplier: 4 * 0.5 = 2, then 6 * 0.5 = 3, so the multiplier
    // outlives a change of the base speed.
    EXPECT_EQ(seen, (std::vector<float>{2, 3}));
    int stopped = 0;
    m->MovementStoppedEvent.Add([&] { ++stopped; });
    m->StopEnemy();
    EXPECT_EQ(stopped, 1);
    // StopEnemy clears the current velocity itself, so the enemy halts at once without smoothing
    // down.
    EXPECT_EQ(m->velocity.currentValue, Vector3::zero());
}

TEST_F(EnemyMovementControllerTest, AResultArrivingAfterThePoolReturnIsDroppedWithAWarning) {
    auto* e = Spawn(*recipe, {0, 0, 10});
    e->movement->SetMovementState(false);
    e->Dispose();
    EXPECT_EQ(e->movement->lastMovementCalculation.playerDistance, 0);
    EXPECT_EQ(e->movement->movementStoppers, 0);
    EXPECT_FALSE(e->movement->rb->isKinematic());
    // Results come a frame after they were computed, so one can reach an enemy already returned.
    // Storing it would undo the reset checked above.
    e->movement->SystemUpdate({true, 5, {1, 0, 0}});
    EXPECT_EQ(log->Count(LogType::Warning, "SystemUpdate called for a disabled enemy."), 1);
    EXPECT_EQ(e->movement->lastMovementCalculation.playerDistance, 0);
}

}  // namespace

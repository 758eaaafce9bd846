/*
 * Steps enemies frame by frame and checks which state their machine is in. Most tests switch the
 * movement system's object off and write the movement result by hand, so that transitions depend
 * on chosen sight and distance values and not on casts in the scene. One Feed followed by one Step
 * is one decision of the machine. The pool is made and settled first, then an enemy is spawned,
 * and only then is the system switched off.
 */
#include <gtest/gtest.h>

#include "tests/game/enemies/EnemyTestScene.h"

using namespace engine;
using namespace enemy_test;

namespace {

// Only the player and the system are shared; each test makes its own pool because the states and
// distances differ.
class EnemyStateMachineTest : public EnemyTest {
  protected:
    EnemyStateMachineTest() {
        MakePlayer({0, 0, 0});
        MakeSystem();
    }
    template <class S>
    static S* State(game::EnemyPoolable* e) {
        return e->gameObject()->GetComponentInChildren<S>(true);
    }
    static game::BaseState* Current(game::EnemyPoolable* e) {
        return e->GetComponent<game::EnemyStateMachine>()->GetCurrentState();
    }
    // Holds the enemy in place and feeds it a movement result directly.
    static void Feed(game::EnemyPoolable* e, bool sight, float distance, Vector3 dir = {0, 0, -1}) {
        // The fed distance need not match the real positions. The movement system must be off, or
        // its own result could replace this one before the machine reads it.
        e->movement->lastMovementCalculation = {sight, distance, dir};
    }
};

TEST_F(EnemyStateMachineTest, AWanderingEnemyLeavesWhenHurtEvenOutOfSight) {
    auto recipe = MakePool({.wander = true});
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 30});
    system->gameObject()->SetActive(false);  // results come from the test
    Step();
    auto* wander = State<game::WanderState>(e);
    wander->maxPlayerDistance = 5;
    EXPECT_EQ(Current(e), wander);
    EXPECT_FLOAT_EQ(e->movement->speedMultiplier, 0.5f);
    Feed(e, false, 30);
    Step();
    EXPECT_EQ(Current(e), wander);
    // This hit falls in the spawn window, where no damage event is raised, so leaving the wander
    // state cannot hang on that event.
    e->unit->TakeDamage(1);
    Feed(e, false, 30);
    Step();
    EXPECT_EQ(Current(e), State<game::ChaseState>(e));  // attack state cannot be entered: no sight
    EXPECT_FLOAT_EQ(e->movement->speedMultiplier, 1);
}

TEST_F(EnemyStateMachineTest, AWanderingEnemyKeepsWanderingWithThePlayerExactlyAtItsSightDistance) {
    auto recipe = MakePool({.wander = true, .attackDistance = 0.5f});
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 30});
    system->gameObject()->SetActive(false);
    Step();
    auto* wander = State<game::WanderState>(e);
    wander->maxPlayerDistance = 5;
    Feed(e, true, 5);
    Step();
    EXPECT_EQ(Current(e), wander);
    Feed(e, true, 4.9f);
    Step();
    EXPECT_EQ(Current(e), State<game::ChaseState>(e));
}

TEST_F(EnemyStateMachineTest, WanderingPicksADirectionAtOnceAndStaysNearTheSpawnPoint) {
    auto recipe = MakePool({.wander = true});
    Settle();
    auto* e = Spawn(*recipe, {20, 0, 20});
    system->gameObject()->SetActive(false);
    auto* wander = State<game::WanderState>(e);
    wander->wanderRadius = 3;
    wander->wanderDuration = 0.5f;
    Step();
    Step();
    EXPECT_NEAR(wander->wanderDir.magnitude(), 1, 1e-3f);
    EXPECT_EQ(wander->spawnPos, (Vector3{20, 0, 20}));
    // 600 steps are about 10 s, enough for many direction changes at 0.5 s each. The bound of 5
    // leaves 2 units beyond the radius of 3 for the enemy to overshoot and turn back.
    for (int i = 0; i < 600; ++i) {
        Feed(e, false, 28);
        Step();
        ASSERT_LT(Vector3::Distance(e->transform().position(), {20, 0, 20}), 5.0f) << i;
    }
}

TEST_F(EnemyStateMachineTest, AChasingEnemyInSightAndRangeSwitchesToAttackStopsAndAttacksAfterTheCooldowns) {
    auto recipe = MakePool({.attackDistance = 3, .attackCooldown = 0.2f, .stateCooldown = 0.5f});
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 10}, 20, 4);
    system->gameObject()->SetActive(false);
    auto* attack = State<game::AttackState>(e);
    auto* strike = e->gameObject()->GetComponentInChildren<TestAttack>(true);
    int performed = 0;
    attack->AttackPerformedEvent.Add([&] { ++performed; });
    Step();
    EXPECT_EQ(Current(e), State<game::ChaseState>(e));
    Feed(e, true, 2.5f);
    // A non-zero velocity gives the stop on entry something to clear; otherwise the zero check
    // below would prove nothing.
    e->movement->velocity.currentValue = {0, 0, -4};
    Step();
    EXPECT_EQ(Current(e), attack);                                   // switched in the same frame
    EXPECT_EQ(e->movement->velocity.currentValue, Vector3::zero());  // stopped on entry
    const double spawnedAt = engine->time().time;
    // The result is fed again before each step, keeping the target in sight and in range while the
    // cooldowns run out. The 2 s limit, counted from the switch to the attack state, ends the loop
    // if no attack comes.
    while (performed == 0 && engine->time().time < spawnedAt + 2) {
        Feed(e, true, 2.5f);
        Step();
    }
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(strike->performed, 1);
    EXPECT_TRUE(e->movement->rb->isKinematic());  // frozen for the attack's duration
}

TEST_F(EnemyStateMachineTest, BlockedSightEndsTheAttackStateInThatFrame) {
    auto recipe = MakePool({.attackDistance = 3});
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 10});
    system->gameObject()->SetActive(false);
    Feed(e, true, 2);
    Step();
    ASSERT_EQ(Current(e), State<game::AttackState>(e));
    Feed(e, false, 2);
    Step();
    EXPECT_EQ(Current(e), State<game::ChaseState>(e));
    // Out of range in sight: also leaves.
    Feed(e, true, 2);
    Step();
    ASSERT_EQ(Current(e), State<game::AttackState>(e));
    // A distance equal to the attack distance of 3 already counts as out of range.
    Feed(e, true, 3);
    Step();
    EXPECT_EQ(Current(e), State<game::ChaseState>(e));
}

// Attack is the chase state's only transition here. Distance 2 is within range, so the missing
// sight alone refuses it, and the machine must keep its current state.
TEST_F(EnemyStateMachineTest, WhenNoTransitionCanBeEnteredTheStateStays) {
    auto recipe = MakePool({.attackDistance = 3});
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 10});
    system->gameObject()->SetActive(false);
    for (int i = 0; i < 5; ++i) {
        Feed(e, false, 2);
        Step();
        EXPECT_EQ(Current(e), State<game::ChaseState>(e));
    }
}

TEST_F(EnemyStateMachineTest, AnAttackStateWithoutAttacksIsReportedAndNeverEntered) {
    auto recipe = MakePool({.attacks = 0}, 2);
    // The error is expected as soon as the pool is built, before an enemy is requested. More than
    // one is accepted, since the pool holds two enemies.
    EXPECT_GE(log->Count(LogType::Error, "AttackState of Enemy has no attacks"), 1);
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 10});
    system->gameObject()->SetActive(false);
    EXPECT_EQ(State<game::AttackState>(e)->selectedAttack.get(), nullptr);
    for (int i = 0; i < 5; ++i) {
        // Sight and a distance of 0.5 would satisfy an armed enemy, so only the missing attack
        // keeps this one chasing.
        Feed(e, true, 0.5f);
        Step();
        EXPECT_EQ(Current(e), State<game::ChaseState>(e));
    }
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

TEST_F(EnemyStateMachineTest, APoolReturnExitsTheStateAndTheNextLeaveStartsOver) {
    auto recipe = MakePool({.wander = true}, 3);
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 10});
    system->gameObject()->SetActive(false);
    e->unit->TakeDamage(1);
    Feed(e, false, 10);
    Step();
    ASSERT_EQ(Current(e), State<game::ChaseState>(e));
    e->Dispose();
    // Called on the same object directly, because a request to the pool could hand out a different
    // enemy.
    e->HandlePoolLeave();
    EXPECT_EQ(Current(e), State<game::WanderState>(e));
    EXPECT_FLOAT_EQ(e->movement->speedMultiplier, 0.5f);
}

// Weights 1 and 3 give the second attack a share of 3 / (1 + 3) = 0.75. Over 4000 picks the
// standard deviation is about 0.007, so the tolerance of 0.03 leaves more than four deviations for
// chance.
TEST_F(EnemyStateMachineTest, TheWeightedPickFavoursHeavierAttacks) {
    auto recipe = MakePool({.attacks = 2}, 2);
    Settle();
    auto* e = Spawn(*recipe, {0, 0, 10});
    auto strikes = e->gameObject()->GetComponentsInChildren<TestAttack>(true);
    ASSERT_EQ(strikes.size(), 2u);
    strikes[0]->weight = 1;
    strikes[1]->weight = 3;
    auto* attack = State<game::AttackState>(e);
    int heavy = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        e->Dispose();
        e->HandlePoolLeave();  // each leave picks the next attack
        if (attack->selectedAttack.get() == strikes[1]) ++heavy;
    }
    EXPECT_NEAR(static_cast<double>(heavy) / n, 0.75, 0.03);
}

}  // namespace

/*
 * Runs the combat content in whole scenes and checks the state it leaves behind. The arena tests
 * register the game, load an empty scene 10, let BuildArena fill it and then step frames, once
 * with synchronous jobs and once with workers. One of them checks the end state after 600 frames,
 * another compares the movement records of both modes frame by frame. The prefab tests look at
 * single enemies and at a broken definition file without stepping a frame. The job mode is shared
 * by the whole process, so the fixtures that change it set it back in their destructors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "content/Game.h"
#include "content/arena/Arena.h"
#include "content/enemies/CombatLayers.h"
#include "content/enemies/CombatPrefabs.h"
#include "game/enemies/AttackState.h"
#include "game/enemies/ChaseState.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyStateMachine.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerHealthBar.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Animator.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The arena in both job modes: 500 enemies placed as a spawner would, chasing
// from the start, for 600 frames.
class ArenaTest : public testing_support::EngineTest, public ::testing::WithParamInterface<bool> {
  protected:
    // The mode is chosen before the game is registered and the scene loads, so no frame runs in
    // the wrong one. The scene's own builder is empty; the test adds the arena afterwards.
    ArenaTest() {
        Jobs::SetSynchronous(GetParam());
        content::RegisterGame(*engine);
        AddScene(10, "Arena", [] {});
        engine->LoadScene(10);
    }
    // A destructor also runs after a failed ASSERT, so the synchronous mode can't leak into the
    // tests that follow.
    ~ArenaTest() override { Jobs::SetSynchronous(false); }
};

// False as soon as one component is NaN or infinite.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST_P(ArenaTest, FiveHundredEnemiesChaseAndAttackForSixHundredFrames) {
    content::ArenaOptions options;
    options.enemies = 500;
    content::Arena arena = content::BuildArena(content::GameSetup{}, options);
    ASSERT_EQ(arena.enemies.size(), 500u);
    ASSERT_NE(arena.playerUnit, nullptr);
    Steps(600);

    int chasing = 0, attacking = 0;
    for (game::EnemyPoolable* e : arena.enemies) {
        ASSERT_FALSE(e->insidePool);
        const Vector3 p = e->transform().position();
        // An ASSERT, since an overlap query around a position that is not finite would say
        // nothing.
        ASSERT_TRUE(Finite(p)) << e->name();
        // Neither end of the capsule's core, nor its middle, is inside an obstacle.
        const auto* capsule = e->GetComponent<CapsuleCollider>();
        // The smaller radius lets a capsule touch an obstacle or sink in slightly. With a radius
        // of 0.5 the probe has 0.4, so up to 0.1 of overlap is accepted.
        const float r = capsule->radius() * 0.8f;
        // Heights are measured up from the enemy's position. A capsule of radius 0.5 and height 2
        // is probed at 0.5, 1 and 1.5.
        for (float h : {capsule->radius(), capsule->height() / 2, capsule->height() - capsule->radius()}) {
            // The query takes a bit mask, hence the shift of the layer number. Triggers are left
            // out because they block nothing.
            EXPECT_TRUE(Physics::OverlapSphere(p + Vector3{0, h, 0}, r, 1 << content::kObstacleLayer,
                                               QueryTriggerInteraction::Ignore)
                            .empty())
                << e->name() << " at " << p.x << ", " << p.z;
        }
        game::BaseState* state = e->GetComponent<game::EnemyStateMachine>()->GetCurrentState();
        if (dynamic_cast<game::ChaseState*>(state)) ++chasing;
        if (dynamic_cast<game::AttackState*>(state)) ++attacking;
    }
    // The presentation keeps finite values everywhere it writes them.
    for (game::EnemyPoolable* e : arena.enemies) {
        const auto* animator = e->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr) << e->name();
        ASSERT_TRUE(std::isfinite(animator->GetFloat("Speed"))) << e->name();
    }
    const auto* presenter = FindObjectOfType<game::PlayerAnimator>();
    ASSERT_NE(presenter, nullptr);
    EXPECT_TRUE(std::isfinite(presenter->animator->GetFloat("MoveX")));
    EXPECT_TRUE(std::isfinite(presenter->animator->GetFloat("MoveY")));
    const auto* bar = FindObjectOfType<game::PlayerHealthBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(std::isfinite(bar->ratio.currentValue));
    EXPECT_LT(bar->ratio.targetValue, 1) << "the bar follows the hits";
    // An enemy in any other state adds to neither count, which pulls the sum below 500.
    EXPECT_EQ(chasing + attacking, 500);
    // At least a third must be attacking: 166 gives 498 and fails, 167 gives 501 and passes.
    EXPECT_GE(attacking * 3, 500) << attacking << " attacking";
    EXPECT_LT(arena.playerUnit->GetCurrentHealth(), 100);
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
}

// The second argument names the instances, so a failure shows Synchronous or Workers in place of 0
// or 1.
INSTANTIATE_TEST_SUITE_P(JobModes, ArenaTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Synchronous" : "Workers"; });

}  // namespace

namespace {

class CombatPrefabsTest : public testing_support::EngineTest {};

TEST_F(CombatPrefabsTest, EveryEnemyKindHasItsStatesAttacksAndRecipe) {
    content::RegisterGame(*engine);
    for (const char* kind : content::kEnemyKinds) {
        const std::string prefab = std::string("Enemy.") + kind;
        ASSERT_TRUE(engine->HasPrefab(prefab)) << prefab;
        auto recipe = content::CombatRecipe(prefab);
        ASSERT_TRUE(recipe) << prefab;
        // Asking twice must return the same object, so pools and enemies that refer to a recipe by
        // identity agree on it.
        EXPECT_EQ(recipe, content::CombatRecipe(prefab)) << "a recipe is one asset";
        GameObject* g = Instantiate(prefab);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->layer(), content::kEnemyLayer);
        EXPECT_NE(g->GetComponent<game::EnemyPoolable>(), nullptr);
        EXPECT_EQ(g->GetComponent<game::EnemyPoolable>()->enemyRecipe, recipe);
        EXPECT_NE(g->GetComponentInChildren<game::ChaseState>(true), nullptr);
        auto* attack = g->GetComponentInChildren<game::AttackState>(true);
        ASSERT_NE(attack, nullptr);
        EXPECT_FALSE(attack->attacks.empty()) << prefab;
    }
    for (const char* prefab : {"EnemyBullet", "EnemyMissile", "PlayerBullet"})
        EXPECT_TRUE(engine->HasPrefab(prefab)) << prefab;
    EXPECT_TRUE(content::CombatRecipe("PlayerBullet"));
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
}

TEST_F(CombatPrefabsTest, ABrokenEnemyDefinitionIsAClearErrorAndRegistersNoEnemy) {
    testing_support::TempDir folder;
    // The entry has a name but no poolSize. The temporary stream closes at the end of this
    // statement, so the text is on disk before RegisterGame reads it.
    std::ofstream(folder.path() / "enemies.json") << R"({"enemies": [{"name": "Melee"}]})";
    content::GameSetup setup;
    setup.dataFolder = folder.path();
    content::RegisterGame(*engine, setup);
    // This folder holds enemies.json alone, so the test counts this exact message and not all
    // errors.
    EXPECT_EQ(log->Count(LogType::Error, "enemies.json: enemies[0].poolSize: is missing"), 1)
        << ::testing::PrintToString(log->Messages());
    EXPECT_FALSE(engine->HasPrefab("Enemy.Melee"));
}

}  // namespace

namespace {

using Record = game::EnemyMovementCalculationJob::CalculationResult;

// The arena's records as its controllers hold them after each frame, in
// slot order, over 200 frames, in one job mode.
class ArenaJobModesTest : public testing_support::EngineTest {
  protected:
    ~ArenaJobModesTest() override { Jobs::SetSynchronous(false); }
    std::vector<std::vector<Record>> Run(bool synchronous) {
        // Gives the second run a fresh engine, so that nothing from the first can influence its
        // records.
        Restart();
        Jobs::SetSynchronous(synchronous);
        content::RegisterGame(*engine);
        AddScene(10, "Arena", [] {});
        engine->LoadScene(10);
        content::ArenaOptions options;
        options.enemies = 300;
        const content::Arena arena = content::BuildArena(content::GameSetup{}, options);
        std::vector<std::vector<Record>> frames;
        for (int f = 0; f < 200; ++f) {
            Step();
            // The reference is valid until the next emplace_back, which may move the vectors; it
            // is fetched anew for each frame.
            auto& records = frames.emplace_back();
            for (int i = 0; i < arena.system->count(); ++i) {
                const game::EnemyMovementController* c = arena.system->At(i);
                // An empty slot is stored as a default record. Skipping it would shift the later
                // entries, and index i would no longer be the slot.
                records.push_back(c ? c->lastMovementCalculation : Record{});
            }
        }
        return frames;
    }
};

TEST_F(ArenaJobModesTest, TwoHundredFramesDeliverTheSameRecordsInBothModes) {
    const auto synchronous = Run(true);
    const auto workers = Run(false);
    ASSERT_EQ(synchronous.size(), workers.size());
    int delivered = 0;
    for (std::size_t f = 0; f < synchronous.size(); ++f) {
        ASSERT_EQ(synchronous[f].size(), workers[f].size()) << "frame " << f;
        for (std::size_t i = 0; i < synchronous[f].size(); ++i) {
            const Record& a = synchronous[f][i];
            const Record& b = workers[f][i];
            // The comparison is exact, with no tolerance: both modes must compute the same floats.
            // A NaN distance fails as well, since it is unequal to itself.
            ASSERT_TRUE(a.hasSightToPlayer == b.hasSightToPlayer && a.playerDistance == b.playerDistance &&
                        a.direction == b.direction)
                << "frame " << f << ", slot " << i << ": " << a.playerDistance << " vs " << b.playerDistance;
            if (a.playerDistance > 0) ++delivered;
        }
    }
    // Keeps the test from passing on two equal but empty runs. 300 enemies over 200 frames give
    // 60000 records, and more than 57000 must hold a distance, which leaves room for about ten
    // frames without results.
    EXPECT_GT(delivered, 300 * 190);
}

}  // namespace

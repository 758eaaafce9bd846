/*
 * Exercises the player's ranged and melee attacks. The ranged fixture registers a bullet prefab,
 * creates pools for bullets and enemies, and builds a player with a gun and an aim controller; the
 * gun's spawn event collects the shots for the tests to inspect. A derived fixture adds the enemy
 * system the gun needs to find targets, while the bullet tests do without it and launch pooled
 * bullets by hand. The melee fixture stands apart and uses animator states of known length, from
 * which the expected speeds and fade times follow.
 */
#include <gtest/gtest.h>

#include "game/player/PlayerBullet.h"
#include "game/player/PlayerMeleeController.h"
#include "game/player/PlayerRangedController.h"
#include "game/player/PlayerWeaponIKController.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Rig.h"
#include "tests/game/enemies/EnemyTestScene.h"

using namespace engine;
using namespace enemy_test;

namespace {

class PlayerRangedTest : public EnemyTest {
  protected:
    PlayerRangedTest() {
        // At speed 20 and a lifetime of 1 s a bullet covers about 20 units. The recipe below
        // refers to this prefab by name, so it has to be registered before the pool is created.
        engine->RegisterPrefab("TestPlayerBullet", [](Transform* parent) {
            auto* g = GameObject::Create("PlayerBullet", parent);
            g->AddComponent<Rigidbody>()->SetKinematic(true);
            auto* c = g->AddComponent<SphereCollider>();
            c->SetTrigger(true);
            c->SetRadius(0.2f);
            auto* b = g->AddComponent<game::PlayerBullet>();
            b->speed = 20;
            b->lifeTime = 1;
            auto* trail = GameObject::Create("Trail", &g->transform())->AddComponent<ParticleSystem>();
            trail->main.loop = true;
            return g;
        });
        bulletRecipe = std::make_shared<ovrel::PoolRecipe>("PlayerBullet");
        bulletRecipe->poolablePrefab = "TestPlayerBullet";
        bulletRecipe->startingPoolSize = 4;
        enemies = MakePool({.attackState = false}, 6);
        // The pool and the gun share one recipe, and the bullet tests request from it too, so it
        // must exist before the first shot.
        ovrel::PoolingManager::instance->CreatePool(bulletRecipe, nullptr);
        MakePlayer({0, 0, 0}, 1, [this](GameObject* p) {
            gun = p->AddComponent<game::PlayerRangedController>();
            gun->playerBullet = bulletRecipe;
            gun->bulletSpawnPoint = &GameObject::Create("Muzzle", &p->transform())->transform();
            gun->bulletSpawnPoint->SetLocalPosition({0, 1, 0});
            gun->rangeIndicator = &GameObject::Create("Range", &p->transform())->transform();
            auto* aimObject = GameObject::Create("Spine", &p->transform());
            // The weight starts at 0, so a positive weight later on shows that a shot raised it.
            aimObject->AddComponent<MultiAimConstraint>()->SetWeight(0);
            aim = p->AddComponent<game::PlayerWeaponIKController>();
            aim->spineConstraintWeight.smoothing = 20;
        });
        // Bullets are pooled, so one pointer can appear here more than once, and an old entry then
        // shows the state of its latest flight.
        gun->ProjectileSpawnedEvent.Add([this](game::PlayerBullet& b) { fired.push_back(&b); });
    }
    // An enemy standing still at a point, already past its spawn scale-up.
    game::EnemyPoolable* Standing(Vector3 at, float health = 100) {
        // Movement is switched off after the spawn, so the distances a test chooses stay as they
        // are while the gun picks its target.
        auto* e = Spawn(*enemies, at, health);
        e->movement->SetMovementState(false);
        return e;
    }

    std::shared_ptr<ovrel::PoolRecipe> bulletRecipe, enemies;
    game::PlayerRangedController* gun = nullptr;
    game::PlayerWeaponIKController* aim = nullptr;
    std::vector<game::PlayerBullet*> fired;
};

// The enemy stands 3 units away, well inside the range of 6, so distance can't be the reason for
// the missing target. The gun has to go without a system quietly, with no exception in the log.
TEST_F(PlayerRangedTest, WithoutAnEnemySystemThereIsNeverATarget) {
    Standing({0, 0, 3});
    Steps(60);
    EXPECT_EQ(gun->target.get(), nullptr);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

// The base constructor runs first, so the system is added to a scene that already has its pools
// and its player.
class PlayerRangedWithSystemTest : public PlayerRangedTest {
  protected:
    PlayerRangedWithSystemTest() { MakeSystem(); }
};

// Both enemies are in range, at 5 and 4 units. The nearer one lies along -x, so the first bullet's
// direction tells which of them was chosen.
TEST_F(PlayerRangedWithSystemTest, ShootsTheNearestVisibleEnemyInRange) {
    auto* far = Standing({0, 0, 5});
    auto* near = Standing({-4, 0, 0});
    Steps(40);
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(gun->target.get(), &near->transform());
    const Vector3 d = fired.front()->moveDir;
    EXPECT_NEAR(d.x, -1, 1e-3f);
    EXPECT_NEAR(d.z, 0, 1e-3f);
    EXPECT_NEAR(fired.front()->damage, 10, 1e-6f);
    (void)far;
}

TEST_F(PlayerRangedWithSystemTest, NeverShootsAnEnemyBehindAWallAndTakesTheNextVisibleOne) {
    // The wall at z 1.5 cuts the line to the enemy at z 3, which is the nearer one. The gun must
    // pass it over for the enemy at 4.5 units with a clear line.
    Wall({0, 1, 1.5f}, {3, 2, 0.3f});
    auto* hidden = Standing({0, 0, 3});
    auto* visible = Standing({4.5f, 0, 0});
    Steps(60);
    EXPECT_EQ(gun->target.get(), &visible->transform());
    for (auto* b : fired) EXPECT_GT(b->moveDir.x, 0.9f);
    EXPECT_FLOAT_EQ(hidden->unit->GetCurrentHealth(), 100);
}

// Having a target doesn't mean that the gun may fire. At 7 units the enemy is past the range of 6
// but within 6 + 2 = 8, so it is kept as the target while no bullet leaves.
TEST_F(PlayerRangedWithSystemTest, AnEnemyJustBeyondTheRangeIsFacedButNotShot) {
    auto* e = Standing({0, 0, 7});  // range 6: inside the 2-unit margin
    Steps(60);
    EXPECT_EQ(gun->target.get(), &e->transform());
    EXPECT_TRUE(fired.empty());
}

TEST_F(PlayerRangedWithSystemTest, TheAccessorHoldsTheGunAndTheCharacterFacesItsTarget) {
    auto* accessor = game::PlayerAccessor::instance.get();
    ASSERT_NE(accessor, nullptr);
    EXPECT_EQ(accessor->attack.get(), gun);
    // Such strong smoothing makes the turn practically immediate. The player isn't walking, so the
    // facing can only come from the gun's target.
    accessor->orientation->forward.smoothing = 1000;
    Standing({-5, 0, 0});
    Steps(30);
    const Vector3 f = accessor->orientation->GetForwardDir();
    EXPECT_NEAR(f.x, -1, 1e-2f);
    EXPECT_NEAR(f.z, 0, 1e-2f);
}

TEST_F(PlayerRangedWithSystemTest, TheFireRateSetsTheCooldownAndARaiseAppliesAtOnce) {
    // The large health keeps the target alive through all the shots; if it died, the counts below
    // would fall short.
    Standing({0, 0, 4}, 10000);
    Steps(40);
    EXPECT_FLOAT_EQ(gun->cooldown, 0.5f);
    const std::size_t before = fired.size();
    Steps(60);  // one second at fire rate 2
    // The cooldown is 1 / fire rate: 1 / 2 = 0.5 s gives two shots a second, and after the raise 1
    // / 4 = 0.25 s gives four. The tolerance of one allows for where the window falls between two
    // shots.
    EXPECT_NEAR(static_cast<double>(fired.size() - before), 2, 1);
    game::PlayerStatManager::instance->GetStat(game::Stat::Type::FireRate)->AddConstant(2);
    EXPECT_FLOAT_EQ(gun->cooldown, 0.25f);
    const std::size_t mid = fired.size();
    Steps(60);
    EXPECT_NEAR(static_cast<double>(fired.size() - mid), 4, 1);
}

// The indicator's scale is a diameter, 2 x (range - 1): a range of 6 gives 10 and a range of 5
// gives 8. No frame passes before the second check, so the change of the stat itself must resize
// it.
TEST_F(PlayerRangedWithSystemTest, TheRangeIndicatorShowsTheRangeLessOne) {
    Steps(2);
    EXPECT_FLOAT_EQ(gun->rangeIndicator->localScale().x, 10);  // range 6
    game::PlayerStatManager::instance->GetStat(game::Stat::Type::AttackRange)->SetStartingValue(5);
    EXPECT_FLOAT_EQ(gun->rangeIndicator->localScale().x, 8);
}

TEST_F(PlayerRangedWithSystemTest, ShotsHurtTheEnemyAndEachShotRaisesTheAim) {
    auto* e = Standing({0, 0, 4}, 25);
    Steps(90);  // the first shots pass through while it scales up
    EXPECT_LT(e->unit->GetCurrentHealth(), 25);
    EXPECT_GT(aim->spineConstraint->weight(), 0);
    // This kills the player. The aim weight has to drop to 0 within the call, as no step runs
    // before it is checked.
    unit->TakeDamage(1000);
    EXPECT_FLOAT_EQ(aim->spineConstraint->weight(), 0);
    const std::size_t n = fired.size();
    Steps(60);
    EXPECT_EQ(fired.size(), n);  // the dead do not shoot
}

// Without an enemy system the gun finds no target, so the only bullets in flight are those a test
// requests itself.
class PlayerBulletTest : public PlayerRangedTest {};

// Sixty-one frames last just over the 1 s lifetime, so the bullet goes from x 50 to about 70; the
// tolerance of 0.5 covers a frame's travel of 0.33. It is then stopped but still outside the pool,
// and 32 more frames (0.53 s) take it past the half second.
TEST_F(PlayerBulletTest, ABulletStopsAfterItsLifetimeAndReturnsToItsPoolHalfASecondLater) {
    auto* b = ovrel::PoolingManager::instance->Request<game::PlayerBullet>(*bulletRecipe);
    b->transform().SetPosition({50, 1, 50});
    b->InitializeBullet({1, 0, 0}, 5);
    int stopped = 0;
    b->AboutToBeDestroyedEvent.Add([&](game::PlayerBullet&) { ++stopped; });
    Steps(61);
    EXPECT_TRUE(b->isMarkedToBeDestroyed);
    EXPECT_EQ(stopped, 1);
    EXPECT_NEAR(b->transform().position().x, 70, 0.5f);
    EXPECT_FALSE(b->insidePool);
    Steps(32);
    EXPECT_TRUE(b->insidePool);
}

// The bullet flies between two enemies 0.6 units apart and can touch both in the same physics
// step. Which of them takes the hit isn't fixed, so the test adds up their health: 200 - 7 = 193.
TEST_F(PlayerBulletTest, TwoEnemiesEnteredInOneStepTakeOneHitBetweenThem) {
    auto* a = Standing({-0.3f, 0, 3}, 100);
    auto* c = Standing({0.3f, 0, 3}, 100);
    Steps(40);  // colliders on
    auto* b = ovrel::PoolingManager::instance->Request<game::PlayerBullet>(*bulletRecipe);
    b->transform().SetPosition({0, 1, 2.0f});
    b->InitializeBullet({0, 0, 1}, 7);
    int hits = 0;
    b->DamageGivenEvent.Add([&](game::EnemyUnit&, game::PlayerBullet&) { ++hits; });
    Steps(10);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(a->unit->GetCurrentHealth() + c->unit->GetCurrentHealth(), 193);
}

TEST_F(PlayerBulletTest, ABulletFliesThroughADyingEnemy) {
    auto* e = Standing({0, 0, 3}, 10);
    Steps(40);
    // Setting the field directly skips TakeDamage and whatever it sets off, so the enemy stays in
    // the bullet's way with no health. In ten frames the bullet travels 3.3 units, from z 1.5 to
    // about 4.8, beyond the enemy at 3.
    e->unit->currentHealth = 0;  // dying: health 0 but not yet returned
    auto* b = ovrel::PoolingManager::instance->Request<game::PlayerBullet>(*bulletRecipe);
    b->transform().SetPosition({0, 1, 1.5f});
    b->InitializeBullet({0, 0, 1}, 7);
    Steps(10);
    EXPECT_FALSE(b->isMarkedToBeDestroyed);
    EXPECT_GT(b->transform().position().z, 4);
}

class PlayerMeleeTest : public EnemyTest {
  protected:
    PlayerMeleeTest() {
        MakePlayer({0, 0, 0});
        engine->Build([&] {
            melee = player->AddComponent<game::PlayerMeleeController>();
            auto* model = GameObject::Create("Model", &player->transform());
            animator = model->AddComponent<Animator>();
            // The lengths matter to the tests: Attack's 2.2 s sets the expected speed, and the
            // fade times are quarters of the Attack and Idle lengths.
            animator->AddState(0, "Movement", 1);
            animator->AddState(0, "AttackMovement", 1.2f);
            animator->AddState(1, "Idle", 2);
            animator->AddState(1, "Attack", 2.2f);
            melee->weapon = GameObject::Create("Sword", &player->transform());
        });
        Step();
    }
    game::PlayerMeleeController* melee = nullptr;
    Animator* animator = nullptr;
};

// The speed is clip length x fire rate. At rate 2 that is 2.2 x 2 = 4.4, which plays the 2.2 s
// clip in 0.5 s, one shot interval. The parameter is read without a step, so the stat's update
// must write it.
TEST_F(PlayerMeleeTest, TheAttackSpeedMakesOneClipPerFireRateInterval) {
    auto rate = game::PlayerStatManager::instance->GetStat(game::Stat::Type::FireRate);
    struct Case {
        float fireRate, attackSpeed;
    } cases[] = {{1, 2.2f}, {0.5f, 1.1f}, {2, 4.4f}};
    for (const Case& c : cases) {
        rate->SetStartingValue(c.fireRate);
        EXPECT_NEAR(animator->GetFloat("AttackSpeed"), c.attackSpeed, 1e-5f) << c.fireRate;
    }
}

TEST_F(PlayerMeleeTest, TheAttackStateShowsTheWeaponAndCrossFadesBothLayers) {
    EXPECT_FALSE(melee->weapon->activeSelf());
    melee->SetAttackState(true);
    EXPECT_TRUE(melee->weapon->activeSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("AttackMovement"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Attack"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0);
    // The fade lasts a quarter of the entered state's length: 0.25 x 2.2 = 0.55 s into Attack and
    // 0.25 x 2 = 0.5 s back into Idle.
    EXPECT_FLOAT_EQ(animator->GetLastTransitionDuration(1), 0.25f * 2.2f);
    melee->SetAttackState(false);
    EXPECT_FALSE(melee->weapon->activeSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Movement"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetLastTransitionDuration(1), 0.5f);
}

TEST_F(PlayerMeleeTest, EachBlowReportsTheDamageStat) {
    std::vector<float> blows;
    // The event hands over the stat, not a number, so a listener reads the value that holds at the
    // moment of the blow.
    melee->AttackedEvent.Add([&](game::Stat& s) { blows.push_back(s.GetValue()); });
    melee->Attack();
    melee->Attack();
    EXPECT_EQ(blows, (std::vector<float>{10, 10}));
}

}  // namespace

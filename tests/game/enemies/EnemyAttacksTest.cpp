/*
 * Checks how enemies hurt the player through contact, bullets, missiles and ranged volleys, and
 * how attack cooldowns and indicators run out. The fixture builds a player at the origin, the
 * movement system and a bullet prefab; a test then creates its attacker, advances frames with Step
 * or Steps, and reads health, colliders and effects. Sixty steps make about a second, so the step
 * counts are picked to fall just past or just short of a duration. Tests that write
 * lastMovementCalculation by hand deactivate the system first, because it would deliver its own
 * results over them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/AttackIndicator.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyMissile.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"
#include "tests/game/enemies/EnemyTestScene.h"

using namespace engine;
using namespace enemy_test;

namespace {

class EnemyAttacksTest : public EnemyTest {
  protected:
    EnemyAttacksTest() {
        MakePlayer({0, 0, 0}, 0.5f);
        MakeSystem();
        // The factory gives the bullet the parts the tests read later: a mesh to hide, a looping
        // trail to stop and an explosion. The explosion must not play on awake, or finding it
        // playing after an impact would prove nothing. Speed 10 and lifetime 2 give a reach of 20
        // units.
        engine->RegisterPrefab("TestBullet", [](Transform* parent) {
            auto* g = GameObject::Create("Bullet", parent);
            auto* rb = g->AddComponent<Rigidbody>();
            rb->SetKinematic(true);
            auto* c = g->AddComponent<SphereCollider>();
            c->SetTrigger(true);
            c->SetRadius(0.2f);
            auto* b = g->AddComponent<game::EnemyBullet>();
            b->speed = 10;
            b->lifeTime = 2;
            b->obstacleLayer = 1 << kObstacleLayer;
            auto* mesh = GameObject::Create("Mesh", &g->transform());
            mesh->AddComponent<MeshRenderer>();
            b->mesh = &mesh->transform();
            auto* trail = GameObject::Create("Trail", &g->transform())->AddComponent<ParticleSystem>();
            trail->main.loop = true;
            auto* fx = GameObject::Create("Explosion", &g->transform())->AddComponent<ParticleSystem>();
            fx->main.playOnAwake = false;
            fx->main.duration = 0.5f;
            b->explosionFX = fx;
            return g;
        });
        Settle();
    }
    // The direction goes into both the spawn rotation and InitializeBullet, so the bullet faces
    // the way it flies.
    game::EnemyBullet* Bullet(Vector3 at, Vector3 dir, float damage = 5) {
        auto* b = Instantiate<game::EnemyBullet>("TestBullet", at, Quaternion::LookRotation(dir));
        b->InitializeBullet(dir, damage, 1);
        return b;
    }
    std::vector<game::EnemyBullet*> Bullets() { return FindObjectsOfType<game::EnemyBullet>(); }
};

TEST_F(EnemyAttacksTest, ContactDamagesEveryFrameOutsideInvincibilityUpToExactlyItsDistance) {
    auto recipe = MakePool({.attackState = false, .contact = true, .contactDistance = 1.5f});
    auto* e = Spawn(*recipe, {0, 0, 10});
    system->gameObject()->SetActive(false);
    Step();
    e->movement->SetMovementState(false);
    std::vector<long> hits;
    unit->DamagedEvent.Add([&](game::PlayerUnit::HealthChangeArgs&) { hits.push_back(frame()); });
    // A distance equal to contactDistance still counts as contact, while 1.51 below does not.
    // Three hits take health from 100 to 97, so one contact costs 1.
    e->movement->lastMovementCalculation = {true, 1.5f, {}};
    Steps(61);  // a second: invincibility 0.5 s lets it land three times
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 97);
    e->movement->lastMovementCalculation = {true, 1.51f, {}};
    Steps(61);
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(EnemyAttacksTest, ABulletDamagesThePlayerOnceEndsAndSticksToThePlayer) {
    // From z = 5 at speed 10 the bullet needs roughly half a second, so after 40 steps it has
    // ended but is not yet destroyed.
    auto* b = Bullet({0, 1, 5}, {0, 0, -1}, 7);
    Steps(40);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 93);
    EXPECT_FALSE(b->projectileCollider->enabled());
    EXPECT_TRUE(b->explosionFX->isPlaying());
    EXPECT_FALSE(b->bulletParticle->isEmitting());
    EXPECT_TRUE(b->transform().IsChildOf(game::PlayerAccessor::instance->orientation->mesh.get()));
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<game::EnemyBullet> ref = b;
    Steps(100);  // destroyed 1.5 s after it ended
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 93);
}

TEST_F(EnemyAttacksTest, ABulletEndsOnAWallAndNeverAlsoHurtsThePlayerBehindIt) {
    // The wall and the player overlap the bullet's path in the same step.
    Wall({0, 1, 0.6f}, {3, 2, 0.2f});
    // The wall's near face is at z = 0.7 and the bullet's radius is 0.2, so they touch when its
    // centre reaches 0.9, after 0.3 units of flight.
    auto* b = Bullet({0, 1, 1.2f}, {0, 0, -1});
    Steps(30);
    EXPECT_FALSE(b->projectileCollider->enabled());
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100);
}

TEST_F(EnemyAttacksTest, ABulletPassesThroughADeadPlayer) {
    unit->TakeDamage(1000);
    auto* b = Bullet({0, 1, 3}, {0, 0, -1});
    Steps(40);
    EXPECT_TRUE(b->projectileCollider->enabled());
    // Forty steps carry it about 6.7 units, from z = 3 to about -3.7, well past the player and
    // still within its lifetime.
    EXPECT_LT(b->transform().position().z, -2);
}

TEST_F(EnemyAttacksTest, ABulletWhoseLifetimeEndsHidesItsMeshAndExplodesWhereItIs) {
    auto* b = Bullet({20, 1, 0}, {1, 0, 0});
    // Just over two seconds, so the bullet has ended at 20 + 2 * 10 = 40, while its half-second
    // explosion is still playing and the object still exists.
    Steps(125);  // 2 s lifetime at 10 m/s
    EXPECT_FALSE(b->projectileCollider->enabled());
    EXPECT_FALSE(b->bulletMesh->enabled());
    EXPECT_TRUE(b->explosionFX->isPlaying());
    EXPECT_NEAR(b->transform().position().x, 40, 0.5f);
}

TEST_F(EnemyAttacksTest, VolleysFanOutInTheirOrder) {
    using game::EnemyRangedAttack;
    // An odd count fires the centre shot first and then pairs, positive side first. An even count
    // has no centre shot: it starts half a step out, at -10 and 10, and goes on in whole steps of
    // 20, negative side first.
    EXPECT_EQ(EnemyRangedAttack::VolleyYaws(3, 20), (std::vector<float>{0, 20, -20}));
    EXPECT_EQ(EnemyRangedAttack::VolleyYaws(4, 20), (std::vector<float>{-10, 10, -30, 30}));
    EXPECT_EQ(EnemyRangedAttack::VolleyYaws(1, 20), (std::vector<float>{0}));
    EXPECT_TRUE(EnemyRangedAttack::VolleyYaws(0, 20).empty());
}

TEST_F(EnemyAttacksTest, SerialVolleysWithoutAGapAllLeaveInOneFrameAimedAtThePlayer) {
    GameObject* g = nullptr;
    game::EnemyRangedAttack* gun = nullptr;
    engine->Build([&] {
        g = GameObject::Create("Gun");
        g->transform().SetPosition({0, 0, 10});
        gun = g->AddComponent<game::EnemyRangedAttack>();
        gun->enemyBulletPrefab = "TestBullet";
        gun->projectileCount = 3;
        gun->projectileAngle = 20;
        // Three volleys of three projectiles make the nine bullets expected below.
        gun->serialAttackCount = 3;
        gun->projectileScale = 0.5f;
        gun->damage = 4;
    });
    Step();
    gun->PerformAttack();
    // Collected without a step in between, so a volley put off to a later frame would be missing
    // from the count, and the positions are still the starting ones.
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 9u);
    const float expected[] = {0, 20, -20};
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        const Vector3 d = bullets[i]->moveDir;
        // The gun at z = 10 looks at the player along yaw 180. Subtracting that and folding into
        // -180 to 180 leaves the fan offset: a bullet at yaw -160 gives -340, which folds to 20.
        const float yaw = std::remainder(std::atan2(d.x, d.z) * Mathf::Rad2Deg - 180.0f, 360.0f);
        EXPECT_NEAR(yaw, expected[i % 3], 1e-3f) << i;
        EXPECT_FLOAT_EQ(bullets[i]->damage, 4);
        EXPECT_EQ(bullets[i]->transform().position(), (Vector3{0, 1, 10}));
        EXPECT_FLOAT_EQ(bullets[i]->transform().localScale().x, 0.5f);
    }
}

TEST_F(EnemyAttacksTest, AMissileHurtsOnlyStrictlyInsideItsRadius) {
    struct Case {
        Vector3 target;
        float expectedHealth;
    } cases[] = {{{0, 0, 1.99f}, 95}, {{0, 0, 2}, 100}};
    for (const Case& c : cases) {
        unit->SetCurrentHealth(100);
        // Cleared with the health, so that a hit in one case cannot shield the player in the next.
        unit->invincibilityEndTimestamp = 0;
        game::EnemyMissile* missile = nullptr;
        engine->Build([&] {
            auto* g = GameObject::Create("Missile");
            g->transform().SetPosition({0, 1, 10});
            missile = g->AddComponent<game::EnemyMissile>();
            missile->damage = 5;
            missile->damageRadius = 2;
            missile->jumpDuration = 1;
            missile->jumpPower = 3;
            missile->mesh = &GameObject::Create("Mesh", &g->transform())->transform();
        });
        Step();
        missile->Initialize(c.target);
        float highest = 0;
        // Seventy steps outlast the one-second jump, so the missile has landed when the loop ends.
        for (int i = 0; i < 70; ++i) {
            Step();
            highest = std::max(highest, missile->transform().position().y);
        }
        EXPECT_EQ(missile->transform().position(), c.target);
        EXPECT_GT(highest, 2.5f);  // it flew an arc
        EXPECT_FALSE(missile->mesh->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), c.expectedHealth) << c.target.z;
    }
}

TEST_F(EnemyAttacksTest, AnAttacksCooldownRestartsOnEverySpawnAndOnEveryUse) {
    auto recipe = MakePool({.attackDistance = 3, .attackCooldown = 1});
    auto* e = Spawn(*recipe, {0, 0, 10});
    system->gameObject()->SetActive(false);
    e->GetComponent<game::EnemyStateMachine>()->SetEnabled(false);  // the test uses the attack itself
    auto* strike = e->gameObject()->GetComponentInChildren<TestAttack>(true);
    // In range means strictly nearer than attackDistance 3: a distance of 2 passes, and 3 itself
    // fails further down.
    e->movement->lastMovementCalculation = {true, 2, {}};
    EXPECT_TRUE(strike->IsInRange());
    EXPECT_FALSE(strike->CanPerformAttack());
    // Just over the one-second cooldown, which has been running since the spawn. Using the attack
    // starts it again.
    Steps(62);
    EXPECT_TRUE(strike->CanPerformAttack());
    strike->PerformAttack();
    EXPECT_FALSE(strike->CanPerformAttack());
    e->movement->lastMovementCalculation = {true, 3, {}};
    EXPECT_FALSE(strike->IsInRange());
}

TEST_F(EnemyAttacksTest, AnAttackIndicatorRemovesItselfAfterItsLongestNonLoopingEffect) {
    GameObject* g = nullptr;
    engine->Build([&] {
        g = GameObject::Create("Indicator");
        auto* a = g->AddComponent<ParticleSystem>();
        a->main.duration = 1;
        a->main.startLifetime = 0.5f;
        auto* b = GameObject::Create("Ring", &g->transform())->AddComponent<ParticleSystem>();
        b->main.duration = 3;
        b->main.loop = true;
        auto* c = GameObject::Create("Flash", &g->transform())->AddComponent<ParticleSystem>();
        c->main.duration = 0.2f;
        c->main.startLifetime = 1.0f;
        g->AddComponent<game::AttackIndicator>();
    });
    Ref<GameObject> ref = g;
    // An effect counts as duration plus start lifetime: 1 + 0.5 = 1.5 for the root and 0.2 + 1 =
    // 1.2 for Flash. Ring would be longest but loops, so it is left out.
    EXPECT_FLOAT_EQ(g->GetComponent<game::AttackIndicator>()->Lifetime(), 1.5f);
    // 85 steps are about 1.42 s, just before the end at 1.5 s; ten more make about 1.58 s.
    Steps(85);
    EXPECT_TRUE(ref);
    Steps(10);
    EXPECT_FALSE(ref);
}

}  // namespace

// An enemy's animator driving and its pooled hit and death effects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyFX.h"
#include "kit/pooling/ParticlePoolable.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "tests/game/enemies/EnemyTestScene.h"

using namespace engine;
using namespace enemy_test;

namespace {

// Where each effect stood when it became active.
std::vector<Vector3> placements;

// OnEnable runs at the moment of activation, so the recorded position shows whether an effect was
// moved before or after it was switched on. The list is a file-level variable because the probes
// are created inside prefab builders, out of a test's reach.
class PlacementProbe : public MonoBehaviour {
  public:
    void OnEnable() override { placements.push_back(transform().position()); }
};

class EnemyPresentationTest : public EnemyTest {
  protected:
    // The order matters here. The effect prefabs are registered before recipes name them, the
    // PoolingManager exists before EffectRecipe reaches for its instance, and hitFX and deathFX
    // are set before MakePresentedPool, whose builder copies them into the enemies it makes.
    EnemyPresentationTest() {
        // The list outlives a single test, so positions left by an earlier one are dropped first.
        placements.clear();
        for (const char* name : {"TestHitFX", "TestDeathFX"}) {
            engine->RegisterPrefab(name, [name](Transform* parent) {
                auto* g = GameObject::Create(name, parent);
                auto* p = g->AddComponent<ParticleSystem>();
                p->main.duration = 0.5f;
                g->AddComponent<ovrel::ParticlePoolable>();
                g->AddComponent<PlacementProbe>();
                return g;
            });
        }
        MakePlayer({0, 0, -30});
        MakeSystem();
        // This manager starts with no recipes in its list; the pools are added one by one through
        // CreatePool.
        engine->Build([] { GameObject::Create("Pools")->AddComponent<ovrel::PoolingManager>(); });
        hitFX = EffectRecipe("TestHitFX");
        deathFX = EffectRecipe("TestDeathFX");
        enemies = MakePresentedPool({.wander = false});
        Settle();
    }
    // Creates a pool of three at once, so PoolingManager::instance must already be set. Prefab and
    // recipe share one name, which is also the object name that Active() searches for.
    std::shared_ptr<ovrel::PoolRecipe> EffectRecipe(const char* prefab) {
        auto r = std::make_shared<ovrel::PoolRecipe>(prefab);
        r->poolablePrefab = prefab;
        r->startingPoolSize = 3;
        ovrel::PoolingManager::instance->CreatePool(r, nullptr);
        return r;
    }
    // Enemies with an animator under the mesh, the animator component and
    // their own looping particle system.
    std::shared_ptr<ovrel::PoolRecipe> MakePresentedPool(const EnemyOptions& o) {
        // The options are copied into the builder, but hitFX and deathFX are read through the
        // fixture each time an enemy is built. Changing them later would not reach enemies that
        // already exist, which is why the tests set recipes on the component itself.
        engine->RegisterPrefab("PresentedEnemy", [this, o](Transform* parent) {
            GameObject* root = BuildEnemy(o, parent);
            auto* fx = root->AddComponent<game::EnemyFX>();
            fx->hitFXRecipe = hitFX;
            fx->deathFXRecipe = deathFX;
            auto* mesh = root->GetComponent<game::EnemyMovementController>()->meshHolder->gameObject();
            auto* a = mesh->AddComponent<Animator>();
            // The lengths 1, 2 and 0.8 feed the transition checks: a cross-fade lasts a quarter of
            // the target state's length, so 0.25 * 2 = 0.5 into Idle and 0.25 * 0.8 = 0.2 into
            // Attack.
            a->AddState(0, "Move", 1);
            a->AddState(0, "Idle", 2);
            a->AddState(0, "Attack", 0.8f, false);
            mesh->AddComponent<game::EnemyAnimator>();
            auto* sparks = GameObject::Create("Sparks", &mesh->transform())->AddComponent<ParticleSystem>();
            // Looping with a lifetime of 2 s keeps particles alive well past the few frames a test
            // runs, so they can only be gone if something cleared them.
            sparks->main.loop = true;
            sparks->main.startLifetime = 2;
            return root;
        });
        auto recipe = std::make_shared<ovrel::PoolRecipe>("PresentedEnemy");
        recipe->poolablePrefab = "PresentedEnemy";
        recipe->startingPoolSize = 3;
        ovrel::PoolingManager::instance->CreatePool(recipe, nullptr);
        return recipe;
    }
    static Animator* AnimatorOf(game::EnemyPoolable* e) { return e->GetComponentInChildren<Animator>(true); }
    static std::string State(game::EnemyPoolable* e) { return AnimatorOf(e)->GetCurrentStateName(0); }
    // Matches by object name and by playing state, so parked effects of the same pool are left
    // out. Two recipes built on the same prefab are counted together.
    std::vector<ParticleSystem*> Active(const char* name) {
        std::vector<ParticleSystem*> out;
        for (auto* p : FindObjectsOfType<ParticleSystem>())
            if (p->gameObject()->name() == name && p->isPlaying()) out.push_back(p);
        return out;
    }

    std::shared_ptr<ovrel::PoolRecipe> enemies, hitFX, deathFX;
};

// Speed 4 gives 4 / 2 = 2, and with the multiplier at 0.5 it gives 4 * 0.5 / 2 = 1. No step runs
// in between, so the parameter has to follow the setters directly.
TEST_F(EnemyPresentationTest, SpeedIsTheMovementSpeedOverTwoAndWanderHalvesIt) {
    auto* e = Spawn(*enemies, {0, 0, 0}, 20, 4);
    EXPECT_FLOAT_EQ(AnimatorOf(e)->GetFloat("Speed"), 2);
    e->movement->SetSpeedMultiplier(0.5f);
    EXPECT_FLOAT_EQ(AnimatorOf(e)->GetFloat("Speed"), 1);
}

TEST_F(EnemyPresentationTest, AStopCrossFadesToIdleAndMotionBackToMove) {
    auto* e = Spawn(*enemies, {0, 0, 0}, 20, 4);
    Steps(40);
    e->movement->SetMovementState(false);  // it stands for an attack
    e->movement->StopEnemy();
    // Idle lasts only while the body is at rest; leftover velocity here would bring Move back at
    // the next step.
    e->movement->rb->SetVelocity({});
    EXPECT_EQ(State(e), "Idle");
    EXPECT_FLOAT_EQ(AnimatorOf(e)->GetLastTransitionDuration(0), 0.25f * 2);
    auto* anim = e->GetComponentInChildren<game::EnemyAnimator>(true);
    EXPECT_TRUE(anim->isInIdle);
    Step(0.001);  // no fixed step
    EXPECT_EQ(State(e), "Idle") << "the body stands still";
    e->movement->rb->SetVelocity({0, 0, 1});
    Step(0.001);  // no fixed step: the body keeps the velocity
    EXPECT_EQ(State(e), "Move");
    EXPECT_FALSE(anim->isInIdle);
}

// The animator is first put halfway into Attack so that a reset is visible. Time 0 and a
// transition of length 0 tell an immediate play from a cross-fade, which would let the old pose
// blend into the new life.
TEST_F(EnemyPresentationTest, LeavingThePoolPlaysMoveAtOnce) {
    auto* e = Spawn(*enemies, {0, 0, 0});
    AnimatorOf(e)->CrossFade("Attack", 0.25f, 0, 0.5f);
    e->PoolLeaveEvent.Raise(*e);  // as its next spawn does
    EXPECT_EQ(State(e), "Move");
    EXPECT_FLOAT_EQ(AnimatorOf(e)->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_FLOAT_EQ(AnimatorOf(e)->GetLastTransitionDuration(0), 0);
}

TEST_F(EnemyPresentationTest, AnAttackCrossFadesToAttack) {
    auto* e = Spawn(*enemies, {0, 0, 0});
    // Raising the event by hand leaves cooldowns, sight and range out of the test.
    e->GetComponentInChildren<game::AttackState>(true)->AttackPerformedEvent.Raise();
    EXPECT_EQ(State(e), "Attack");
    EXPECT_FLOAT_EQ(AnimatorOf(e)->GetLastTransitionDuration(0), 0.25f * 0.8f);
}

TEST_F(EnemyPresentationTest, AHitPlaysTheHitEffectAboveTheEnemyPlacedBeforeActivation) {
    auto* e = Spawn(*enemies, {3, 0, 4}, 50);
    e->unit->TakeDamage(5);  // in the first half second: no damage event
    EXPECT_TRUE(Active("TestHitFX").empty());
    Steps(40);
    // The enemy may have moved during the 40 steps, so its position is read just before the hit
    // instead of taken from the spawn point.
    const Vector3 at = e->transform().position();
    e->unit->TakeDamage(5);
    const auto hits = Active("TestHitFX");
    ASSERT_EQ(hits.size(), 1u);
    const Vector3 above = at + Vector3{0, 1.5f, 0};
    EXPECT_LT((hits[0]->transform().position() - above).magnitude(), 1e-4f);
    ASSERT_FALSE(placements.empty());
    // Other activations may have been recorded earlier, so only the latest entry is compared.
    EXPECT_LT((placements.back() - above).magnitude(), 1e-4f) << "already in place when it woke";
}

TEST_F(EnemyPresentationTest, TheKillingHitPlaysTheDeathEffect) {
    auto* e = Spawn(*enemies, {0, 0, 5}, 10);
    Steps(40);
    // Read before the hit, because the killing blow sends the enemy back to the pool.
    const Vector3 at = e->transform().position();
    e->unit->TakeDamage(50);
    const auto deaths = Active("TestDeathFX");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_LT((deaths[0]->transform().position() - (at + Vector3{0, 1.5f, 0})).magnitude(), 1e-4f);
    EXPECT_TRUE(Active("TestHitFX").empty()) << "a killing hit raises no damage event";
}

TEST_F(EnemyPresentationTest, NoParticleOfTheEnemyCarriesIntoItsNextLife) {
    auto* e = Spawn(*enemies, {0, 0, 5}, 10);
    auto* sparks = e->GetComponentInChildren<ParticleSystem>(true);
    sparks->Play();
    Steps(10);
    ASSERT_TRUE(sparks->IsAlive());
    e->Dispose();
    EXPECT_FALSE(sparks->IsAlive()) << "cleared at pool return";
    Spawn(*enemies, {0, 0, 5}, 10);
    // Particles are accepted only together with an emitter that is running. Living particles
    // without emission would be leftovers from the previous life.
    EXPECT_FALSE(sparks->IsAlive() && !sparks->isEmitting());
}

// The recipe is never passed to CreatePool, so the pool must come from the hit itself. One damage
// out of 10 health leaves the enemy alive, which selects the hit effect and not the death effect.
TEST_F(EnemyPresentationTest, AnEffectWithoutAPoolGetsOneOnFirstUse) {
    auto* e = Spawn(*enemies, {0, 0, 5}, 10);
    Steps(40);
    auto lonely = std::make_shared<ovrel::PoolRecipe>("LonelyHitFX");
    lonely->poolablePrefab = "TestHitFX";
    lonely->startingPoolSize = 2;
    e->GetComponent<game::EnemyFX>()->hitFXRecipe = lonely;
    e->unit->TakeDamage(1);
    EXPECT_TRUE(ovrel::PoolingManager::instance->HasPool(*lonely));
    EXPECT_EQ(Active("TestHitFX").size(), 1u);
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
}

TEST_F(EnemyPresentationTest, EffectsWithoutRecipesAreLoggedWithTheObjectAndSkipped) {
    auto* e = Spawn(*enemies, {0, 0, 5}, 10);
    Steps(40);
    auto* fx = e->GetComponent<game::EnemyFX>();
    fx->hitFXRecipe = nullptr;
    fx->deathFXRecipe = nullptr;
    // With 10 health, the first hit is survived and takes the hit path, and the second kills and
    // takes the death path, so both missing recipes are met.
    e->unit->TakeDamage(1);
    e->unit->TakeDamage(50);
    EXPECT_TRUE(log->Contains("no hit effect for Enemy"));
    EXPECT_TRUE(log->Contains("no death effect for Enemy"));
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

}  // namespace

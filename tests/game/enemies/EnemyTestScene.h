/*
 * Builds a whole combat scene in code and hands tests short calls to fill it. The test fixtures
 * call MakePlayer, then MakeSystem, then make a pool, then Settle, and spawn enemies after that.
 * MakePool and PlaceEnemy share BuildEnemy, so pooled and placed enemies have the same parts.
 * Spawn goes through the static PoolingManager instance and therefore needs a pool made
 * beforehand.
 */
#pragma once
// A small combat scene for the enemy tests: the player with its unit,
// movement and stats, the enemy movement system, a pooling manager with an
// enemy recipe, walls, and enemies built like the game's templates.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/enemies/AttackState.h"
#include "game/enemies/BaseEnemyAttack.h"
#include "game/enemies/ChaseState.h"
#include "game/enemies/EnemyContactDamager.h"
#include "game/enemies/EnemyHealthBar.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyStateMachine.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/WanderState.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerOrientationController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace enemy_test {

// A layer index, not a mask; MakeSystem shifts it into one, 1 << 8 = 256. Enemies and the player
// sit on layers 9 and 10, outside that mask, so they do not count as obstacles.
constexpr int kObstacleLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr int kPlayerLayer = 10;

// An attack that only does what every attack does (cooldown and freeze).
class TestAttack : public game::BaseEnemyAttack {
  public:
    int performed = 0;
    // The base call does the real work of cooldown and freeze; the counter only lets tests see
    // that this attack was the one performed.
    void PerformAttack() override {
        BaseEnemyAttack::PerformAttack();
        ++performed;
    }
};

// Tests fill this with designated initializers such as {.attackDistance = 3, .attackCooldown =
// 0.2f}, which C++ requires in declaration order. Reordering the fields would break those calls.
struct EnemyOptions {
    bool wander = false;  // initial state wander (else chase)
    // When false, no attack state is built, the chase state gets no transitions, and the attack
    // fields below have no effect.
    bool attackState = true;
    // Zero still builds the attack state, only without attacks under it, which is different from
    // attackState = false.
    int attacks = 1;
    float attackDistance = 2;
    // Goes to each single attack, while stateCooldown goes to the attack state that holds them.
    float attackCooldown = 0.5f;
    float stateCooldown = 0.5f;
    bool contact = false;
    // Used only when contact is true.
    float contactDistance = 1;
};

class EnemyTest : public testing_support::EngineTest {
  protected:
    // Runs jobs synchronously so results do not depend on worker timing. The switch is static and
    // outlives the fixture, so the destructor must set it back. Derived constructors run after
    // this one and build their scenes with it already on.
    EnemyTest() { engine::Jobs::SetSynchronous(true); }
    ~EnemyTest() override { engine::Jobs::SetSynchronous(false); }

    // The player at `at` with 100 health and 1 s of invincibility after a hit.
    // `extra` adds components (attacks) before the accessor looks them up.
    game::PlayerUnit* MakePlayer(engine::Vector3 at = {}, float invincibility = 1,
                                 const std::function<void(engine::GameObject*)>& extra = {}) {
        engine->Build([&] {
            auto* statsObject = engine::GameObject::Create("Stats");
            auto* stats = statsObject->AddComponent<game::PlayerStatManager>();
            using T = game::Stat::Type;
            // The pairs list type before value, while the Stat constructor takes value before
            // type.
            for (auto [type, value] :
                 {std::pair{T::MaxHealth, 100.0f}, std::pair{T::Damage, 10.0f}, std::pair{T::MoveSpeed, 5.0f},
                  std::pair{T::AttackRange, 6.0f}, std::pair{T::FireRate, 2.0f}})
                stats->stats.push_back(std::make_shared<game::Stat>(value, type));
            player = engine::GameObject::Create("Player");
            player->SetLayer(kPlayerLayer);
            player->transform().SetPosition(at);
            auto* rb = player->AddComponent<engine::Rigidbody>();
            rb->SetUseGravity(false);
            rb->SetMass(1000);  // enemies bump into it without shoving it away
            auto* col = player->AddComponent<engine::CapsuleCollider>();
            col->SetRadius(0.4f);
            col->SetHeight(1.8f);
            // Half the height of 1.8, so the capsule's bottom sits at the object's origin and a
            // position of y = 0 means standing on the ground plane. The enemy capsule follows the
            // same rule with 1.6 and 0.8.
            col->SetCenter({0, 0.9f, 0});
            unit = player->AddComponent<game::PlayerUnit>();
            unit->afterDamageInvincibilityDuration = invincibility;
            player->AddComponent<game::PlayerMovementController>();
            auto* orientation = player->AddComponent<game::PlayerOrientationController>();
            orientation->mesh = &engine::GameObject::Create("PlayerMesh", &player->transform())->transform();
            if (extra) extra(player);
            player->AddComponent<game::PlayerAccessor>();
        });
        return unit;
    }

    game::EnemyMovementSystem* MakeSystem(int casts = 5) {
        engine->Build([&] {
            auto* g = engine::GameObject::Create("EnemyMovementSystem");
            system = g->AddComponent<game::EnemyMovementSystem>();
            system->castsPerEnemy = casts;
            system->obstacleMask = 1 << kObstacleLayer;
        });
        return system;
    }

    void Wall(engine::Vector3 center, engine::Vector3 size) {
        auto* g = engine::GameObject::Create("Wall");
        g->SetLayer(kObstacleLayer);
        g->transform().SetPosition(center);
        g->AddComponent<engine::BoxCollider>()->SetSize(size);
    }

    // Builds an enemy object (active) as the templates do.
    engine::GameObject* BuildEnemy(const EnemyOptions& o, engine::Transform* parent = nullptr) {
        auto* root = engine::GameObject::Create("Enemy", parent);
        root->SetLayer(kEnemyLayer);
        auto* rb = root->AddComponent<engine::Rigidbody>();
        // The scene has no floor, so gravity would make bodies fall away. Frozen rotation keeps a
        // bumped enemy upright.
        rb->SetUseGravity(false);
        rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto* col = root->AddComponent<engine::CapsuleCollider>();
        col->SetRadius(0.4f);
        col->SetHeight(1.6f);
        col->SetCenter({0, 0.8f, 0});
        root->AddComponent<game::EnemyPoolable>();
        root->AddComponent<game::EnemyUnit>();
        auto* movement = root->AddComponent<game::EnemyMovementController>();
        // The visible part hangs on its own child, so the spawn scale-up can shrink it without
        // scaling the root and its capsule.
        movement->meshHolder = &engine::GameObject::Create("Mesh", &root->transform())->transform();
        auto* bar = engine::GameObject::Create("HealthBar", &root->transform());
        bar->AddComponent<engine::MeshRenderer>();
        bar->AddComponent<game::EnemyHealthBar>()->ratio.smoothing = 5;
        if (o.contact) root->AddComponent<game::EnemyContactDamager>()->contactDistance = o.contactDistance;
        auto* machine = root->AddComponent<game::EnemyStateMachine>();
        auto* states = engine::GameObject::Create("States", &root->transform());
        auto* chase =
            engine::GameObject::Create("Chase", &states->transform())->AddComponent<game::ChaseState>();
        // Stays null when there is no attack state; the wander wiring below checks it before
        // listing it.
        game::AttackState* attack = nullptr;
        if (o.attackState) {
            auto* attackObject = engine::GameObject::Create("Attack", &states->transform());
            attack = attackObject->AddComponent<game::AttackState>();
            attack->cooldown = o.stateCooldown;
            for (int k = 0; k < o.attacks; ++k) {
                // Each attack gets its own child object, so tests can find them one by one and
                // give them different weights.
                auto* a = engine::GameObject::Create("Strike", &attackObject->transform())
                              ->AddComponent<TestAttack>();
                a->attackDistance = o.attackDistance;
                a->cooldown = o.attackCooldown;
                a->attackDuration = 0.2f;
            }
            // Chase and attack point at each other, so both must exist before either list is
            // filled.
            attack->transitableStates = {chase};
            chase->transitableStates = {attack};
        }
        if (o.wander) {
            auto* wander =
                engine::GameObject::Create("Wander", &states->transform())->AddComponent<game::WanderState>();
            // Attack is listed ahead of chase. A wanderer that is hurt out of sight still ends up
            // chasing, because attack refuses entry without sight.
            if (attack) wander->transitableStates.emplace_back(attack);
            wander->transitableStates.emplace_back(chase);
            machine->initialState = wander;
        } else {
            machine->initialState = chase;
        }
        return root;
    }

    // An enemy placed in the scene without a pool (set up at its start).
    game::EnemyPoolable* PlaceEnemy(engine::Vector3 at, const EnemyOptions& o = {}, float health = 20,
                                    float speed = 3) {
        // Filled inside the Build callback and used right after it, which relies on Build running
        // the callback before it returns.
        game::EnemyPoolable* p = nullptr;
        engine->Build([&] {
            engine::GameObject* g = BuildEnemy(o);
            g->transform().SetPosition(at);
            p = g->GetComponent<game::EnemyPoolable>();
        });
        p->unit->SetMaxHealth(health);
        p->movement->SetSpeed(speed);
        return p;
    }

    // A pool of enemies made from a registered template.
    std::shared_ptr<ovrel::PoolRecipe> MakePool(const EnemyOptions& o = {}, int size = 4) {
        // The counter gives each pool its own template name, TestEnemy1, TestEnemy2 and so on, so
        // a second call with other options does not reuse the first one's name.
        const std::string name = "TestEnemy" + std::to_string(++prefabs_);
        // The options are captured by copy because the builder is stored and can run after the
        // caller's temporary is gone.
        engine->RegisterPrefab(name, [this, o](engine::Transform* parent) { return BuildEnemy(o, parent); });
        auto recipe = std::make_shared<ovrel::PoolRecipe>(name);
        recipe->startingPoolSize = size;
        recipe->poolablePrefab = name;
        engine->Build([&] {
            auto* g = engine::GameObject::Create("Pools");
            auto* m = g->AddComponent<ovrel::PoolingManager>();
            m->poolRecipes.push_back(recipe);
        });
        return recipe;
    }

    // Takes an enemy from the pool and places it as a spawner would.
    game::EnemyPoolable* Spawn(const ovrel::PoolRecipe& recipe, engine::Vector3 at, float health = 20,
                               float speed = 3) {
        // The position is applied in the request's callback, while health and speed are set only
        // after Request returns. Code that runs during the request therefore still sees the
        // enemy's earlier health and speed.
        auto* p = ovrel::PoolingManager::instance->Request<game::EnemyPoolable>(
            recipe, [at](ovrel::StandardPoolable& s) { s.transform().SetPosition(at); });
        p->unit->SetMaxHealth(health);
        p->movement->SetSpeed(speed);
        return p;
    }

    // Lets the system start (it waits two frames) and the player settle.
    void Settle(int frames = 4) { Steps(frames); }

    // Null until MakePlayer has run, as is unit, which is the player's unit and not an enemy's;
    // system waits for MakeSystem. The objects belong to the scene, and these pointers only refer
    // to them.
    engine::GameObject* player = nullptr;
    game::PlayerUnit* unit = nullptr;
    game::EnemyMovementSystem* system = nullptr;

  private:
    int prefabs_ = 0;
};

}  // namespace enemy_test

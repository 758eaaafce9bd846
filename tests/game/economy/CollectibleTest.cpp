// Pick-ups: spawning, the system's pull and collection, what they give,
// their return to the pool, and the enemy's drops.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/dungeon/DungeonManager.h"
#include "game/economy/CurrencyCollectibleMovementSystem.h"
#include "game/economy/HealthCollectable.h"
#include "game/economy/ResourceCollectable.h"
#include "game/economy/ResourceCollectibleDropper.h"
#include "game/economy/ResourceSpawnManager.h"
#include "game/enemies/EnemyUnit.h"
#include "kit/pooling/PoolingManager.h"
#include "kit/pooling/StandardPoolable.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/game/economy/EconomyRows.h"
#include "tests/game/player/TestPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::ResourceType;

// Not a scale of one, so that a mesh given back its own scale can be told from one merely reset to
// the default.
constexpr Vector3 kMeshScale{0.5f, 0.5f, 0.5f};

struct SceneOptions {
    bool player = true;
    bool system = true;
    bool dungeon = false;
    float activationDelay = 0;
    // A range of 0 lets a test watch the pull without the pick-up being collected under it.
    float collectRange = 1;
};

class CollectibleTest : public testing_support::EngineTest {
  protected:
    // Call it once per scene, and again after a Restart. The player, system and dungeon pointers
    // are set just when their option is on, so a test must not use one that it left out.
    void Build(SceneOptions o = {}) {
        // Stored before the recipes are made, because Recipe reads the activation delay from here.
        options = o;
        gemRecipe = Recipe("TestGem", [](GameObject* g) {
            g->AddComponent<game::ResourceCollectable>()->resourceType = ResourceType::Gem;
        });
        ingotRecipe = Recipe("TestIngot", [](GameObject* g) {
            auto* c = g->AddComponent<game::ResourceCollectable>();
            c->resourceType = ResourceType::Ingot;
            c->currencyValue = 3;
        });
        healthRecipe = Recipe("TestHealth", [](GameObject* g) {
            g->AddComponent<game::HealthCollectable>()->currencyValue = 25;
        });
        engine->Build([&] {
            if (o.player) player = player_test::BuildPlayer();
            economy_test::BuildRows({{ResourceType::Gem, 0}, {ResourceType::Ingot, 0}});
            // The gem recipe alone has a pool from the start. The others get theirs at their first
            // spawn.
            GameObject::Create("Pools")->AddComponent<ovrel::PoolingManager>()->poolRecipes = {gemRecipe};
            spawner = GameObject::Create("Spawner")->AddComponent<game::ResourceSpawnManager>();
            spawner->gemRecipe = gemRecipe;
            spawner->ingotRecipe = ingotRecipe;
            if (o.dungeon) dungeon = GameObject::Create("Dungeon")->AddComponent<game::DungeonManager>();
            if (o.system) {
                system =
                    GameObject::Create("Pickups")->AddComponent<game::CurrencyCollectibleMovementSystem>();
                system->magnetRange = 5;
                system->collectRange = o.collectRange;
                // Ten units a second is one unit in the 0.1 s frames that most pull checks use.
                system->speed = 10;
            }
        });
        Steps(3);  // the system starts on its third frame
    }

    // Takes a plain function pointer, so the lambda passed in cannot capture anything. The prefab
    // factory copies what it needs, since the pool runs it long after this call has returned.
    std::shared_ptr<ovrel::PoolRecipe> Recipe(const std::string& name, void (*add)(GameObject*)) {
        const float delay = options.activationDelay;
        engine->RegisterPrefab(name, [add, delay, name](engine::Transform* parent) {
            GameObject* g = GameObject::Create(name, parent);
            g->AddComponent<ovrel::StandardPoolable>();
            GameObject* mesh = GameObject::Create("Mesh", &g->transform());
            mesh->transform().SetLocalScale(kMeshScale);
            // Must run before the lookup below, which finds the concrete pick-up by its base type.
            add(g);
            auto* c = g->GetComponent<game::CollectibleController>();
            // The mesh is a separate child, so it can spin and shrink without changing the root
            // that the system moves.
            c->mesh = &mesh->transform();
            c->activationDelay = delay;
            c->rotationSpeed = 90;
            return g;
        });
        auto recipe = std::make_shared<ovrel::PoolRecipe>(name);
        recipe->poolablePrefab = name;
        recipe->startingPoolSize = 3;
        return recipe;
    }

    // A pick-up placed at `at` with its jump stopped, so only the system moves it.
    game::CollectibleController* Place(const std::shared_ptr<ovrel::PoolRecipe>& recipe, Vector3 at) {
        ovrel::StandardPoolable* p = spawner->SpawnResource(recipe, at, 0);
        EXPECT_NE(p, nullptr);
        // EXPECT_NE does not stop the helper, so a failed spawn is turned into a null result here.
        if (!p) return nullptr;
        // The jump is stopped before the position is set; left running, it would move the pick-up
        // again in the next frames.
        engine::tween::Tweens::Kill(&p->transform());
        p->transform().SetPosition(at);
        return p->GetComponent<game::CollectibleController>();
    }
    static bool Parked(const game::CollectibleController* c) {
        return c->GetComponent<ovrel::StandardPoolable>()->insidePool;
    }
    // Valid for scenes built with a player.
    game::PlayerUnit* unit() const { return player->GetComponent<game::PlayerUnit>(); }

    SceneOptions options;
    GameObject* player = nullptr;
    game::ResourceSpawnManager* spawner = nullptr;
    game::CurrencyCollectibleMovementSystem* system = nullptr;
    game::DungeonManager* dungeon = nullptr;
    std::shared_ptr<ovrel::PoolRecipe> gemRecipe, ingotRecipe, healthRecipe;
};

TEST_F(CollectibleTest, APickUpAtThePlayersFeetWaitsOutItsDelayThenIsCollectedOnce) {
    Build({.activationDelay = 0.5f});
    game::CollectibleController* gem = Place(gemRecipe, {0, 0, 0});
    // 0.4 s is still inside the delay of 0.5 s, although the pick-up lies within reach the whole
    // time.
    Steps(4, 0.1);
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 0);
    Steps(2, 0.1);
    // The value is credited on collection, before the shrink has ended and the pick-up is parked.
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 1);
    EXPECT_FALSE(Parked(gem)) << "still shrinking";
    Steps(4, 0.1);
    EXPECT_TRUE(Parked(gem)) << "back in its pool after the shrink";
    // Still 1: the shrinking pick-up was not collected again in the frames between.
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 1);
    // The system must let go of a parked pick-up, or it would go on moving a pooled object.
    EXPECT_EQ(system->count(), 0);
}

// A frame of 0.1 s at speed 10 covers one unit. From x = 0.5 that would pass the player, so the
// move ends at 0. From (0, 2, 3) the horizontal distance is 3 and the pick-up goes to z = 2 with
// its height unchanged. At 6 it is beyond the range of 5 and stays.
TEST_F(CollectibleTest, ThePullIsHorizontalAtTheSystemsSpeedWithoutOvershooting) {
    struct Case {
        Vector3 from;
        Vector3 after;  // one 0.1 s frame later
    };
    const Case cases[] = {
        {{0.5f, 1.5f, 0}, {0, 1.5f, 0}},  // within reach: lands on the player, height kept
        {{0, 2, 3}, {0, 2, 2}},           // one unit closer at speed 10
        {{6, 0, 0}, {6, 0, 0}},           // outside the magnet range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z);
        Restart();
        // With a collect range of 0 the pick-up is still there to be measured after it reaches the
        // player.
        Build({.collectRange = 0});
        game::CollectibleController* gem = Place(gemRecipe, c.from);
        const Vector3 start = gem->transform().position();
        Step(0.1);  // its first pass
        const Vector3 p = gem->transform().position();
        EXPECT_NEAR(p.x, c.after.x, 2e-3f);
        EXPECT_NEAR(p.y, start.y, 1e-6f);
        EXPECT_NEAR(p.z, c.after.z, 2e-3f);
    }
}

TEST_F(CollectibleTest, AFinishedDungeonWidensTheMagnetFivefold) {
    Build({.dungeon = true, .collectRange = 0});
    game::CollectibleController* gem = Place(gemRecipe, {8, 0, 0});
    Steps(3, 0.1);
    // At 8 units it is outside the range of 5, so three frames have not moved it.
    EXPECT_FLOAT_EQ(gem->transform().position().x, 8);
    dungeon->DungeonFinishedEvent.Raise();
    EXPECT_FLOAT_EQ(system->magnetRange, 25);
    Step(0.1);
    EXPECT_NEAR(gem->transform().position().x, 7, 1e-3f);
    dungeon->DungeonFinishedEvent.Raise();
    // The event multiplies whatever the range is at that moment, so raising it twice gives 5 * 5 *
    // 5 = 125. It must be raised once per run for a fivefold range.
    EXPECT_FLOAT_EQ(system->magnetRange, 125);
}

TEST_F(CollectibleTest, WithoutALivingPlayerPickUpsSpinButNeitherMoveNorAreCollected) {
    for (bool dead : {true, false}) {
        SCOPED_TRACE(dead ? "dead player" : "no player");
        Restart();
        Build({.player = dead});
        // Written straight into the data, so no damage is dealt and no death event is raised. The
        // system has to see the zero health for itself.
        if (dead) unit()->data.currentHealth = 0;
        // Half a unit from the origin, where a living player would collect it at once.
        game::CollectibleController* gem = Place(gemRecipe, {0.5f, 0, 0});
        const engine::Quaternion before = gem->mesh->localRotation();
        Steps(10, 0.1);
        EXPECT_EQ(gem->transform().position(), (Vector3{0.5f, 0, 0}));
        EXPECT_EQ(economy_test::Count(ResourceType::Gem), 0);
        // The turning mesh shows that the pick-up was still being updated, so standing still was a
        // decision and not a skipped frame.
        EXPECT_FALSE(gem->mesh->localRotation() == before);
    }
}

TEST_F(CollectibleTest, ResourceAndHealthPickUpsGiveTheirValues) {
    Build();
    Place(ingotRecipe, {0, 0, 0});
    // Lowered so that the whole heal fits under the maximum: 10 + 25 = 35.
    unit()->SetCurrentHealth(10);
    Place(healthRecipe, {0, 0, 0});
    Steps(3, 0.1);
    EXPECT_EQ(economy_test::Count(ResourceType::Ingot), 3);
    EXPECT_FLOAT_EQ(unit()->GetCurrentHealth(), 35) << "25 heals a quarter of 100";
    // The value is a percentage of the maximum health: 25 % of 80 is 20, and 1 % of 50 is 0.5.
    EXPECT_FLOAT_EQ(game::HealthCollectable::HealAmount(25, 80), 20);
    EXPECT_FLOAT_EQ(game::HealthCollectable::HealAmount(1, 50), 0.5f) << "never rounded to 0";
}

TEST_F(CollectibleTest, ATicketWithoutACounterGainsNothing) {
    Build();
    // Build makes rows for gems and ingots, so a ticket has no counter to go to.
    spawner->dungeonTicketRecipe = Recipe("TestTicket", [](GameObject* g) {
        g->AddComponent<game::ResourceCollectable>()->resourceType = ResourceType::DungeonTicket;
    });
    game::CollectibleController* ticket = Place(spawner->dungeonTicketRecipe, {0, 0, 0});
    Steps(6, 0.1);
    // The missing counter is logged as an error, yet the pick-up still shrinks and goes back to
    // its pool instead of staying in the scene.
    EXPECT_TRUE(Parked(ticket));
    EXPECT_GE(log->Count(engine::LogType::Error, "DungeonTicket"), 1);
}

TEST_F(CollectibleTest, AReusedPickUpHasItsMeshScaleBackAndNoOldFlight) {
    // A collect range of 3 covers the whole throw distance of 2, so the pick-up is within reach
    // wherever the jump has taken it.
    Build({.collectRange = 3});
    // Collected at once, during its 0.6 s jump: back in the pool before the jump ends.
    // A second one comes back after it, so the pool (which keeps its last
    // parked copy) hands the first out again.
    ovrel::StandardPoolable* first = spawner->SpawnResource(gemRecipe, {0, 0, 0}, 2);
    Step(0.1);
    spawner->SpawnResource(gemRecipe, {0, 0, 0}, 2);
    Steps(5, 0.1);
    ASSERT_TRUE(first->insidePool);
    // Returning to the pool must end the jump as well, or it would go on moving the parked object.
    EXPECT_FALSE(engine::tween::Tweens::IsTweening(&first->transform()));
    auto* gem = first->GetComponent<game::CollectibleController>();
    EXPECT_EQ(gem->mesh->localScale(), Vector3{}) << "left shrunk in the pool";

    // The pool hands out its oldest parked copy; take them until this one comes back.
    game::CollectibleController* again = nullptr;
    // The count is bounded, so the test fails at the check below instead of looping for ever if
    // the copy does not come back. The spot is far outside the magnet range, so the pick-ups
    // already taken stay where they are.
    for (int i = 0; i < 5 && again != gem; ++i) again = Place(gemRecipe, {20, 0, 20});
    ASSERT_EQ(again, gem);
    // The scale is restored when the pick-up is handed out, not when it is parked.
    EXPECT_EQ(gem->mesh->localScale(), kMeshScale);
    // 0.8 s is longer than a whole jump of 0.6 s, so a flight left over from the first use would
    // have shown itself by now.
    Steps(8, 0.1);
    EXPECT_EQ(gem->transform().position(), (Vector3{20, 0, 20})) << "no old jump finishes";
}

TEST_F(CollectibleTest, EachCurrencyHasItsRecipeAndAnyOtherValueTheGems) {
    Build();
    // Has no prefab, which is enough here because the recipes are compared by pointer and not
    // spawned.
    spawner->dungeonTicketRecipe = std::make_shared<ovrel::PoolRecipe>("Ticket");
    EXPECT_EQ(spawner->GetResourceRecipe(ResourceType::Gem), gemRecipe);
    EXPECT_EQ(spawner->GetResourceRecipe(ResourceType::Ingot), ingotRecipe);
    EXPECT_EQ(spawner->GetResourceRecipe(ResourceType::DungeonTicket), spawner->dungeonTicketRecipe);
    // A value outside the enum falls back to the gems, so the caller still gets a usable recipe.
    EXPECT_EQ(spawner->GetResourceRecipe(static_cast<ResourceType>(9)), gemRecipe);
}

TEST_F(CollectibleTest, ARecipeWithoutAPoolGetsOneSoTheRewardIsNotLost) {
    Build();
    // Guards the premise: if the scene had made this pool already, the spawn below would prove
    // nothing.
    ASSERT_FALSE(ovrel::PoolingManager::instance->HasPool(*ingotRecipe));
    EXPECT_NE(spawner->SpawnResource(ResourceType::Ingot, {1, 0, 1}, 1), nullptr);
    EXPECT_TRUE(ovrel::PoolingManager::instance->HasPool(*ingotRecipe));
}

TEST_F(CollectibleTest, WithoutAPoolingManagerNothingIsPlaced) {
    Build();
    engine::Destroy(ovrel::PoolingManager::instance->gameObject());
    // Gives the destruction a frame to take effect before the spawn is tried.
    Step();
    // The result is null in this case, so callers have to check it before using the pick-up.
    EXPECT_EQ(spawner->SpawnResource(ResourceType::Gem, {}, 1), nullptr);
    EXPECT_EQ(log->Count(engine::LogType::Error, "No pooling manager to spawn TestGem"), 1);
}

TEST_F(CollectibleTest, WithoutAMovementSystemAPickUpLiesStillAndItsLeaveLogsOnce) {
    Build({.system = false});
    game::CollectibleController* gem = Place(gemRecipe, {0.5f, 0, 0});
    Steps(10, 0.1);
    EXPECT_EQ(gem->transform().position(), (Vector3{0.5f, 0, 0}));
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 0);
    // One error after ten frames: the missing system is not reported again in each of them.
    EXPECT_EQ(log->Count(engine::LogType::Error, "No collectible movement system"), 1);
}

TEST_F(CollectibleTest, AnEnemysDeathThrowsItsGemsAndCreditsItsOtherDrops) {
    Build({.collectRange = 0});
    game::EnemyUnit* enemy = nullptr;
    engine->Build([&] {
        GameObject* g = GameObject::Create("Enemy");
        // Far from the player at the origin and outside the magnet range, so where the gems land
        // is decided by the throw alone.
        g->transform().SetPosition({30, 0, 30});
        enemy = g->AddComponent<game::EnemyUnit>();
        g->AddComponent<game::ResourceCollectibleDropper>()->resourceDrops = {
            {ResourceType::Gem, 3, false},
            {ResourceType::Ingot, 2, false},
            {ResourceType::DungeonTicket, 1, false}};
    });
    Step();
    // Compared as a difference, so the check does not depend on what the system already holds.
    const int before = system->count();
    // Raised directly, so the drops are tested without any fight or damage.
    enemy->DeathEvent.Raise(*enemy);
    // Checked before a frame has run, so the ingots cannot have come through a pick-up.
    EXPECT_EQ(economy_test::Count(ResourceType::Ingot), 2) << "at once, without pick-ups";
    Step(0.1);
    // Three more pick-ups for the three gems; the ingots and the ticket add none.
    EXPECT_EQ(system->count(), before + 3);
    Steps(7, 0.1);  // the jumps land within 3 units of the enemy
    for (int i = 0; i < system->count(); ++i) {
        const Vector3 p = system->At(i)->transform().position();
        // The extra 0.001 allows for rounding at the edge of the throw radius.
        EXPECT_LE((p - Vector3{30, 0, 30}).magnitude(), 3.001f);
    }
}

}  // namespace

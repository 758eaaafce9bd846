/*
 * Checks object pooling from recipe to reuse: a manager builds one pool per recipe, parks inactive
 * copies under a node, and hands them out on request until Dispose brings them back. The fixture
 * registers the prefabs and fills in two shared recipes, but a test has to call MakeManager before
 * it can request anything. Copies handed out stay children of their parking node unless a test
 * moves them, so a node's child count is the number of copies made, not the number free. Most
 * checks read that count, the active flags and the log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "kit/pooling/ParticlePoolable.h"
#include "kit/pooling/Pool.h"
#include "kit/pooling/PoolingManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ovrel::ParentRecipePair;
using ovrel::ParticlePoolable;
using ovrel::PoolingManager;
using ovrel::PoolRecipe;
using ovrel::StandardPoolable;

namespace {

class Bullet : public MonoBehaviour {};
// No prefab here carries this component, which makes it the wrong type to ask for.
class Enemy : public MonoBehaviour {};

// Counts the pool events of a poolable and what it saw then.
struct EventLog {
    int leaves = 0, returns = 0;
    bool activeAtLeave = false;
    void OnLeave(StandardPoolable& p) {
        ++leaves;
        // Read during the event, because the flag may have changed by the time the test looks.
        activeAtLeave = p.gameObject()->activeSelf();
    }
    void OnReturn(StandardPoolable&) { ++returns; }
};

class PoolingTest : public testing_support::EngineTest {
  protected:
    // The same recipe object is given to the manager and later passed to Request, so both sides
    // refer to one recipe.
    std::shared_ptr<PoolRecipe> bullets = std::make_shared<PoolRecipe>("Bullets");
    std::shared_ptr<PoolRecipe> effects = std::make_shared<PoolRecipe>("Sparks");
    PoolingManager* manager = nullptr;

    PoolingTest() {
        AddScene(0, "level", [] {});
        engine->LoadScene(0);
        engine->RegisterPrefab("Bullet", [](Transform* parent) {
            GameObject* g = GameObject::Create("Bullet", parent);
            g->AddComponent<StandardPoolable>();
            g->AddComponent<Bullet>();
            return g;
        });
        engine->RegisterPrefab("Sparks", [](Transform* parent) {
            GameObject* g = GameObject::Create("Sparks", parent);
            auto* ps = g->AddComponent<ParticleSystem>();
            ps->main.duration = 0.5f;
            g->AddComponent<ParticlePoolable>();
            return g;
        });
        bullets->startingPoolSize = 3;
        bullets->poolablePrefab = "Bullet";
        effects->startingPoolSize = 2;
        effects->poolablePrefab = "Sparks";
    }

    // The recipes are assigned after AddComponent but inside the same Build block, and the pools
    // must be ready when it returns: tests request at once, without a Step. The manager starts as
    // a child of the second root, so being first among the roots later is a real change.
    void MakeManager(std::vector<ParentRecipePair> parented = {}) {
        engine->Build([&] {
            GameObject::Create("first root");
            GameObject* holder = GameObject::Create("holder");
            manager = GameObject::Create("Pools", &holder->transform())->AddComponent<PoolingManager>();
            manager->poolRecipes = {bullets, effects};
            manager->parentedRecipes = std::move(parented);
        });
    }
    // Looks through the manager's direct children only and gives null for an unknown name. The
    // nodes are named after the prefab, as in Bullet_Parent, not after the recipe.
    Transform* ParkingNode(const std::string& name) {
        for (Transform* t : manager->transform().children())
            if (t->name() == name) return t;
        return nullptr;
    }
};

TEST_F(PoolingTest, TheManagerComesFirstAndParksEachRecipeUnderItsOwnNode) {
    GameObject* authored = GameObject::Create("AuthoredParking");
    auto enemies = std::make_shared<PoolRecipe>("Enemies");
    // Uses the same prefab as the bullets, so the counts of 3 and 1 below show that the recipes
    // keep separate pools and parents.
    enemies->poolablePrefab = "Bullet";
    enemies->startingPoolSize = 1;
    MakeManager({ParentRecipePair{enemies, &authored->transform()}});
    EXPECT_EQ(engine->RootObjects(engine->activeScene()).front(), manager->gameObject());
    Transform* node = ParkingNode("Bullet_Parent");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->childCount(), 3);
    for (Transform* t : node->children()) EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(authored->transform().childCount(), 1);
    EXPECT_TRUE(manager->HasPool(*enemies));
}

TEST_F(PoolingTest, APoolNeverHandsOutItsLastParkedObject) {
    MakeManager();
    StandardPoolable* first = manager->Request(*bullets);
    StandardPoolable* second = manager->Request(*bullets);
    EXPECT_EQ(log->Count(LogType::Log, "Pool | No more inactive objects"), 0);
    // Two of the three copies are out and one is parked. This request does not simply drain the
    // pool: it logs the line and a fourth copy is made.
    StandardPoolable* third = manager->Request(*bullets);
    EXPECT_EQ(
        log->Count(LogType::Log, "Pool | No more inactive objects inside pool with parent: Bullet_Parent"),
        1);
    // Empty does not mean zero here: four copies exist and three are out, yet the pool with its
    // one parked object already counts as empty.
    EXPECT_TRUE(manager->IsPoolEmpty(*bullets));
    for (StandardPoolable* p : {first, second, third}) {
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_FALSE(p->insidePool);
    }
    for (StandardPoolable* p : {first, second, third}) p->Dispose();
    EXPECT_EQ(ParkingNode("Bullet_Parent")->childCount(), 4);
    EXPECT_FALSE(manager->IsPoolEmpty(*bullets));
}

TEST_F(PoolingTest, TheExhaustionLineIsForDevelopmentBuildsOnly) {
    settings.developmentBuild = false;
    Restart();
    // Registered again after the restart, this time without the Bullet component, which untyped
    // requests do not need.
    engine->RegisterPrefab("Bullet", [](Transform* parent) {
        GameObject* g = GameObject::Create("Bullet", parent);
        g->AddComponent<StandardPoolable>();
        return g;
    });
    engine->RegisterPrefab("Sparks", [](Transform* parent) { return GameObject::Create("Sparks", parent); });
    MakeManager();
    // Five requests against a starting size of 3 are sure to exhaust the pool, so the missing line
    // is due to the build setting.
    for (int i = 0; i < 5; ++i) ASSERT_NE(manager->Request(*bullets), nullptr);
    EXPECT_EQ(log->Count(LogType::Log, "No more inactive objects"), 0);
}

TEST_F(PoolingTest, DisposingTwiceReturnsOnceAndAHandPlacedObjectIsDestroyed) {
    MakeManager();
    StandardPoolable* p = manager->Request(*bullets);
    EventLog events;
    // The event keeps a plain pointer to the log, so the log has to outlive any call of the
    // handler.
    p->PoolReturnEvent.Add<&EventLog::OnReturn>(&events);
    // Moved out of the node and away from the origin, so Dispose has to bring it back to its
    // parent while its world position stays.
    p->transform().SetParent(nullptr);
    p->transform().SetPosition({4, 5, 6});
    p->Dispose();
    p->Dispose();
    EXPECT_EQ(events.returns, 1);
    EXPECT_EQ(p->transform().parent(), ParkingNode("Bullet_Parent"));
    EXPECT_EQ(p->transform().position(), (Vector3{4, 5, 6}));
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // Only one copy of it is parked: two requests later it is out, not twice.
    manager->Request(*bullets);
    manager->Request(*bullets);
    EXPECT_EQ(ParkingNode("Bullet_Parent")->childCount(), 3);

    // Never came from a pool, so it has nowhere to return to; Dispose destroys it, which shows
    // after the Step.
    Ref<StandardPoolable> loose = GameObject::Create("loose")->AddComponent<StandardPoolable>();
    loose->Dispose();
    Step();
    EXPECT_FALSE(loose);
}

TEST_F(PoolingTest, TheCallbackSeesTheObjectInactiveAndLeaveHandlersSeeItActive) {
    MakeManager();
    // Starts as true, so the check below fails if the callback does not run.
    bool activeInCallback = true;
    EventLog events;
    // Subscribe on the object that will come out next.
    StandardPoolable* next = manager->Request(*bullets);
    next->Dispose();
    manager->Request(*bullets)->Dispose();  // rotate the queue so `next` is oldest again
    next->PoolLeaveEvent.Add<&EventLog::OnLeave>(&events);
    StandardPoolable* got = nullptr;
    // Requests until the watched object comes out and gives up after three tries; the assertion
    // after the loop tells the two endings apart.
    for (int i = 0; i < 3 && got != next; ++i)
        got = manager->Request(*bullets,
                               [&](StandardPoolable& p) { activeInCallback = p.gameObject()->activeSelf(); });
    ASSERT_EQ(got, next);
    // The order is callback, activation, leave event: a callback can set the object up before it
    // becomes active.
    EXPECT_FALSE(activeInCallback);
    EXPECT_EQ(events.leaves, 1);
    EXPECT_TRUE(events.activeAtLeave);
}

TEST_F(PoolingTest, ATypedRequestForTheWrongTypeTakesNothingFromThePool) {
    MakeManager();
    Bullet* b = manager->Request<Bullet>(*bullets);
    ASSERT_NE(b, nullptr);
    // Includes the copy handed out just above, which is still a child of the node. An unchanged
    // count means that the failed request made no new copy.
    const int parked = ParkingNode("Bullet_Parent")->childCount();
    EXPECT_EQ(manager->Request<Enemy>(*bullets), nullptr);
    EXPECT_EQ(log->Count(LogType::Error, "recipe Bullets"), 1);
    EXPECT_EQ(ParkingNode("Bullet_Parent")->childCount(), parked);
    int active = 0;
    for (Bullet* each : FindObjectsOfType<Bullet>(false)) active += each->gameObject()->activeInHierarchy();
    EXPECT_EQ(active, 1);  // only the one handed out before
    // The pool still serves the right type after the refusal, and a recipe can be asked directly
    // while a manager is live.
    EXPECT_NE(bullets->Request<Bullet>(), nullptr);
}

TEST_F(PoolingTest, ARecipeRequestWithoutAManagerGivesNone) {
    // MakeManager is not called in this test. Both forms of the request return null and log one
    // error apiece.
    EXPECT_EQ(bullets->Request(), nullptr);
    EXPECT_EQ(bullets->Request<Bullet>(), nullptr);
    EXPECT_EQ(log->Count(LogType::Error, "No live PoolingManager"), 2);
}

TEST_F(PoolingTest, DestroyedParkedObjectsAreSkipped) {
    MakeManager();
    Transform* node = ParkingNode("Bullet_Parent");
    Destroy(node->GetChild(0)->gameObject());
    Destroy(node->GetChild(1)->gameObject());
    Step();
    // One of the three starting copies is left alive. The request has to pass over the destroyed
    // ones and still give a live, active object.
    StandardPoolable* p = manager->Request(*bullets);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->alive());
    EXPECT_TRUE(p->gameObject()->activeSelf());
}

TEST_F(PoolingTest, AParticleEffectPlaysWhenRequestedAndReturnsWhenItStops) {
    MakeManager();
    auto* fx = manager->Request<ParticlePoolable>(*effects);
    ASSERT_NE(fx, nullptr);
    ASSERT_TRUE(fx->particle);
    EXPECT_TRUE(fx->particle->isPlaying());
    Steps(20, 0.05);  // 1 s, past the 0.5 s duration
    // Nothing here calls Dispose: the effect goes back to its pool on its own when it stops.
    EXPECT_TRUE(fx->insidePool);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_FALSE(fx->particle->isPlaying());
    // Parked effects do not play by themselves.
    for (Transform* t : ParkingNode("Sparks_Parent")->children())
        EXPECT_FALSE(t->gameObject()->GetComponent<ParticleSystem>()->isPlaying());
}

// A starting size above the limit makes the limit's copies, with an error
// line, and no size arithmetic overflows (2 * INT_MAX once did). The
// template here is broken, so the pool stops after its first try.
TEST_F(PoolingTest, AStartingSizeAboveTheLimitIsCappedWithoutOverflow) {
    // The expected error text below spells out the number, so a changed limit should stop the
    // build here first.
    static_assert(PoolRecipe::kMaxStartingPoolSize == 100'000);
    engine->RegisterPrefab("Broken", [](Transform* parent) { return GameObject::Create("Broken", parent); });
    // The sizes are one above the limit, a value whose double (3,000,000,000) no longer fits an
    // int, and the largest int.
    for (const int size : {PoolRecipe::kMaxStartingPoolSize + 1, 1'500'000'000, INT_MAX}) {
        SCOPED_TRACE(size);
        // Cleared for each size, so the count of 1 belongs to this round.
        log->Clear();
        PoolRecipe recipe("Huge");
        recipe.poolablePrefab = "Broken";
        recipe.startingPoolSize = size;
        std::shared_ptr<ovrel::Pool> pool;
        ASSERT_NO_THROW(pool = ovrel::Pool::Create(recipe, nullptr));
        EXPECT_EQ(pool->parkedCount(), 0);
        EXPECT_EQ(log->Count(LogType::Error, "is above the limit of 100000; 100000 are made"), 1);
    }
    // At the limit: no error line.
    log->Clear();
    PoolRecipe atLimit("AtLimit");
    atLimit.poolablePrefab = "Broken";
    // The limit itself is allowed: the error line starts at one more.
    atLimit.startingPoolSize = PoolRecipe::kMaxStartingPoolSize;
    ovrel::Pool::Create(atLimit, nullptr);
    EXPECT_EQ(log->Count(LogType::Error, "is above the limit"), 0);
}

}  // namespace

// Spawners: their generator, the enemies that come back after a run left
// unfinished, placement against walls, the loop's increases, one burst per
// load, and the death record with its erasure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/dungeon/XorShift32.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/physics/Physics.h"
#include "tests/game/dungeon/DungeonTestScene.h"

using namespace engine;
using game::EnemySpawner;
using game::EnemySpawnInfo;

namespace {

TEST(XorShift32, StepsAndFloatsMatchHandComputedValues) {
    // By hand with shifts 13, 17 and 5: 1 becomes 8193, the right shift adds nothing, and 8193 ^
    // (8193 << 5) = 270369.
    EXPECT_EQ(game::XorShift32::Step(1), 270369u);
    EXPECT_EQ(game::XorShift32::Step(270369u), 67634689u);
    game::XorShift32 r(1);  // seeded: one step
    EXPECT_EQ(r.state(), 270369u);
    EXPECT_FLOAT_EQ(r.NextFloat(), 528.0f / 8388608.0f);  // 270369 >> 9 = 528
    EXPECT_EQ(r.state(), 67634689u);
    // NextFloat converts the current state first and steps afterwards, so the second float comes
    // from 67634689 >> 9 = 132099.
    EXPECT_FLOAT_EQ(r.NextFloat(), 132099.0f / 8388608.0f);
    EXPECT_NEAR(r.NextFloat(), 0.6164040565f, 1e-7f);
    EXPECT_EQ(game::XorShift32::ToFloat(0), 0.0f);
    // Dropping nine bits leaves 23, which a float holds exactly. The largest result therefore
    // stays below 1 instead of rounding up to it.
    EXPECT_FLOAT_EQ(game::XorShift32::ToFloat(0xFFFFFFFFu), 8388607.0f / 8388608.0f);
    EXPECT_LT(game::XorShift32::ToFloat(0xFFFFFFFFu), 1.0f);
}

// The result is elapsed / cooldown rounded down: 150 / 60 = 2.5 gives 2. A negative time, a
// cooldown of zero or less and NaN give 0. A quotient too large for an int, such as 1e30 / 1e-30,
// is held at the int maximum, and inf / inf is NaN and so gives 0.
TEST(EnemySpawnerReturns, OnePerCooldownAndNoneForBadInput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float elapsed, cooldown;
        int returned;
    } cases[] = {
        {150, 60, 2},
        {59.9f, 60, 0},
        {-5, 60, 0},
        {100, 0, 0},
        {100, -1, 0},
        {nan, 60, 0},
        {100, nan, 0},
        {inf, 60, std::numeric_limits<int>::max()},
        {1e30f, 1e-30f, std::numeric_limits<int>::max()},
        {inf, inf, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnemySpawner::ReturnedEnemies(c.elapsed, c.cooldown), c.returned)
            << c.elapsed << " / " << c.cooldown;
}

class EnemySpawnerTest : public dungeon_test::DungeonTest {
  protected:
    EnemySpawnerTest() {
        MakePlayer({0, 0, 0});
        MakeSystem();
        recipes = MakeRecipes(3);
    }
    // A forced random value is static state that would carry over into the next test.
    ~EnemySpawnerTest() override { Random::ClearForced(); }

    // A last run left unfinished `secondsAgo` seconds before the scene wakes,
    // with kills {3, 2} of the first spawner recorded.
    void LeftUnfinished(float secondsAgo, int dungeonIndex = 0) {
        game::DungeonManager::Data run;
        run.exitedDungeonWithoutFinishing = true;
        // The time is on the clock that starts with the app. A negative secondsAgo puts the exit
        // in the future, which is how an exit time looks once a restart has set that clock back.
        run.lastDungeonExitTime = static_cast<float>(Time::realtimeSinceStartup()) - secondsAgo;
        run.currentDungeonIndex = dungeonIndex;
        run.lastTotalDungeonTime = 60;
        WriteRun(run);
        game::EnemySpawnManager::Data kills;
        // The first argument is the spawner's place in its manager's list, the second the entry in
        // that spawner's spawnInfo.
        kills.AddEnemyDeath(0, 0);
        kills.AddEnemyDeath(0, 0);
        kills.AddEnemyDeath(0, 0);
        kills.AddEnemyDeath(0, 1);
        kills.AddEnemyDeath(0, 1);
        ovrel::SaveUtility::SaveToDisk(game::EnemySpawnManager::SAVE_NAME, kills);
    }
    // The fields of an entry are recipe, count, base health and base speed. A count of 0 keeps the
    // entry in the list without spawning from it.
    std::vector<EnemySpawnInfo> TwoKinds(int first = 5, int second = 4) {
        return {{recipes[0], first, 20, 3}, {recipes[1], second, 30, 2}};
    }
    void WalkToSpawners() {
        // Two units short of the spawners at z = 20, inside their range of 8.
        player->transform().SetPosition({0, 0, 18});
        Steps(20);
    }
    // Steps until the first spawner's burst, and no further: its enemies
    // stand where it placed them.
    void WalkUntilBurst() {
        player->transform().SetPosition({0, 0, 18});
        // Stops at the burst because further steps would let the enemies walk off. The limit of 30
        // steps ends the loop if no burst comes.
        for (int i = 0; i < 30 && !spawners[0]->hasSpawned(); ++i) Step();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(spawners[0]->hasSpawned());
    }

    std::vector<std::shared_ptr<ovrel::PoolRecipe>> recipes;
};

// The record holds kills {3, 2} out of {5, 4}, so {2, 2} survive. After 150 s at a cooldown of 60
// two enemies return, and both go to the first entry: {4, 2}. An hour would return 60, but no
// entry grows past its own count, so the result is {5, 4}. An exit time in the future returns
// none.
TEST_F(EnemySpawnerTest, KilledEnemiesStayDeadExceptOnePerCooldownEarlierEntriesFirst) {
    struct Case {
        const char* what;
        bool leftUnfinished;
        float secondsAgo;
        float cooldown;
        int first, second;
    } cases[] = {
        {"first visit", false, 0, 60, 5, 4}, {"back after 150 s", true, 150, 60, 4, 2},
        {"back at once", true, 1, 60, 2, 2}, {"after an app restart", true, -500, 60, 2, 2},
        {"cooldown 0", true, 150, 0, 2, 2},  {"back after an hour", true, 3600, 60, 5, 4},
    };
    for (const Case& c : cases) {
        Restart();
        MakePlayer({0, 0, 0});
        MakeSystem();
        recipes = MakeRecipes(3);
        // Both records must be on disk before the two managers are built.
        if (c.leftUnfinished) LeftUnfinished(c.secondsAgo);
        MakeDungeonManager();
        MakeSpawners({TwoKinds()});
        // Set before the first Step, so that the cooldown is in place when the counts are worked
        // out.
        spawners[0]->respawnCooldown = c.cooldown;
        Step();
        EXPECT_EQ(spawners[0]->spawnInfo[0].spawnCount, c.first) << c.what;
        EXPECT_EQ(spawners[0]->spawnInfo[1].spawnCount, c.second) << c.what;
        WalkToSpawners();
        EXPECT_EQ(LiveOf(recipes[0]), c.first) << c.what;
        EXPECT_EQ(LiveOf(recipes[1]), c.second) << c.what;
    }
}

TEST_F(EnemySpawnerTest, TheReturnedEnemiesLeaveTheRecordWithTheNextKill) {
    LeftUnfinished(150);
    MakeDungeonManager();
    auto* manager = MakeSpawners({TwoKinds()});
    Step();
    // Two returned enemies are taken off the first entry's three kills, in memory: 3 - 2 = 1. The
    // second entry keeps its 2.
    EXPECT_EQ(manager->data.spawnerData.at(0).enemyDeathCounts, (std::vector<int>{1, 2}));
    WalkToSpawners();
    for (auto* e : LiveEnemies())
        if (e->enemyRecipe == recipes[1]) {
            e->unit->TakeDamage(1000);
            break;
        }
    const auto saved = ovrel::SaveUtility::LoadFromDisk<game::EnemySpawnManager::Data>("DungeonSpawners");
    ASSERT_TRUE(saved);
    // The kill raises the second entry from 2 to 3, and the same write stores the lowered first
    // entry. Had the returns stayed out of the record, this would read {3, 3}.
    EXPECT_EQ(saved->spawnerData.at(0).enemyDeathCounts, (std::vector<int>{1, 3}));
}

TEST_F(EnemySpawnerTest, EnemiesStandOnTheGroundWithinTheRadiusOrOneMetreShortOfAWall) {
    MakeDungeonManager();
    // A wall across the north side, 2 m from the spawner at z = 20.
    Wall({0, 2, 22.5f}, {20, 4, 1});
    // The radius of 6 reaches well past the wall, so that some of the drawn places have to be
    // pulled back.
    MakeSpawners({{{recipes[0], 12, 20, 3}}}, {0, 2, 20}, 6);
    WalkUntilBurst();
    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 12u);
    int shortened = 0;
    for (auto* e : enemies) {
        const Vector3 p = e->transform().position();
        EXPECT_EQ(p.y, 0);
        // The offset from the spawner on the ground plane; heights are left out of the radius
        // check.
        const Vector3 flat{p.x, 0, p.z - 20};
        EXPECT_LE(flat.magnitude(), 6.0f + 1e-4f);
        EXPECT_LT(p.z, 22.0f);  // never at or past the wall's face
        RaycastHit hit;
        // An enemy right on the spawner has no direction to cast along, so it is passed over.
        if (flat.magnitude() > 1e-3f &&
            Physics::Raycast({0, 3, 20}, flat.normalized(), hit, flat.magnitude() + 1.001f,
                             1 << enemy_test::kObstacleLayer)) {
            // The ray runs through the enemy and about a metre beyond it, at height 3, below the
            // wall's top at 4. If it meets the wall, the enemy must stand exactly one metre before
            // the hit point; standing any closer fails here.
            EXPECT_NEAR(hit.distance, flat.magnitude() + 1, 1e-3f);
            ++shortened;
        }
    }
    // Without one shortened enemy, the wall check above would have tested nothing.
    EXPECT_GT(shortened, 0);
}

TEST_F(EnemySpawnerTest, WithNoDistanceTheEnemiesStandOnTheSpawnerAndNoRayIsCast) {
    MakeDungeonManager();
    Wall({0, 1, 20}, {0.2f, 2, 0.2f});  // a post right on the spawner
    MakeSpawners({{{recipes[0], 3, 20, 3}}}, {1, 2, 20}, 4);
    // A random value of 0 makes the drawn distance 0, so the enemies take the spawner's x and z
    // exactly and drop from its height of 2 to the ground.
    Random::Force(0);
    WalkUntilBurst();
    for (auto* e : LiveEnemies()) {
        const Vector3 p = e->transform().position();
        EXPECT_EQ(p.x, 1);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.z, 20);
    }
}

// The loop is the dungeon index divided by the three scenes, rounded down, and the increases add
// up rather than compound. Index 6 is loop 2: health 20 * (1 + 2 * 0.5) = 40 and speed 3 * (1 + 2
// * 0.25) = 4.5. Index 2 is still loop 0 and changes nothing.
TEST_F(EnemySpawnerTest, TheLoopScalesHealthAndSpeedAndTheSpeedEventCarriesTheMultiplier) {
    struct Case {
        int dungeonIndex;
        float health, speed;
    } cases[] = {{0, 20, 3}, {2, 20, 3}, {3, 30, 3.75f}, {6, 40, 4.5f}};
    for (const Case& c : cases) {
        Restart();
        MakePlayer({0, 0, 0});
        MakeSystem();
        recipes = MakeRecipes(1);
        game::DungeonManager::Data run;
        run.currentDungeonIndex = c.dungeonIndex;
        WriteRun(run);
        MakeDungeonManager({3, 4, 5}, 60, 0.5f, 0.25f);
        MakeSpawners({{{recipes[0], 2, 20, 3}}});
        std::vector<float> speeds;
        // The copies are still parked in their pool here, and the listeners must be on them before
        // the burst sets their speed. All copies get one, as it is not known which the pool will
        // hand out.
        for (auto* m : engine->FindObjectsOfType<game::EnemyMovementController>(true)) {
            m->speedMultiplier = 2;
            m->MoveSpeedUpdatedEvent.Add([&speeds](float v) { speeds.push_back(v); });
        }
        WalkToSpawners();
        const auto enemies = LiveEnemies();
        ASSERT_EQ(enemies.size(), 2u) << c.dungeonIndex;
        for (auto* e : enemies) {
            EXPECT_FLOAT_EQ(e->unit->GetMaxHealth(), c.health) << c.dungeonIndex;
            EXPECT_FLOAT_EQ(e->unit->GetCurrentHealth(), c.health) << c.dungeonIndex;
            EXPECT_FLOAT_EQ(e->movement->speed, c.speed) << c.dungeonIndex;
        }
        ASSERT_FALSE(speeds.empty());
        // The last event carries the speed times the multiplier, 3.75 * 2 = 7.5 for index 3, while
        // the speed field itself stays at 3.75.
        EXPECT_FLOAT_EQ(speeds.back(), c.speed * 2) << c.dungeonIndex;
    }
}

TEST_F(EnemySpawnerTest, ASpawnerBurstsOncePerLoadAndOnlyWhenThePlayerComesClose) {
    MakeDungeonManager();
    MakeSpawners({TwoKinds(2, 1)});
    // The player still stands at the origin, 20 units away, so waiting alone must not set the
    // spawner off.
    Steps(30);
    EXPECT_TRUE(LiveEnemies().empty());
    EXPECT_FALSE(spawners[0]->hasSpawned());
    WalkToSpawners();
    EXPECT_EQ(LiveEnemies().size(), 3u);
    // The spawner switches itself off after its burst, which is what stops a second one.
    EXPECT_FALSE(spawners[0]->enabled());
    // Clears the scene, so that any enemy found at the end could only come from a second burst.
    for (auto* e : LiveEnemies()) e->unit->TakeDamage(1000);
    // Leaves the range first, so that the next walk is a fresh approach.
    player->transform().SetPosition({0, 0, 0});
    Steps(10);
    WalkToSpawners();
    EXPECT_TRUE(LiveEnemies().empty());
}

TEST_F(EnemySpawnerTest, KillsAreRecordedPerEntryAndForeignEnemiesAreNot) {
    MakeDungeonManager();
    auto* manager = MakeSpawners({TwoKinds(2, 2), TwoKinds(1, 1)});
    WalkToSpawners();
    // Both spawners stand at the same point and burst together: 2 + 2 + 1 + 1.
    ASSERT_EQ(LiveEnemies().size(), 6u);
    // An enemy of a recipe that no spawner lists is not recorded.
    auto* foreign = ovrel::PoolingManager::instance->Request<game::EnemyPoolable>(*recipes[2]);
    ASSERT_NE(foreign, nullptr);
    // The handler is called directly, because this enemy came straight from the pool and not
    // through a spawner.
    spawners[0]->OnEnemyDeath(*foreign->unit);
    // A foreign death must not even add empty rows to the record.
    EXPECT_TRUE(manager->data.spawnerData.empty());
    EXPECT_FALSE(HasSave("DungeonSpawners"));

    // A kill for the second spawner while the record is still empty, so both levels of the list
    // have to grow.
    manager->AddEnemyDeath(*spawners[1], 1);
    const auto saved = ovrel::SaveUtility::LoadFromDisk<game::EnemySpawnManager::Data>("DungeonSpawners");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->spawnerData.size(), 2u);
    // The first spawner gets an empty row that keeps the second at index 1. In the same way the
    // unkilled entry 0 is filled in with a zero.
    EXPECT_TRUE(saved->spawnerData[0].enemyDeathCounts.empty());
    EXPECT_EQ(saved->spawnerData[1].enemyDeathCounts, (std::vector<int>{0, 1}));
    // An entry beyond the stored counts reads as no deaths, so short rows are valid.
    EXPECT_EQ(saved->spawnerData[1].GetEnemyDeathCount(5), 0);
}

TEST_F(EnemySpawnerTest, DeathAndCompletionEraseTheRecordAndNothingIsWrittenAfter) {
    for (bool byDeath : {true, false}) {
        Restart();
        MakePlayer({0, 0, 0});
        MakeSystem();
        recipes = MakeRecipes(1);
        auto* dungeon = MakeDungeonManager();
        MakeSpawners({{{recipes[0], 3, 20, 3}}});
        WalkToSpawners();
        auto enemies = LiveEnemies();
        ASSERT_EQ(enemies.size(), 3u);
        enemies[0]->unit->TakeDamage(1000);
        // Shows that a record exists, so that its absence below means it was erased.
        EXPECT_TRUE(HasSave("DungeonSpawners")) << byDeath;
        if (byDeath)
            unit->TakeDamage(1000);
        else
            dungeon->DungeonFinishedEvent.Raise();
        EXPECT_FALSE(HasSave("DungeonSpawners")) << byDeath;
        // A kill after the end of the run must not bring the file back, or the next run would
        // start with dead enemies.
        enemies[1]->unit->TakeDamage(1000);
        EXPECT_FALSE(HasSave("DungeonSpawners")) << byDeath;
    }
}

TEST_F(EnemySpawnerTest, ASpawnerWithoutAManagerSpawnsInFullAndRecordsNothing) {
    // The record on disk would cut the counts to {2, 2}. The full 5 and 4 below show that a
    // spawner without a manager does not apply it.
    LeftUnfinished(1);
    MakeDungeonManager();
    EnemySpawner* loose = nullptr;
    engine->Build([&] {
        auto* g = GameObject::Create("LooseSpawner");
        g->transform().SetPosition({0, 0, 20});
        loose = g->AddComponent<EnemySpawner>();
        loose->spawnInfo = TwoKinds();
        loose->maxSpawnDistance = 8;
    });
    EXPECT_TRUE(log->Contains("has no EnemySpawnManager above it"));
    WalkToSpawners();
    EXPECT_EQ(LiveOf(recipes[0]), 5);
    EXPECT_EQ(LiveOf(recipes[1]), 4);
    // Removes the record that this test wrote itself, so that a file found below could only come
    // from the kill.
    ovrel::SaveUtility::EraseData("DungeonSpawners");
    LiveEnemies()[0]->unit->TakeDamage(1000);
    EXPECT_FALSE(HasSave("DungeonSpawners"));
}

TEST_F(EnemySpawnerTest, ASpawnerMissingFromItsManagersListRecordsNothing) {
    MakeDungeonManager();
    // The manager is built with no spawners, so the one added under it later has a manager but no
    // place in its list.
    auto* manager = MakeSpawners({});
    EnemySpawner* late = nullptr;
    engine->Build([&] {
        auto* g = GameObject::Create("LateSpawner", &manager->transform());
        g->transform().SetPosition({0, 0, 20});
        late = g->AddComponent<EnemySpawner>();
        late->spawnInfo = TwoKinds(1, 0);
        late->maxSpawnDistance = 8;
    });
    // With no index there is no row to file a kill under, so its deaths are dropped.
    EXPECT_EQ(manager->IndexOf(*late), -1);
    WalkToSpawners();
    ASSERT_EQ(LiveEnemies().size(), 1u);
    LiveEnemies()[0]->unit->TakeDamage(1000);
    EXPECT_TRUE(manager->data.spawnerData.empty());
    EXPECT_FALSE(HasSave("DungeonSpawners"));
}

TEST_F(EnemySpawnerTest, ADestroyedSpawnerLeavesNoHandlerOnItsEnemies) {
    MakeDungeonManager();
    MakeSpawners({TwoKinds(1, 0)});
    WalkToSpawners();
    // Taken before the spawner is destroyed; the enemy stays in the scene without it.
    auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    Destroy(spawners[0]->gameObject());
    // Lets the destruction take effect before the enemy dies.
    Step();
    enemies[0]->unit->TakeDamage(1000);  // would call into the destroyed spawner
    EXPECT_FALSE(HasSave("DungeonSpawners"));
}

}  // namespace

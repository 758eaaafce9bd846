// Authored sizes above their limits, and authored tables the parser rejects:
// one error line naming the file and the member, the limit used, nothing
// thrown past the build.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/Game.h"
#include "content/definitions/Definition.h"
#include "content/enemies/CombatPrefabs.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using content::Definition;
using content::DefinitionError;
using engine::LogType;

constexpr int kPoolLimit = ovrel::PoolRecipe::kMaxStartingPoolSize;
constexpr int kCastLimit = game::EnemyMovementSystem::kMaxCastsPerEnemy;
static_assert(kPoolLimit == 100'000 && kCastLimit == 64);

class AuthoredLimitsTest : public testing_support::EngineTest {
  protected:
    // The folder holds the authored dungeons beside the table under test, so
    // that registering the game reads nothing else that is missing.
    AuthoredLimitsTest() {
        std::filesystem::copy_file(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / "dungeons.json",
                                   folder.path() / "dungeons.json");
    }
    testing_support::TempDir folder;

    // The authored enemies.json, changed by `edit`, in a folder of its own.
    content::GameSetup WithEnemies(const std::function<void(nlohmann::ordered_json&)>& edit) {
        std::ifstream in(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / "enemies.json");
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
        edit(j);
        std::ofstream(folder.path() / "enemies.json", std::ios::trunc) << j.dump(2);
        return Folder();
    }
    // The folder, with the other definitions RegisterGame reads as authored.
    content::GameSetup Folder() {
        std::filesystem::copy_file(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / "pickups.json",
                                   folder.path() / "pickups.json",
                                   std::filesystem::copy_options::overwrite_existing);
        content::GameSetup setup;
        setup.dataFolder = folder.path();
        return setup;
    }
    content::GameSetup WithEnemiesText(const std::string& text) {
        std::ofstream(folder.path() / "enemies.json", std::ios::binary | std::ios::trunc) << text;
        return Folder();
    }
};

TEST_F(AuthoredLimitsTest, ASizeAboveItsLimitIsOneErrorNamingTheMemberAndGivesTheLimit) {
    struct Case {
        const char* text;
        int expected;
        bool error;
    };
    const Case cases[] = {
        {"0", 0, false},
        {"20", 20, false},
        {"100000", 100000, false},
        {"100001", 100000, true},
        {"100000000", 100000, true},
        {"1500000000", 100000, true},
        {"2147483647", 100000, true},
        {"3000000000", 100000, true},            // beyond an int
        {"18446744073709551615", 100000, true},  // the largest unsigned 64-bit number
        {"-5", -5, false},                       // as Int(): the lower bound is the reader's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log->Clear();
        const Definition d =
            Definition::Parse(std::string(R"({"pool": {"poolSize": )") + c.text + "}}", "sizes.json");
        EXPECT_EQ(d["pool"]["poolSize"].IntAtMost(kPoolLimit), c.expected);
        const std::string line = std::string("sizes.json: pool.poolSize: ") + c.text +
                                 " is above the limit of 100000; 100000 is used";
        EXPECT_EQ(log->Count(LogType::Error, line), c.error ? 1 : 0)
            << ::testing::PrintToString(log->Messages());
        EXPECT_EQ(log->CountOf(LogType::Error), c.error ? 1 : 0);
    }
    // Not a whole number: the reader's own errors, thrown as before.
    for (const char* text : {"1e8", "2.5", "\"12\"", "null", "[3]"}) {
        SCOPED_TRACE(text);
        const Definition d = Definition::Parse(std::string(R"({"poolSize": )") + text + "}", "sizes.json");
        EXPECT_THROW(d["poolSize"].IntAtMost(kPoolLimit), DefinitionError);
    }
}

TEST_F(AuthoredLimitsTest, PoolSizesAboveTheLimitAreCappedAtRegistrationWithOneErrorEach) {
    const auto setup = WithEnemies([](nlohmann::ordered_json& j) {
        j["enemies"][1]["poolSize"] = 1'500'000'000;
        j["playerBullet"]["poolSize"] = 100'000'000;
    });
    content::RegisterGame(*engine, setup);
    EXPECT_EQ(
        log->Count(
            LogType::Error,
            "enemies.json: enemies[1].poolSize: 1500000000 is above the limit of 100000; 100000 is used"),
        1)
        << ::testing::PrintToString(log->Messages());
    EXPECT_EQ(
        log->Count(
            LogType::Error,
            "enemies.json: playerBullet.poolSize: 100000000 is above the limit of 100000; 100000 is used"),
        1);
    EXPECT_EQ(log->CountOf(LogType::Error), 2);
    // Registered all the same, with the limit.
    ASSERT_TRUE(content::CombatRecipe("Enemy.Shooter"));
    EXPECT_EQ(content::CombatRecipe("Enemy.Shooter")->startingPoolSize, kPoolLimit);
    EXPECT_EQ(content::CombatRecipe("PlayerBullet")->startingPoolSize, kPoolLimit);
    EXPECT_EQ(content::CombatRecipe("Enemy.Melee")->startingPoolSize, 20);
    EXPECT_TRUE(engine->HasPrefab("Enemy.Shooter"));
}

TEST_F(AuthoredLimitsTest, AFanAboveTheLimitIsCappedAtTheSceneBuildWithOneError) {
    const auto setup =
        WithEnemies([](nlohmann::ordered_json& j) { j["movementSystem"]["castsPerEnemy"] = 2'000'000'000; });
    game::EnemyMovementSystem* system = nullptr;
    engine->Build([&] {
        system = engine::GameObject::Create("EnemyMovementSystem")->AddComponent<game::EnemyMovementSystem>();
        content::ConfigureMovementSystem(*system, setup);
    });
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->castsPerEnemy, kCastLimit);
    EXPECT_EQ(system->raycastLocalDirections.size(), static_cast<std::size_t>(kCastLimit));
    EXPECT_EQ(
        log->Count(
            LogType::Error,
            "enemies.json: movementSystem.castsPerEnemy: 2000000000 is above the limit of 64; 64 is used"),
        1)
        << ::testing::PrintToString(log->Messages());
    EXPECT_EQ(log->CountOf(LogType::Error), 1);
    EXPECT_EQ(log->CountOf(LogType::Warning), 0);  // the system had nothing left to lower
}

// Texts the parser rejects, numbers beyond a double among them, and values of
// the wrong type: a DefinitionError naming the file (and the member), caught
// by the registration, which registers no enemy and throws nothing.
TEST_F(AuthoredLimitsTest, ARejectedTableIsOneErrorNamingTheFileAndRegistersNothing) {
    struct Case {
        std::string text;
        std::string line;
    };
    const std::vector<Case> cases{
        {"1e400", "enemies.json: is not JSON"},
        {"[1e400]", "enemies.json: is not JSON"},
        {R"({"key": 1e400})", "enemies.json: is not JSON"},
        {R"({"enemies": [{"name": "Melee", "poolSize": 1e400}]})", "enemies.json: is not JSON"},
        {R"({"enemies": [{"name": "Melee", "poolSize": "20"}]})",
         "enemies.json: enemies[0].poolSize: expected a whole number"},
        {R"({"enemies": [{"name": "Melee", "poolSize": 20, "capsuleRadius": "0.4"}]})",
         "enemies.json: enemies[0].capsuleRadius: expected a number"},
        {R"({"enemies": [{"name": "Melee", "poolSize": 20, "capsuleRadius": 1e300}]})",
         "enemies.json: enemies[0].capsuleRadius: is out of range"},
        {R"({"enemies": {"name": "Melee"}})", "enemies.json: enemies: expected an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        log->Clear();
        const auto setup = WithEnemiesText(c.text);
        EXPECT_NO_THROW(content::RegisterGame(*engine, setup));
        EXPECT_EQ(log->Count(LogType::Error, c.line), 1) << ::testing::PrintToString(log->Messages());
        EXPECT_EQ(log->CountOf(LogType::Error), 1);
        EXPECT_FALSE(engine->HasPrefab("Enemy.Melee"));
        EXPECT_FALSE(engine->HasPrefab("PlayerBullet"));
    }
}

}  // namespace

// The authored enemy table mutated at random, seeded with the texts that once
// escaped the reader or sized memory without bound: registration never throws;
// it registers every enemy or none (with one error line naming the file); a
// size above its limit is an error line and the limit; the movement system's
// fan stays within its bounds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/Game.h"
#include "content/definitions/Definition.h"
#include "content/enemies/CombatPrefabs.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/JsonMutator.h"

namespace {

using engine::LogType;

std::string Authored() {
    std::ifstream in(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / "enemies.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> Seeds() {
    const std::string a = Authored();
    return {
        a,
        "1e400",
        "[1e400]",
        R"({"key": 1e400})",
        Replaced(a, R"("poolSize": 20)", R"("poolSize": 1e400)"),
        Replaced(a, R"("poolSize": 20)", R"("poolSize": 1500000000)"),
        Replaced(a, R"("poolSize": 20)", R"("poolSize": 100000000)"),
        Replaced(a, R"("poolSize": 20)", R"("poolSize": "20")"),
        Replaced(a, R"("poolSize": 24)", R"("poolSize": 18446744073709551615)"),
        Replaced(a, R"("castsPerEnemy": 5)", R"("castsPerEnemy": 2000000000)"),
        Replaced(a, R"("castsPerEnemy": 5)", R"("castsPerEnemy": 1e400)"),
        Replaced(a, R"("capsuleRadius": 0.4)", R"("capsuleRadius": "0.4")"),
    };
}

class DefinitionFuzzTest : public testing_support::EngineTest {
  protected:
    // The folder holds the authored dungeons beside the table under test, so
    // that registering the game reads nothing else that is missing.
    DefinitionFuzzTest() {
        std::filesystem::copy_file(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / "dungeons.json",
                                   folder.path() / "dungeons.json");
    }
    testing_support::TempDir folder;

    void Check(const std::string& text) {
        Restart();
        std::ofstream(folder.path() / "enemies.json", std::ios::binary | std::ios::trunc) << text;
        // The other definitions RegisterGame reads stay as authored.
        std::filesystem::copy_file(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / "pickups.json",
                                   folder.path() / "pickups.json",
                                   std::filesystem::copy_options::overwrite_existing);
        content::GameSetup setup;
        setup.dataFolder = folder.path();
        ASSERT_NO_THROW(content::RegisterGame(*engine, setup)) << text;
        int limitErrors = 0, otherErrors = 0;
        for (const std::string& m : log->Messages(LogType::Error)) {
            EXPECT_EQ(m.rfind("enemies.json: ", 0), 0u) << m;
            (m.find("is above the limit of") != std::string::npos ? limitErrors : otherErrors)++;
        }
        EXPECT_LE(otherErrors, 1) << text;
        const bool registered = engine->HasPrefab("PlayerBullet");
        EXPECT_EQ(registered, otherErrors == 0) << text;
        if (registered) {
            for (const char* kind : content::kEnemyKinds) {
                const auto recipe = content::CombatRecipe(std::string("Enemy.") + kind);
                if (!recipe) continue;  // a mutated name
                EXPECT_LE(recipe->startingPoolSize, ovrel::PoolRecipe::kMaxStartingPoolSize);
            }
            EXPECT_LE(content::CombatRecipe("PlayerBullet")->startingPoolSize,
                      ovrel::PoolRecipe::kMaxStartingPoolSize);
        } else {
            EXPECT_FALSE(engine->HasPrefab("Enemy.Melee"));
        }
        // The movement system's settings: a DefinitionError or a fan within bounds.
        engine->Build([&] {
            auto* system =
                engine::GameObject::Create("EnemyMovementSystem")->AddComponent<game::EnemyMovementSystem>();
            try {
                content::ConfigureMovementSystem(*system, setup);
                EXPECT_GE(system->castsPerEnemy, 2);
                EXPECT_LE(system->castsPerEnemy, game::EnemyMovementSystem::kMaxCastsPerEnemy);
                EXPECT_EQ(system->raycastLocalDirections.size(),
                          static_cast<std::size_t>(system->castsPerEnemy));
            } catch (const content::DefinitionError&) {
            }
        });
        EXPECT_EQ(log->CountOf(LogType::Exception), 0) << text;
    }
};

TEST_F(DefinitionFuzzTest, MutatedEnemyTablesRegisterAllOrNothingAndStayWithinTheLimits) {
    const std::vector<std::string> seeds = Seeds();
    for (const std::string& seed : seeds) Check(seed);
    testing_support::JsonMutator mutator(1234);
    const std::vector<std::string> values{"1500000000", "100001", "-1", "\"x\"", "[]", "{}", "null", "65"};
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        Check(mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], values));
        if (HasFailure()) ADD_FAILURE() << "stopped at text " << i;
    }
}

}  // namespace

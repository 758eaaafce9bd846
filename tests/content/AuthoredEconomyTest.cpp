// The authored pick-ups, drops and zones: what the base scene and the enemy
// templates carry, the errors that name the file and the member, and the
// press feedback of the base's buttons in a scripted run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "apps/play/Runner.h"
#include "content/Game.h"
#include "content/definitions/Definition.h"
#include "content/economy/EconomyPrefabs.h"
#include "content/enemies/CombatPrefabs.h"
#include "game/base/InteractionArea.h"
#include "game/economy/CurrencyCollectibleMovementSystem.h"
#include "game/economy/ResourceCollectable.h"
#include "game/economy/ResourceCollectibleDropper.h"
#include "game/economy/ResourceSpawnManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogType;

class AuthoredEconomyTest : public testing_support::EngineTest {
  protected:
    testing_support::TempDir folder;

    // The authored file `name`, changed by `edit`, in a folder of its own.
    content::GameSetup With(const std::string& name,
                            const std::function<void(nlohmann::ordered_json&)>& edit) {
        std::ifstream in(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / name);
        // The ordered type keeps the members in the order of the authored file when it is written
        // back.
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
        // The edit works on the parsed copy, so the authored file stays untouched and each call
        // starts again from its original values.
        edit(j);
        // Truncating matters when one test calls With several times for the same name: the new
        // text replaces the former one completely. The stream closes at the end of the statement,
        // before the caller reads the file.
        std::ofstream(folder.path() / name, std::ios::trunc) << j.dump(2);
        content::GameSetup setup;
        setup.dataFolder = folder.path();
        return setup;
    }
};

TEST_F(AuthoredEconomyTest, PickUpsZonesAndEnemyDropsAreRegisteredFromTheDefinitions) {
    content::RegisterGame(*engine);
    for (const char* prefab : {"Pickup.Gem", "Pickup.Ingot", "Pickup.Ticket", "Pickup.Health", "Item",
                               "InteractionZone", "PriceLabel"})
        EXPECT_TRUE(engine->HasPrefab(prefab)) << prefab;
    // An ASSERT, because the next line dereferences the recipe.
    ASSERT_TRUE(content::PickupRecipe("Pickup.Ticket"));
    EXPECT_EQ(content::PickupRecipe("Pickup.Ticket")->poolablePrefab, "Pickup.Ticket");

    engine::GameObject* ticket = nullptr;
    engine::GameObject* enemy = nullptr;
    engine::GameObject* zone = nullptr;
    // The objects are created inside the build, and the pointers, captured by reference, are used
    // after it has returned.
    engine->Build([&] {
        ticket = engine->Instantiate("Pickup.Ticket");
        enemy = engine->Instantiate("Enemy.Missile");
        zone = engine->Instantiate("InteractionZone");
    });
    EXPECT_EQ(ticket->GetComponent<game::ResourceCollectable>()->resourceType,
              game::ResourceType::DungeonTicket);
    const auto& drops = enemy->GetComponent<game::ResourceCollectibleDropper>()->resourceDrops;
    // The size is asserted before the indexes below. The order, types and amounts are those of the
    // authored drops, so a change to this enemy's table has to be matched here.
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].resourceType, game::ResourceType::Gem);
    EXPECT_EQ(drops[0].amount, 4);
    EXPECT_EQ(drops[1].resourceType, game::ResourceType::Ingot);
    auto* area = zone->GetComponent<game::InteractionArea>();
    EXPECT_FLOAT_EQ(area->interactionDuration, 1);
    EXPECT_TRUE(area->interactionBar);
}

TEST_F(AuthoredEconomyTest, BadValuesAreErrorsNamingTheFileAndTheMember) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* message;
    };
    // Each case breaks one value, and the indexes in its message are those used in its edit. The
    // duration is tried with 0 and with -2.5 because its lower bound is exclusive, whereas the
    // amounts may be 0.
    const Case cases[] = {
        {"enemies.json", [](auto& j) { j["enemies"][0]["drops"][0]["amount"] = -5; },
         "enemies.json: enemies[0].drops[0].amount: must not be negative"},
        {"enemies.json", [](auto& j) { j["enemies"][1]["drops"][0]["resourceType"] = "Gold"; },
         "enemies.json: enemies[1].drops[0].resourceType: 'Gold' is not a currency"},
        {"pickups.json", [](auto& j) { j["pickups"][0]["value"] = -1; },
         "pickups.json: pickups[0].value: must not be negative"},
        {"pickups.json", [](auto& j) { j["interactionZone"]["interactionDuration"] = 0; },
         "pickups.json: interactionZone.interactionDuration: must be above 0 and finite"},
        {"pickups.json", [](auto& j) { j["interactionZone"]["interactionDuration"] = -2.5; },
         "pickups.json: interactionZone.interactionDuration: must be above 0 and finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const content::GameSetup setup = With(c.file, c.edit);
        // The registration functions are called directly because they let the DefinitionError out.
        // RegisterGame would turn a broken enemies.json into a logged error, leaving nothing to
        // catch.
        try {
            // Wrapped in a string to compare the text; two plain char pointers would be compared
            // by address.
            if (std::string(c.file) == "enemies.json")
                content::RegisterCombatPrefabs(*engine, setup);
            else
                content::RegisterEconomyPrefabs(*engine, setup);
            // Reached when the registration accepted the bad value without throwing.
            ADD_FAILURE() << "no error";
        } catch (const content::DefinitionError& e) {
            // A substring match, so the exception may carry more text around the expected message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(AuthoredEconomyTest, TheBaseSceneHasItsPoolsSpawnerMovementSystemAndAccessor) {
    content::RegisterGame(*engine);
    engine->LoadScene(content::kBaseScene);
    // A few frames let the loaded scene start up before its shared instances are read.
    engine->StepFrames(3, 1.0 / 60);
    auto* spawner = game::ResourceSpawnManager::instance.get();
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->GetResourceRecipe(game::ResourceType::Ingot), content::PickupRecipe("Pickup.Ingot"));
    auto* system = game::CurrencyCollectibleMovementSystem::instance.get();
    ASSERT_TRUE(system);
    EXPECT_FLOAT_EQ(system->magnetRange, 4);
    EXPECT_NE(spawner->SpawnResource(game::ResourceType::Gem, {3, 0, 3}, 1), nullptr);
    engine->StepFrames(2, 1.0 / 60);
    // The pick-up spawned above must have joined the movement system by now. Exactly one also
    // shows that the scene brought none of its own.
    EXPECT_EQ(system->count(), 1);
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
}

// Each tap's release gives one tap sound and one vibration, before its
// click, and no press gives either.
TEST(ButtonFeedbackRun, EachTapGivesItsFeedbackOnItsReleaseFrameBeforeTheClick) {
    testing_support::TempDir data;
    std::ifstream in(std::string(OVREL_CONTENT_DATA_DIR) + "/touch/mute-sound.touch");
    const auto script = engine::TouchScript::Parse(in);
    // Stops here if the script did not parse, as its events drive everything that follows.
    ASSERT_TRUE(script.ok());
    play::Options options;
    // The run has to last beyond the script's last release, or lines would be missing from the
    // count below.
    options.seconds = 13;
    options.dataDir = data.path();
    options.trace = true;
    options.touches = script.events();
    std::ostringstream out;
    ASSERT_EQ(play::Run(options, out), 0);
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    // Keeps three kinds of lines in the order they were written. Any haptic is kept here, while
    // the count below accepts MediumImpact alone, so a wrong kind of vibration shows up as a
    // failure.
    for (std::string line; std::getline(text, line);)
        if (line.find("trace: clip played: UI_Tap") != std::string::npos ||
            line.find("trace: haptic: ") != std::string::npos ||
            line.find("trace: button clicked: ") != std::string::npos)
            lines.push_back(line);
    // Three taps with three lines each. Feedback given on a press would add lines and break the
    // count, and the exact size also covers the indexes below, which reach 8.
    ASSERT_EQ(lines.size(), 9u) << out.str();
    for (std::size_t tap = 0; tap < 3; ++tap) {
        // The text up to and including the first ']' of a tap's first line serves as its frame
        // stamp. Searching for it with rfind from position 0 tests whether the other lines start
        // with the same stamp.
        const std::string frame = lines[tap * 3].substr(0, lines[tap * 3].find(']') + 1);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(lines[tap * 3 + k].rfind(frame, 0), 0u) << lines[tap * 3 + k];
        EXPECT_NE(lines[tap * 3 + 2].find("button clicked"), std::string::npos) << "the click comes last";
        int sounds = 0, haptics = 0;
        // Looks at the two lines before the click. Sound and vibration may come in either order,
        // but two of one kind would give 2 and 0 and fail.
        for (std::size_t k = 0; k < 2; ++k) {
            sounds += lines[tap * 3 + k].find("clip played: UI_Tap") != std::string::npos;
            haptics += lines[tap * 3 + k].find("haptic: MediumImpact") != std::string::npos;
        }
        EXPECT_EQ(sounds, 1);
        EXPECT_EQ(haptics, 1);
    }
}

}  // namespace

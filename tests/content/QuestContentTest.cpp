// The base's authored quest chain and tutorial as play runs them, a second
// load of the base, and the chain definition's errors, each naming
// quests.json and the member.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "content/definitions/Definition.h"
#include "content/quests/QuestChain.h"
#include "content/scenes/Scenes.h"
#include "game/economy/ResourceManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/ResourceQuestSO.h"
#include "game/quests/TutorialManager.h"
#include "platform/engine/scene/Assets.h"
#include "tests/content/ContentRuns.h"
#include "tests/support/EngineFixture.h"

namespace {

const std::filesystem::path kData = OVREL_CONTENT_DATA_DIR;

// Writes a saved statistics file, so call it before the base loads. It sets the total gathered and
// not the gems in hand: with 40 seeded, the gem counter in the second-load test still reads 0.
void SeedGems(const std::filesystem::path& folder, int gems) {
    std::ofstream(folder / "statistics.ovrel")
        << R"({"totalGems":)" << gems << R"(,"totalIngots":0,"totalDungeonTickets":0})";
}

// The 40 gems already exceed the first quest's goal of 30, so the quest is met as soon as it is
// added and the run needs no touches. Its claim adds BuySeed and moves the tutorial from step 0 to
// 1.
TEST(QuestRun, GemsGatheredBeforeClaimTheFirstQuestAndMoveTheTutorialOn) {
    testing_support::TempDir data;
    SeedGems(data.path(), 40);
    const std::string text = content_runs::TracedRun(data.path(), 12);
    const std::string summary = text.substr(text.rfind("summary:"));
    EXPECT_NE(summary.find(" quests=BuySeed claimed=1 tutorial=1"), std::string::npos) << summary;
    // Only the presence of each line is checked, not the order.
    for (const char* line : {"trace: quest added: GatherGems", "trace: quest progress: GatherGems 40/30",
                             "trace: quest claimed: GatherGems", "trace: quest added: BuySeed",
                             "trace: tutorial step: 0", "trace: tutorial step: 1"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("warning"), std::string::npos);
    EXPECT_EQ(text.find("error"), std::string::npos);
}

// After the take-off has erased the game, the new base walks the chain and
// the tutorial from their start again.
TEST(QuestRun, TheTakeOffRestartsTheQuestsAndTheTutorial) {
    testing_support::TempDir data;
    // The seeded files describe a late game: door unlocked, ship parts 0 to 2 repaired, two quests
    // claimed and the tutorial at step 2. The scripted touches then only have to reach the
    // take-off.
    std::ofstream(data.path() / "LabData.ovrel")
        << R"({"spaceshipCrashed":true,"labDoorUnlocked":true,"repairedSpaceshipPartIndexes":[0,1,2]})";
    std::ofstream(data.path() / "Tutorial.ovrel") << R"({"tutorialIndex":2})";
    std::ofstream(data.path() / "CompletedQuests.ovrel")
        << R"({"data":[{"value":true,"key":"GatherGems"},{"value":true,"key":"BuySeed"}]})";
    const std::string text = content_runs::TracedRun(data.path(), 22, kData / "touch" / "takeoff.touch");
    // The erase line splits the trace in two. PlantSeed and step 2 show that the saved progress
    // was picked up, and the searches that start at `erase` show the fresh start after it.
    const auto erase = text.find("trace: spaceship take-off: erase at ");
    ASSERT_NE(erase, std::string::npos) << text;
    EXPECT_NE(text.find("trace: quest added: PlantSeed"), std::string::npos);
    // A missing line gives npos, the largest value, so this also fails when the step was never
    // traced.
    EXPECT_LT(text.find("trace: tutorial step: 2"), erase);
    EXPECT_NE(text.find("trace: quest added: GatherGems", erase), std::string::npos);
    EXPECT_NE(text.find("trace: tutorial step: 0", erase), std::string::npos);
    const std::string summary = text.substr(text.rfind("summary:"));
    EXPECT_NE(summary.find(" quests=GatherGems claimed=0 tutorial=0"), std::string::npos) << summary;
}

class QuestBaseTest : public testing_support::EngineTest {
  protected:
    static std::shared_ptr<game::QuestSO> Quest(const std::string& name) {
        return engine::AssetRegistry::Load<game::QuestSO>("Quests/" + name);
    }
};

TEST_F(QuestBaseTest, ASecondLoadOfTheBaseHoldsOneOfEachManagerAndNothingOld) {
    SeedGems(data.path(), 40);
    content::RegisterGame(*engine);
    engine->LoadScene(content::kBaseScene);
    // 80 frames are about 1.33 s: long enough for the claim after one second, short enough that
    // the reward has not yet reached the counter.
    Steps(80);  // the chain starts, the met goal is claimed a second later
    ASSERT_TRUE(game::QuestManager::instance);
    ASSERT_EQ(game::QuestManager::instance->GetCurrentQuests().size(), 1u);
    const std::shared_ptr<game::QuestSO> seed = Quest("BuySeed");
    ASSERT_NE(seed, nullptr);
    // Compares pointers, so the manager has to hold the registry's own quest and not a copy.
    EXPECT_EQ(game::QuestManager::instance->GetCurrentQuests()[0], seed);

    const game::ResourceController* gemRow =
        game::ResourceManager::instance->GetResource(game::ResourceType::Gem);
    ASSERT_EQ(gemRow->GetResource(), 0) << "the reward is still flying";

    // Loading now takes the first scene down with the reward still in flight. The counter read 0
    // before, so the 20 found afterwards can only be that reward. gemRow belongs to the old scene,
    // which is why the counter is fetched again.
    engine->LoadScene(content::kBaseScene);
    Steps(5);
    EXPECT_EQ(game::ResourceManager::instance->GetResource(game::ResourceType::Gem)->GetResource(), 20)
        << "the reward in flight was credited when its counter went";
    EXPECT_EQ(engine->FindObjectsOfType<game::QuestManager>(true).size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<game::TutorialManager>(true).size(), 1u);
    EXPECT_EQ(Quest("BuySeed"), seed) << "the quests outlive the scene";
    // Since the quest object outlives the scene, handlers left by the first scene would still be
    // attached. One handler per event means the old ones were removed and the new ones added once.
    EXPECT_EQ(seed->QuestClamiedEvent.size(), 1u);
    EXPECT_EQ(seed->QuestProgressUpdatedEvent.size(), 1u);
    EXPECT_EQ(seed->QuestCompletedEvent.size(), 1u);
    const std::shared_ptr<game::QuestSO> gems = Quest("GatherGems");
    // A claimed quest keeps no handlers; the sizes are unsigned, so the sum is 0 only when all
    // three are.
    EXPECT_EQ(gems->QuestClamiedEvent.size() + gems->QuestProgressUpdatedEvent.size() +
                  gems->QuestCompletedEvent.size(),
              0u);
    // The step reached in the first scene carries over; the second load does not begin the
    // tutorial again.
    EXPECT_EQ(engine->FindObjectOfType<game::TutorialManager>(true)->data.tutorialIndex, 1);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning) + log->CountOf(engine::LogType::Error), 0);
}

TEST_F(QuestBaseTest, ADoneTutorialGoesAtTheFirstQuest) {
    // With this index saved, no tutorial manager may be left after five frames.
    std::ofstream(data.path() / "Tutorial.ovrel") << R"({"tutorialIndex":3})";
    content::RegisterGame(*engine);
    engine->LoadScene(content::kBaseScene);
    Steps(5);
    EXPECT_TRUE(engine->FindObjectsOfType<game::TutorialManager>(true).empty());
    EXPECT_EQ(log->CountOf(engine::LogType::Warning) + log->CountOf(engine::LogType::Error), 0);
}

class QuestDefinitionTest : public testing_support::EngineTest {
  protected:
    // The authored chain changed by `edit`, read; the error's text, empty when none.
    static std::string ReadWith(const std::function<void(nlohmann::ordered_json&)>& edit) {
        std::ifstream in(kData / content::kQuestsFile);
        // ordered_json keeps the members in file order, so the text passed on differs from the
        // authored one only by the edit.
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
        edit(j);
        // Only a DefinitionError becomes text. Any other exception leaves the function and fails
        // the test.
        try {
            content::ReadQuestChain(content::Definition::Parse(j.dump(), content::kQuestsFile));
        } catch (const content::DefinitionError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(QuestDefinitionTest, TheAuthoredChainStartsWithTheTutorialsGemQuest) {
    const auto chain = content::ReadQuestChain(content::Definition::Load(kData / content::kQuestsFile));
    ASSERT_FALSE(chain->initialQuests.empty());
    // The cast gives null for another kind of quest, so it is asserted before resourceType is
    // read.
    const auto* first = dynamic_cast<const game::ResourceQuestSO*>(chain->initialQuests[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->resourceType, game::ResourceType::Gem);
}

TEST_F(QuestDefinitionTest, BadValuesNameTheFileAndTheMember) {
    using J = nlohmann::ordered_json;
    // Each edit breaks one rule, and `member` is where the error has to point. For a repeated name
    // that is the later quest, and for a cycle the unlock that closes the loop: quest 7 leading
    // back to quest 0. The edits use indices up to 7, so they rely on an authored chain of at
    // least eight quests.
    const struct {
        const char* name;
        std::function<void(J&)> edit;
        const char* member;
    } cases[] = {
        {"unknown kind", [](J& j) { j["quests"][1]["kind"] = "Fly"; }, "quests.json: quests[1].kind"},
        {"unknown unlock", [](J& j) { j["quests"][0]["unlocks"][0] = "Nope"; },
         "quests.json: quests[0].unlocks[0]"},
        {"unknown initial", [](J& j) { j["initialQuests"][0] = "Nope"; }, "quests.json: initialQuests[0]"},
        {"twice", [](J& j) { j["quests"][2]["name"] = j["quests"][1]["name"]; },
         "quests.json: quests[2].name"},
        {"goal 0", [](J& j) { j["quests"][0]["goal"] = 0; }, "quests.json: quests[0].goal"},
        {"negative reward", [](J& j) { j["quests"][3]["reward"]["amount"] = -5; },
         "quests.json: quests[3].reward.amount"},
        {"cycle", [](J& j) { j["quests"][7]["unlocks"] = J::array({j["quests"][0]["name"]}); },
         "quests.json: quests[7].unlocks[0]"},
        {"self", [](J& j) { j["quests"][5]["unlocks"] = J::array({j["quests"][5]["name"]}); },
         "quests.json: quests[5].unlocks[0]"},
        {"resource kind", [](J& j) { j["quests"][0]["resourceType"] = "Gold"; },
         "quests.json: quests[0].resourceType"},
    };
    // The unedited chain has to be accepted, so every error below comes from its edit.
    EXPECT_EQ(ReadWith([](J&) {}), "");
    for (const auto& c : cases) {
        const std::string error = ReadWith(c.edit);
        // rfind with position 0 matches only at the start, so the message has to open with the
        // file and the member.
        EXPECT_EQ(error.rfind(c.member, 0), 0u) << c.name << ": " << error;
    }
}

TEST_F(QuestDefinitionTest, ABrokenChainBuildsNothingOfTheQuestsAndSaysWhy) {
    testing_support::TempDir folder;
    // The initial quest "A" is not in the empty list. No other definition file is needed, because
    // only BuildQuests runs and not the whole scene.
    std::ofstream(folder.path() / content::kQuestsFile) << R"({"initialQuests": ["A"], "quests": []})";
    content::GameSetup setup;
    setup.dataFolder = folder.path();
    std::string error;
    engine->Build([&] {
        // Caught inside the callback, so the exception does not pass through engine->Build and the
        // objects can still be searched for afterwards.
        try {
            content::BuildQuests(setup);
        } catch (const content::DefinitionError& e) {
            error = e.what();
        }
    });
    EXPECT_EQ(error.rfind("quests.json: initialQuests[0]", 0), 0u) << error;
    EXPECT_EQ(engine->FindObjectOfType<game::QuestManager>(true), nullptr);
    EXPECT_EQ(engine->FindObjectOfType<game::TutorialManager>(true), nullptr);
}

}  // namespace

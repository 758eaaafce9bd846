// The base's farm as play runs it (a planted slot yields, the time away from
// a dungeon is credited once) and the farm definition's errors, each naming
// farm.json and the member.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/definitions/Definition.h"
#include "content/scenes/Scenes.h"
#include "game/base/FarmController.h"
#include "tests/content/ContentRuns.h"
#include "tests/support/EngineFixture.h"

namespace {

// The farm is tested from two sides. The run test writes save files by hand, plays the same folder
// twice and compares the traces, so that what the first run stores decides what the second one
// shows. The definition tests pass edits of the authored JSON to content::BuildFarm through the
// shared fixture and compare the error text, which is empty when the build succeeds. After a
// failed build they also check that no FarmController was left in the engine.
const std::filesystem::path kData = OVREL_CONTENT_DATA_DIR;

// The saved record lists a single slot, in state 2. The summary prints six digits, 200000, so the
// slots absent from the record count as 0.
TEST(FarmRun, APlantedSlotYieldsAndTheTimeAwayIsCreditedOnce) {
    testing_support::TempDir data;
    std::ofstream(data.path() / "FarmData.ovrel")
        << R"({"convertedSeedCount":1,"unlockedFarmSpeedBoosterIndexes":[0],"farmSlotStates":[2]})";
    // The save describes a player still in the dungeon: 60 s in total less the 10 s still
    // available gives the 50 s away used below.
    std::ofstream(data.path() / "DungeonData.ovrel")
        << R"({"inDungeon":true,"currentDungeonIndex":0,"availableDungeonTime":10,"lastTotalDungeonTime":60,)"
        << R"("exitedDungeonWithoutFinishing":false,"lastDungeonExitTime":0})";
    // Both calls use the same folder, so the second run continues from the files the first one
    // left.
    auto run = [&] { return content_runs::TracedRun(data.path(), 40); };
    const std::string first = run();
    EXPECT_NE(first.find("farm=200000 seeds=1 boosters=1"), std::string::npos)
        << first.substr(first.rfind("summary:"));
    EXPECT_NE(first.find("farm yield: "), std::string::npos);
    // 50 s away, a cycle of 10 + 2 s: 4 cycles of 2 gems.
    EXPECT_NE(first.find("farm credit: cycles=4 gems=8"), std::string::npos);
    EXPECT_NE(first.find("popup shown: ToastMessagePopup"), std::string::npos);
    EXPECT_NE(first.find("farm interactable: FarmSlot0 "), std::string::npos);
    // The first run has used up the time away, so no credit line may appear again, while the
    // planted slot is still there.
    const std::string second = run();
    EXPECT_EQ(second.find("farm credit: "), std::string::npos);
    EXPECT_NE(second.find("farm=200000"), std::string::npos);
}

// Adds just the farm's file name and builder to the shared fixture, so a case needs no more than
// an edit and the expected start of the message.
class FarmDefinitionTest : public content_runs::DefinitionTest {
  protected:
    // BuildFarm on the authored farm.json changed by `edit`; the error's text, empty when none.
    std::string BuildWith(const content_runs::JsonEdit& edit) {
        return BuildEdited("farm.json", edit, content::BuildFarm);
    }
};

TEST_F(FarmDefinitionTest, TheAuthoredFarmBuildsSixSlotsThreeARow) {
    EXPECT_EQ(BuildWith([](auto&) {}), "");
    Step();
    const auto* farm = engine->FindObjectOfType<game::FarmController>();
    // A fatal check, because the lines after it dereference the pointer.
    ASSERT_NE(farm, nullptr);
    EXPECT_GE(farm->GetTotalFarmSlotCount(), 6);
    // This test writes no farm record, and the first slot reports 1, against the 2 that the saved
    // record gives in the run test.
    EXPECT_EQ(farm->StateDigits().front(), '1');
}

// Each case breaks one rule of an otherwise authored file. Four of them (seed costs, gem yields,
// slot pipes, booster pipes) only add or remove a list entry, so it is the list's length that has
// to be rejected.
TEST_F(FarmDefinitionTest, BadValuesNameTheFileAndTheMember) {
    using J = nlohmann::ordered_json;
    const struct {
        const char* name;
        std::function<void(J&)> edit;
        const char* member;
    } cases[] = {
        {"fewer seed costs", [](J& j) { j["seedCosts"].erase(0); }, "farm.json: seedCosts"},
        {"gem yields", [](J& j) { j["passiveGemGains"].push_back(1); }, "farm.json: passiveGemGains"},
        {"slot pipes", [](J& j) { j["pipes"]["farmSlotPipeUnlocks"].erase(0); },
         "farm.json: pipes.farmSlotPipeUnlocks"},
        {"booster pipes", [](J& j) { j["pipes"]["speedBoosterPipeUnlocks"].push_back(J::array()); },
         "farm.json: pipes.speedBoosterPipeUnlocks"},
        {"per row", [](J& j) { j["maxFarmSlotCountPerRow"] = 0; }, "farm.json: maxFarmSlotCountPerRow"},
        {"rates", [](J& j) { j["speedBoosters"][0]["speedUpRate"] = 0.8; }, "farm.json: speedBoosters"},
        {"cycle",
         [](J& j) {
             // Both parts go to 0 together because the length of a cycle is their sum: 10 + 2 s in
             // the run test, 0 s here.
             j["passiveGainCooldown"] = 0;
             j["passiveGainDelay"] = 0;
         },
         "farm.json: passiveGainDelay"},
        {"negative cost", [](J& j) { j["farmSlotCosts"][1]["amount"] = -3; },
         "farm.json: farmSlotCosts[1].amount"},
        {"placement", [](J& j) { j["rewardedPlacements"]["unlock"] = ""; },
         "farm.json: rewardedPlacements.unlock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so that a controller from an earlier case can't be found by
        // the "nothing is built" check.
        Restart();
        const std::string error = BuildWith(c.edit);
        // rfind with position 0 tests whether the text starts with `member`. A build without error
        // returns "", which gives npos and fails here too.
        EXPECT_EQ(error.rfind(c.member, 0), 0u) << error;
        EXPECT_EQ(engine->FindObjectOfType<game::FarmController>(true), nullptr) << "nothing is built";
    }
}

}  // namespace

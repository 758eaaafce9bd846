// The base's lab as play runs it (the first entry's crash landing, the
// take-off of a repaired ship played from a touch script) and the lab
// definition's errors, each naming lab.json and the member.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/definitions/Definition.h"
#include "content/scenes/Scenes.h"
#include "game/base/LabController.h"
#include "game/base/Spaceship.h"
#include "game/base/Workbench.h"
#include "tests/content/ContentRuns.h"
#include "tests/support/EngineFixture.h"

namespace {

// The run tests play the lab on a temporary save folder, either empty or filled by hand, and read
// the trace, the summary and the files written. Runs in one test share the folder, so each
// continues from the saves of the one before. The definition tests send edited copies of the
// authored JSON through content::BuildLab and expect an error that starts with the file and the
// member, with no LabController left behind.
const std::filesystem::path kData = OVREL_CONTENT_DATA_DIR;

using content_runs::SummaryOf;
using content_runs::TracedRun;

// A first run plays the crash landing once and writes the lab's first record;
// the second run does not crash again.
TEST(LabRun, TheFirstEntryCrashesAndWritesTheRecord) {
    // The folder starts without any save, which is what makes the first run a first entry; the
    // second run then finds the record written by the first.
    testing_support::TempDir data;
    const std::string first = TracedRun(data.path(), 12);
    EXPECT_NE(first.find("trace: spaceship crash at "), std::string::npos);
    EXPECT_NE(first.find("trace: spaceship crash impact at "), std::string::npos);
    EXPECT_NE(first.find("trace: lab interactable: LabDoor "), std::string::npos);
    EXPECT_NE(first.find("trace: spaceship: Spaceship -9.00,-9.00"), std::string::npos);
    // Smoke goes with the parts still broken: 0 of 3 repaired shows 3, and the take-off test's 3
    // of 3 shows 0.
    EXPECT_NE(SummaryOf(first).find(" labDoor=false parts=0/3 smoke=3 workbench=false"), std::string::npos)
        << SummaryOf(first);
    std::ifstream in(data.path() / "LabData.ovrel");
    std::stringstream record;
    record << in.rdbuf();
    // Compared as a whole string, so the order of the keys and the absence of spaces or a final
    // newline count too.
    EXPECT_EQ(record.str(),
              R"({"spaceshipCrashed":true,"labDoorUnlocked":false,"repairedSpaceshipPartIndexes":[]})");
    // spaceshipCrashed is now true in the record, and that has to keep the landing from playing
    // again.
    const std::string second = TracedRun(data.path(), 8);
    EXPECT_EQ(second.find("trace: spaceship crash at "), std::string::npos);
}

// On a folder whose lab has every part repaired, the touch script walks into
// the ship: it takes off, every save is erased, and the base starts a new
// game with the gems as they were.
TEST(LabRun, TheTakeOffScriptErasesTheGameAndLoadsANewOne) {
    testing_support::TempDir data;
    std::ofstream(data.path() / "LabData.ovrel")
        << R"({"spaceshipCrashed":true,"labDoorUnlocked":true,"repairedSpaceshipPartIndexes":[0,1,2]})";
    std::ofstream(data.path() / "WorkbenchState.ovrel") << R"({"isUnlocked":true})";
    // This run, without a touch script, proves that the saves written by hand are accepted, and
    // its summary supplies the gem count to compare with after the take-off.
    const std::string before = TracedRun(data.path(), 6.5);
    EXPECT_NE(SummaryOf(before).find(" labDoor=true parts=3/3 smoke=0 workbench=true"), std::string::npos)
        << SummaryOf(before);
    // Cuts the gem field out of the summary. With " gems=25" starting at 10 and the next space at
    // 18, it returns those 8 characters; searching from at + 1 skips the field's own leading
    // space. If the field came last, substr would stop at the end of the text.
    const auto gems = [](const std::string& out) {
        const std::string s = SummaryOf(out);
        const auto at = s.find(" gems=");
        return at == std::string::npos ? std::string("?") : s.substr(at, s.find(' ', at + 1) - at);
    };
    // The 22 s have to cover the walk, the take-off, the erasing and the start of the new game,
    // whose crash is checked below.
    const std::string run = TracedRun(data.path(), 22, (kData / "touch" / "takeoff.touch").string());
    EXPECT_NE(run.find("trace: spaceship take-off: sparks at "), std::string::npos) << run;
    EXPECT_NE(run.find("trace: spaceship take-off: fly at "), std::string::npos);
    EXPECT_NE(run.find("trace: spaceship take-off: erase at "), std::string::npos);
    // The save this run started from has spaceshipCrashed set, so a crash line shows that the
    // record was really erased.
    EXPECT_NE(run.find("trace: spaceship crash at "), std::string::npos) << "a new game crashes again";
    EXPECT_NE(SummaryOf(run).find(" labDoor=false parts=0/3 "), std::string::npos) << SummaryOf(run);
    EXPECT_NE(SummaryOf(run).find(" workbench=false"), std::string::npos);
    // Gems are the exception to the erasing: door, parts and workbench fall back to their first
    // state, the gem field stays the same.
    EXPECT_EQ(gems(run), gems(before));
    EXPECT_EQ(run.find("warning:"), std::string::npos);
    EXPECT_EQ(run.find("error:"), std::string::npos);
}

// The lab's counterpart of the farm fixture: it ties the shared edit-and-build helper to the lab's
// file and builder.
class LabDefinitionTest : public content_runs::DefinitionTest {
  protected:
    // BuildLab on the authored lab.json changed by `edit`; the error's text, empty when none.
    std::string BuildWith(const content_runs::JsonEdit& edit) {
        return BuildEdited("lab.json", edit, content::BuildLab);
    }
};

// An edit that does nothing leaves the authored file as it is, so this also shows that the errors
// in the next test come from their edits.
TEST_F(LabDefinitionTest, TheAuthoredLabBuildsItsPartsAndTheWorkbench) {
    EXPECT_EQ(BuildWith([](auto&) {}), "");
    Step();
    const auto* lab = engine->FindObjectOfType<game::LabController>(true);
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->PartCount(), 3);
    // Fatal, since the smoke effects are read through this reference on the next line.
    ASSERT_NE(lab->spaceship.get(), nullptr);
    EXPECT_EQ(lab->spaceship->smokeEffects.size(), 3u);
    EXPECT_NE(engine->FindObjectOfType<game::Workbench>(true), nullptr);
    // Building the lab also registers the repair row as a prefab in the engine, besides creating
    // the objects.
    EXPECT_TRUE(engine->HasPrefab("Lab.RepairRow"));
}

// Each case makes one change and expects one member to be blamed, with its index where the member
// sits in a list: changing the third repair must be reported as repairs[2].
TEST_F(LabDefinitionTest, BadValuesNameTheFileAndTheMember) {
    using J = nlohmann::ordered_json;
    // Zero and negative amounts are different cases: craftCost is refused at 0, while the repair
    // cost and craftReward are tried with -5 and -2, so this table says nothing about 0 for those
    // two.
    const struct {
        const char* name;
        std::function<void(J&)> edit;
        const char* member;
    } cases[] = {
        {"no parts", [](J& j) { j["repairs"] = J::array(); }, "lab.json: repairs"},
        {"nameless part", [](J& j) { j["repairs"][1]["name"] = ""; }, "lab.json: repairs[1].name"},
        {"negative price", [](J& j) { j["repairs"][2]["cost"]["amount"] = -5; },
         "lab.json: repairs[2].cost.amount"},
        {"unknown currency", [](J& j) { j["door"]["cost"]["resourceType"] = "Gold"; },
         "lab.json: door.cost.resourceType"},
        {"missing icon", [](J& j) { j["repairs"][0].erase("icon"); }, "lab.json: repairs[0].icon"},
        {"no smoke", [](J& j) { j["spaceship"]["smokeEffects"] = 0; }, "lab.json: spaceship.smokeEffects"},
        {"negative sparks", [](J& j) { j["spaceship"]["sparksDuration"] = -1; },
         "lab.json: spaceship.sparksDuration"},
        {"impact after the clip", [](J& j) { j["spaceship"]["crash"]["impactTime"] = 9; },
         "lab.json: spaceship.crash.impactTime"},
        {"camera below the game's", [](J& j) { j["spaceship"]["cameraPriority"] = 10; },
         "lab.json: spaceship.cameraPriority"},
        {"free craft", [](J& j) { j["workbench"]["craftCost"]["amount"] = 0; },
         "lab.json: workbench.craftCost.amount"},
        {"negative reward", [](J& j) { j["workbench"]["craftReward"]["amount"] = -2; },
         "lab.json: workbench.craftReward.amount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts over with a new engine, which the search for a leftover LabController depends on.
        Restart();
        const std::string error = BuildWith(c.edit);
        // A starts-with check, so "lab.json: repairs" would also accept an error about one entry
        // of that list, while an entry with an index pins down the exact one. An empty error
        // fails.
        EXPECT_EQ(error.rfind(c.member, 0), 0u) << error;
        EXPECT_EQ(engine->FindObjectOfType<game::LabController>(true), nullptr) << "nothing is built";
    }
}

}  // namespace

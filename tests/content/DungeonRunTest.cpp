// Dungeon runs as `play` plays them: in by the door and out by the exit, and
// thrown out when the time is up; and the dungeons' definition errors.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "apps/play/Runner.h"
#include "content/Game.h"
#include "content/dungeon/DungeonDefinitions.h"
#include "game/dungeon/DungeonManager.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// Two fixtures share the authored data folder. DungeonRunTest plays whole sessions from touch
// scripts against a temporary save folder and judges them by the order of lines in the output, by
// the closing summary and by the save left on disk. DungeonDefinitionTest starts no session: it
// parses the authored dungeon JSON, lets a test change a copy, and hands that to the content
// readers. A bad member is expected as a DefinitionError, an empty scene list as a log line.
const std::string kTouch = std::string(OVREL_CONTENT_DATA_DIR) + "/touch/";

// Takes the text from the last "summary:" to the end of the output. Without one it returns an
// empty string, because substr(npos) would throw; the searches made in it then fail as ordinary
// expectations.
std::string SummaryOf(const std::string& output) {
    const auto at = output.rfind("summary:");
    return at == std::string::npos ? "" : output.substr(at);
}

// googletest builds a new fixture object for each test, so each one starts with its own TempDir,
// and Play and Saved work on that same folder.
class DungeonRunTest : public ::testing::Test {
  protected:
    testing_support::TempDir data;
    // play::Run executes inside the test process, so static engine state could otherwise reach the
    // next test.
    void TearDown() override { engine::ResetStatics(); }

    // Runs one session and returns all it printed. The checks inside are EXPECTs because a
    // googletest ASSERT can't be used in a function that returns a value; a bad script or exit
    // code is recorded and the output still comes back.
    std::string Play(const std::string& script, double seconds) {
        play::Options o;
        o.seconds = seconds;
        // The tests below match "trace:" lines, so tracing has to be on.
        o.trace = true;
        o.dataDir = data.path();
        std::ifstream in(kTouch + script);
        const engine::TouchScript parsed = engine::TouchScript::Parse(in);
        EXPECT_TRUE(parsed.ok());
        o.touches = parsed.events();
        std::ostringstream out;
        EXPECT_EQ(play::Run(o, out), 0);
        return out.str();
    }
    // Call it after Play: it reads the file in the folder that Play passed as dataDir, so it shows
    // what was written to disk at the end of the run.
    game::DungeonManager::Data Saved() const {
        std::ifstream in(data.path() / "DungeonData.ovrel");
        game::DungeonManager::Data d;
        std::stringstream text;
        text << in.rdbuf();
        engine::json::Read(text.str(), d);
        return d;
    }
    // Position of the first occurrence. A missing line is reported by its text and gives npos, the
    // largest size_t, so an EXPECT_LT with it on the left fails as well.
    static std::size_t At(const std::string& output, const std::string& line) {
        const auto at = output.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        return at;
    }
};

// The positions found in the output stand for time: door, popup, entry, dungeon scene, exit and
// base scene must follow in that order. One ticket buys 60 s here, and leaving early gives
// refund=1 and a final count of 1, where the time-out test ends with refund=0 and 0.
TEST_F(DungeonRunTest, InByTheDoorAndOutByTheExitRefundsTheUnusedTicket) {
    const std::string output = Play("dungeon-exit.touch", 24);
    const std::size_t door = At(output, "trace: interacted: DungeonDoor");
    const std::size_t popup = At(output, "trace: popup shown: EnterDungeonPopup");
    const std::size_t entered = At(output, "trace: dungeon entered: tickets=1 time=60.00 scene=3");
    const std::size_t dungeon = At(output, "Scene 3 (Dungeon1) is active");
    const std::size_t exit = At(output, "trace: interacted: DungeonExit");
    // The base was already active before the dungeon, so the search starts at the dungeon's line
    // to find the return. The ASSERT matters because npos is larger than any position and would
    // satisfy `exit < back`.
    const std::size_t back = output.find("Scene 2 (Base) is active", dungeon);
    ASSERT_NE(back, std::string::npos);
    EXPECT_LT(door, popup);
    EXPECT_LT(popup, entered);
    EXPECT_LT(entered, dungeon);
    EXPECT_LT(dungeon, exit);
    EXPECT_LT(exit, back);
    EXPECT_NE(output.find("trace: dungeon returned: refund=1"), std::string::npos);
    const std::string summary = SummaryOf(output);
    // The spaces around each pattern bound the number: " tickets=1 " can't match tickets=10, nor "
    // scene=2 " scene=20.
    EXPECT_NE(summary.find(" scene=2 "), std::string::npos) << summary;
    EXPECT_NE(summary.find(" tickets=1 "), std::string::npos) << summary;
    EXPECT_NE(summary.find(" inDungeon=false "), std::string::npos) << summary;
    const auto run = Saved();
    EXPECT_TRUE(run.exitedDungeonWithoutFinishing);
    // This is the time the ticket granted, not the shorter time spent inside.
    EXPECT_FLOAT_EQ(run.lastTotalDungeonTime, 60);
    EXPECT_FALSE(run.inDungeon);
    EXPECT_EQ(output.find("warning:"), std::string::npos) << output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
}

// The 82 s have to hold the launch, the walk to the door and the full dungeon time. With the 60 s
// that one ticket gives in the test above, 22 s are left for everything else.
TEST_F(DungeonRunTest, StandingStillUntilTheTimeIsUpThrowsThePlayerOutWithoutRefund) {
    const std::string output = Play("dungeon-timeout.touch", 82);
    const std::size_t up = At(output, "trace: dungeon time up");
    // Both searches start at the time-up line, so an earlier popup or the first entry into the
    // base can't be taken for the ones that follow it.
    const std::size_t toast = output.find("trace: popup shown: ToastMessagePopup", up);
    const std::size_t back = output.find("Scene 2 (Base) is active", up);
    EXPECT_NE(toast, std::string::npos);
    ASSERT_NE(back, std::string::npos);
    EXPECT_LT(toast, back);
    EXPECT_NE(output.find("trace: dungeon returned: refund=0"), std::string::npos);
    const std::string summary = SummaryOf(output);
    EXPECT_NE(summary.find(" scene=2 "), std::string::npos) << summary;
    EXPECT_NE(summary.find(" tickets=0 "), std::string::npos) << summary;
}

// Runs the definition readers on a bare engine that knows just the names and scene indexes they
// look up.
class DungeonDefinitionTest : public testing_support::EngineTest {
  protected:
    DungeonDefinitionTest() {
        std::ifstream in(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / content::kDungeonsFile);
        authored = nlohmann::json::parse(in);
        // Empty scenes are enough, since the readers ask whether an index is registered. The
        // authored list needs 3, 4 and 5; index 9 stays unregistered for the error case.
        for (int i : {2, 3, 4, 5}) AddScene(i, "Scene" + std::to_string(i), [] {});
        engine->RegisterPrefab(
            "Item", [](engine::Transform* parent) { return engine::GameObject::Create("Item", parent); });
    }
    // Dumps the JSON to text and parses it again, so an edited copy goes through the same parser
    // as a file. The file name is passed along because the expected messages begin with it.
    content::Definition Of(const nlohmann::json& j) const {
        return content::Definition::Parse(j.dump(), content::kDungeonsFile);
    }
    nlohmann::json authored;
};

// A DefinitionError thrown by a reader would fail this test, so the loops also prove that each
// spawner, boss and chest of each scene can be read, even where the result is not looked at.
TEST_F(DungeonDefinitionTest, TheAuthoredFileReadsWhole) {
    const content::Definition d = Of(authored);
    const auto run = content::ReadDungeonRun(d, *engine);
    EXPECT_EQ(run.dungeonSceneIndexes, (std::vector<int>{3, 4, 5}));
    EXPECT_GT(run.timePerTicket, 0);
    EXPECT_EQ(content::ReadBaseDungeon(d).minEnteranceCost.amount, 1);
    for (std::size_t s = 0; s < d["scenes"].size(); ++s) {
        const content::Definition scene = d["scenes"][s];
        const auto layout = content::ReadDungeonScene(scene);
        for (std::size_t i = 0; i < scene["spawners"].size(); ++i) {
            const auto spawner = content::ReadSpawner(scene["spawners"][i]);
            // The start lies beyond every spawner's reach.
            EXPECT_GT(engine::Vector3::Distance(layout.start, spawner.position), spawner.maxSpawnDistance);
        }
        // The boss keeps the same rule as the spawners, so arriving at the start doesn't bring the
        // player within its spawn distance. The exit lies less than 8 units from the start.
        const auto boss = content::ReadBoss(scene["boss"]);
        EXPECT_GT(engine::Vector3::Distance(layout.start, boss.position), boss.maxSpawnDistance);
        EXPECT_LT(engine::Vector3::Distance(layout.start, layout.exit), 8.0f);
        for (std::size_t i = 0; i < scene["chests"].size(); ++i)
            content::ReadChest(scene["chests"][i], *engine);
    }
}

TEST_F(DungeonDefinitionTest, BadValuesAreErrorsNamingTheFileAndTheMember) {
    struct Case {
        // JSON pointer syntax, where an index is one more step: "/scenes/0/boss/maxHp" is reported
        // as scenes[0].boss.maxHp.
        const char* pointer;
        nlohmann::json value;
        // Text that the message must contain. The 1e300 case stops after the member's name: the
        // value is a finite double but beyond a float's range of about 3.4e38, and the wording of
        // the reason is left open.
        const char* what;
    } cases[] = {
        {"/timePerTicket", 0, "dungeons.json: timePerTicket: must be a finite number above 0"},
        {"/timePerTicket", -60, "dungeons.json: timePerTicket: must be a finite number above 0"},
        {"/timePerTicket", 1e300, "dungeons.json: timePerTicket: "},
        {"/dungeonSceneIndexes/1", 9, "dungeons.json: dungeonSceneIndexes[1]: 9 is no registered scene"},
        {"/scenes/0/spawners/0/enemies/0/maxHp", 0, "dungeons.json: scenes[0].spawners[0].enemies[0].maxHp"},
        {"/scenes/0/spawners/1/enemies/1/speed", -2, "dungeons.json: scenes[0].spawners[1].enemies[1].speed"},
        {"/scenes/0/boss/maxHp", 0, "dungeons.json: scenes[0].boss.maxHp"},
        {"/scenes/0/chests/0/itemPrefab", "Nothing",
         "dungeons.json: scenes[0].chests[0].itemPrefab: 'Nothing' is no registered item template"},
        {"/base/door/minEnteranceCost/amount", -1, "dungeons.json: base.door.minEnteranceCost.amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy for each case leaves one wrong member at a time, so the error can't come
        // from an earlier change.
        nlohmann::json j = authored;
        // On a non-const value this operator adds an absent object member instead of failing, so a
        // misspelt pointer shows up below as "no error".
        j[nlohmann::json::json_pointer(c.pointer)] = c.value;
        const content::Definition d = Of(j);
        // The readers run in turn until one throws. For the chest case, the run, base, boss and
        // spawner readers must accept their unchanged parts before ReadChest meets 'Nothing'.
        // ADD_FAILURE is reached when none of them throws.
        try {
            content::ReadDungeonRun(d, *engine);
            content::ReadBaseDungeon(d);
            // Scene 0 is enough, as the cases that point into a scene all use /scenes/0.
            const content::Definition scene = d["scenes"][0];
            content::ReadBoss(scene["boss"]);
            for (std::size_t i = 0; i < scene["spawners"].size(); ++i)
                content::ReadSpawner(scene["spawners"][i]);
            for (std::size_t i = 0; i < scene["chests"].size(); ++i)
                content::ReadChest(scene["chests"][i], *engine);
            ADD_FAILURE() << "no error";
        } catch (const content::DefinitionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

// Unlike the bad values above, an empty list does not throw: the reader logs a line and returns a
// run without scenes, so a caller has to cope with an empty index list.
TEST_F(DungeonDefinitionTest, AnEmptySceneListIsAnErrorLineAndLeavesNoDungeons) {
    nlohmann::json j = authored;
    j["dungeonSceneIndexes"] = nlohmann::json::array();
    const auto run = content::ReadDungeonRun(Of(j), *engine);
    EXPECT_TRUE(run.dungeonSceneIndexes.empty());
    EXPECT_TRUE(log->Contains("dungeons.json: dungeonSceneIndexes: is empty; no dungeon can be entered"));
}

}  // namespace

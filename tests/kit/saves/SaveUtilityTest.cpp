/*
 * Exercises the save code on real files: records are saved, loaded and erased by name, and the
 * tests compare the raw bytes in the data folder and the logged lines. A record goes to its name
 * plus .ovrel and comes back as a fresh record, while a rejected file is also copied to the name
 * plus .corrupt. First use creates _GlobalBool.ovrel, which tests that count files must allow for.
 * Tests that alter settings do so before Restart. The last group covers the barrier that an erase
 * raises, which drops later writes until the next scene is built or a load fails.
 */
#include "kit/saves/SaveUtility.h"

#include <gtest/gtest.h>

#include <limits>

#include "kit/saves/ValueDatabase.h"
#include "kit/scenes/SceneLoader.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/io/Prefs.h"
#include "tests/kit/saves/SaveTestSupport.h"

namespace save_tests {
namespace {

namespace fs = std::filesystem;
using ovrel::SaveUtility;

TEST_F(SaveTest, ARecordIsWrittenCompactlyUnderItsSaveName) {
    TutorialData d;
    d.tutorialIndex = 3;
    SaveUtility::SaveToDisk("Tutorial", d);
    EXPECT_EQ(ReadRaw("Tutorial.ovrel"), R"({"tutorialIndex":3})");
    EXPECT_EQ(SaveUtility::BuildPath("Tutorial"), (data.path() / "Tutorial.ovrel").string());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, TheEditorWritesIndentedText) {
    settings.editor = true;
    Restart();
    TutorialData d;
    d.tutorialIndex = 3;
    SaveUtility::SaveToDisk("Tutorial", d);
    EXPECT_EQ(ReadRaw("Tutorial.ovrel"), "{\n    \"tutorialIndex\": 3\n}");
    EXPECT_EQ(SaveUtility::LoadFromDisk<TutorialData>("Tutorial")->tutorialIndex, 3);
}

TEST_F(SaveTest, NestedRecordsListsAndEnumsRoundTrip) {
    FarmData farm;
    farm.unlocked = true;
    SlotData slot;
    // Each member is set away from its constructor value, so one that gets lost on the way shows
    // up; the second list entry stays at the defaults to show that these are written out too.
    slot.level = 4;
    slot.phase = Phase::Ripe;
    slot.growth = 0.7f;
    slot.seed = "golden";
    slot.harvests = {3, 1};
    farm.slots = {slot, SlotData{}};
    farm.featured = slot;
    SaveUtility::SaveToDisk("FarmData", farm);
    // The members come in the order given to ENGINE_JSON_FIELDS, and 0.7f is written as the short
    // 0.7, not widened to the digits of a double.
    EXPECT_EQ(
        ReadRaw("FarmData.ovrel"),
        R"({"unlocked":true,"slots":[{"level":4,"phase":2,"growth":0.7,"seed":"golden","harvests":[3,1]},)"
        R"({"level":1,"phase":0,"growth":0.25,"seed":"none","harvests":[]}],)"
        R"("featured":{"level":4,"phase":2,"growth":0.7,"seed":"golden","harvests":[3,1]}})");
    const auto back = SaveUtility::LoadFromDisk<FarmData>("FarmData");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->slots.size(), 2u);
    EXPECT_EQ(back->slots[0].phase, Phase::Ripe);
    // Exact comparison is intended: the short text 0.7 must parse back to the very same float.
    EXPECT_EQ(back->slots[0].growth, 0.7f);
    EXPECT_EQ(back->slots[0].harvests, (std::vector<int>{3, 1}));
    EXPECT_EQ(back->slots[1].seed, "none");
    EXPECT_EQ(back->featured.seed, "golden");
}

TEST_F(SaveTest, SavingTwiceKeepsOnlyTheSecondContent) {
    TutorialData d;
    d.tutorialIndex = 12345;
    SaveUtility::SaveToDisk("Tutorial", d);
    // The second text is shorter, 19 bytes against 23, so bytes left over from the first save
    // would show at the end.
    d.tutorialIndex = 1;
    SaveUtility::SaveToDisk("Tutorial", d);
    EXPECT_EQ(ReadRaw("Tutorial.ovrel"), R"({"tutorialIndex":1})");
}

TEST_F(SaveTest, AMissingFileGivesNothingWithoutALogLine) {
    TutorialData d;
    // Set away from the default so that the 0 below proves TryLoadFromDisk replaces the caller's
    // record even when it returns false.
    d.tutorialIndex = 9;
    EXPECT_FALSE(SaveUtility::LoadFromDisk<TutorialData>("Tutorial"));
    EXPECT_FALSE(SaveUtility::TryLoadFromDisk("Tutorial", d));
    EXPECT_EQ(d.tutorialIndex, 0);  // a fresh record
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, MissingMembersKeepConstructorValuesAndUnknownOnesAreIgnored) {
    // Leaves out growth and seed, and adds a list and an object holding null, so the loader has to
    // step over unknown members of several shapes.
    WriteRaw("Slot.ovrel", R"({"level":7,"retired":[1,2],"extra":{"a":null}})");
    const auto slot = SaveUtility::LoadFromDisk<SlotData>("Slot");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->level, 7);
    EXPECT_EQ(slot->growth, 0.25f);
    EXPECT_EQ(slot->seed, "none");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, AByteOrderMarkIsAccepted) {
    // EF BB BF is the UTF-8 byte order mark; the loader has to skip these three bytes before
    // parsing.
    WriteRaw("Tutorial.ovrel", "\xEF\xBB\xBF{\"tutorialIndex\":5}");
    const auto d = SaveUtility::LoadFromDisk<TutorialData>("Tutorial");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tutorialIndex, 5);
}

TEST_F(SaveTest, AnEmptyFileGivesNothingWithoutALogLine) {
    // A byte order mark with nothing after it counts as empty too. White space does not: that case
    // is among the unreadable files below.
    for (const char* content : {"", "\xEF\xBB\xBF"}) {
        WriteRaw("Tutorial.ovrel", content);
        EXPECT_FALSE(SaveUtility::LoadFromDisk<TutorialData>("Tutorial"));
    }
    EXPECT_TRUE(Errors().empty());
}

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores. The bytes are a std::string because one case holds a NUL, where a char pointer
// would end early.
struct Unreadable {
    const char* name;
    std::string bytes;
};

class SaveUnreadable : public SaveTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(SaveUnreadable, IsLoggedGivesNothingAndLeavesTheFileAsItIs) {
    WriteRaw("Slot.ovrel", GetParam().bytes);
    EXPECT_FALSE(SaveUtility::LoadFromDisk<SlotData>("Slot"));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // A search from position 0 backwards can match only at the start, so a result of 0 means the
    // line begins with this prefix.
    EXPECT_EQ(errors[0].rfind("LoadFromDisk errored out: ", 0), 0u) << errors[0];
    EXPECT_EQ(ReadRaw("Slot.ovrel"), GetParam().bytes);
    // The rejected file is kept beside it, byte for byte, and the line names the copy.
    EXPECT_EQ(ReadRaw("Slot.corrupt"), GetParam().bytes);
    EXPECT_NE(errors[0].find("kept as " + File("Slot.corrupt").string()), std::string::npos) << errors[0];
}

// The length 13 in the Nul case counts the 11 bytes of the object, the NUL and the brace after it,
// so text behind a NUL must cause rejection instead of being cut off. 2147483648 is one more than
// a 32-bit int holds. 1e400 is rejected even under a key the record does not have, although
// unknown keys are otherwise ignored. In the last case the kept copy must include the byte order
// mark.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveUnreadable,
    ::testing::Values(Unreadable{"NotJson", "not json"}, Unreadable{"Truncated", R"({"level":4,"seed":"gol)"},
                      Unreadable{"TruncatedAfterMember", R"({"level":4,)"}, Unreadable{"Whitespace", "  \n"},
                      Unreadable{"Array", "[1,2]"}, Unreadable{"WrongType", R"({"level":"four"})"},
                      Unreadable{"BadUtf8", "{\"seed\":\"\xff\"}"},
                      Unreadable{"Nul", std::string("{\"level\":1}\0{", 13)},
                      // Numbers beyond a double and values of the wrong type.
                      Unreadable{"Overflow", "1e400"}, Unreadable{"OverflowInAnArray", "[1e400]"},
                      Unreadable{"OverflowUnderAnUnknownKey", R"({"key": 1e400})"},
                      Unreadable{"OverflowInAField", R"({"growth": 1e400})"},
                      Unreadable{"StringForANumber", R"({"level": 4, "growth": "0.5"})"},
                      Unreadable{"IntegerOutOfRange", R"({"level": 2147483648})"},
                      Unreadable{"WrongTypeAfterAByteOrderMark", "\xEF\xBB\xBF{\"level\":\"four\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, TheNewestRejectedFileIsTheOneKeptAndAGoodLoadLeavesItAlone) {
    WriteRaw("Slot.ovrel", R"({"level":"first"})");
    EXPECT_FALSE(SaveUtility::LoadFromDisk<SlotData>("Slot"));
    WriteRaw("Slot.ovrel", R"({"level":"second"})");
    EXPECT_FALSE(SaveUtility::LoadFromDisk<SlotData>("Slot"));
    EXPECT_EQ(ReadRaw("Slot.corrupt"), R"({"level":"second"})");  // at most one a record
    // A load that succeeds must not clear the earlier copy, since that copy may be all that is
    // left of the rejected content.
    WriteRaw("Slot.ovrel", R"({"level":3})");
    ASSERT_TRUE(SaveUtility::LoadFromDisk<SlotData>("Slot"));
    EXPECT_EQ(ReadRaw("Slot.corrupt"), R"({"level":"second"})");
    EXPECT_EQ(Errors().size(), 2u);
    // An empty file or no file is no rejection: nothing is kept.
    WriteRaw("Other.ovrel", "");
    // An empty file and a missing one both give no record, just as a rejected file does, so the
    // absence of a copy is what tells the cases apart here.
    EXPECT_FALSE(SaveUtility::LoadFromDisk<SlotData>("Other"));
    EXPECT_FALSE(SaveUtility::LoadFromDisk<SlotData>("Missing"));
    EXPECT_FALSE(Exists("Other.corrupt"));
    EXPECT_FALSE(Exists("Missing.corrupt"));
}

TEST_F(SaveTest, ACopyThatCannotBeKeptIsStillOneErrorLine) {
    // A folder at the copy's path makes keeping the copy fail. Both failures must share one log
    // line, and the rejected file must stay where it is.
    fs::create_directories(File("Slot.corrupt"));
    WriteRaw("Slot.ovrel", R"({"level":"four"})");
    EXPECT_FALSE(SaveUtility::LoadFromDisk<SlotData>("Slot"));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not be kept as " + File("Slot.corrupt").string()), std::string::npos)
        << errors[0];
    EXPECT_EQ(ReadRaw("Slot.ovrel"), R"({"level":"four"})");
}

TEST_F(SaveTest, AFolderStandingAtTheSavePathIsAnErrorNotARecord) {
    // Something exists at the path but cannot be read as a file, so unlike a missing file this has
    // to be logged.
    fs::create_directories(File("Slot.ovrel"));
    EXPECT_FALSE(SaveUtility::LoadFromDisk<SlotData>("Slot"));
    EXPECT_EQ(log->Count(engine::LogType::Error, "LoadFromDisk errored out: "), 1);
}

TEST_F(SaveTest, ANonFiniteFloatDoesNotMakeTheRecordUnreadable) {
    SlotData slot;
    slot.level = 8;
    // JSON has no form for NaN. Whatever stands in the file for growth, the load must end with the
    // constructor's 0.25 and still deliver level 8, so one bad float does not cost the player the
    // whole record.
    slot.growth = std::numeric_limits<float>::quiet_NaN();
    SaveUtility::SaveToDisk("Slot", slot);
    const auto back = SaveUtility::LoadFromDisk<SlotData>("Slot");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 8);
    EXPECT_EQ(back->growth, 0.25f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, InvalidUtf8InAStringIsReplacedAndTheFileStaysReadable) {
    SlotData slot;
    // C3 opens a two-byte sequence but the bracket after it does not continue it, and FF never
    // occurs in UTF-8. Loading rejects invalid UTF-8, so the repair has to happen when saving.
    slot.seed = std::string("go\xc3(ld\xff");
    slot.level = 2;
    SaveUtility::SaveToDisk("Slot", slot);
    const auto back = SaveUtility::LoadFromDisk<SlotData>("Slot");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 2);
    // Just the intact start is compared; how the bad bytes are replaced is left open.
    EXPECT_EQ(back->seed.substr(0, 2), "go");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndLeavesThePreviousFileWhole) {
    TutorialData d;
    d.tutorialIndex = 1;
    SaveUtility::SaveToDisk("Tutorial", d);
    // Installed after the first save, which has to succeed. A returned text makes that stage fail
    // with it, while nullopt lets the write go on; the file name check confines the fault to this
    // one record.
    engine::files::SetWriteFault([](engine::files::WriteStage stage, const fs::path& path) {
        return stage == engine::files::WriteStage::Write && path.filename() == "Tutorial.ovrel"
                   ? std::optional<std::string>("No space left on device")
                   : std::nullopt;
    });
    d.tutorialIndex = 2;
    // A failed save is reported through the log and not by an exception, so callers go on running.
    EXPECT_NO_THROW(SaveUtility::SaveToDisk("Tutorial", d));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("SaveToDisk errored out: ", 0), 0u);
    EXPECT_NE(errors[0].find("No space left on device"), std::string::npos);
    // The old content, still complete, shows that a failed write does not touch the file already
    // in place.
    EXPECT_EQ(ReadRaw("Tutorial.ovrel"), R"({"tutorialIndex":1})");
}

TEST_F(SaveTest, AWriteBlockedByAFolderIsLoggedWithTheSystemReason) {
    // The inner folder makes the blocking folder non-empty, and its survival shows that the save
    // did not clear the way by deleting what stood there.
    fs::create_directories(File("Tutorial.ovrel") / "occupied");
    SaveUtility::SaveToDisk("Tutorial", TutorialData{});
    EXPECT_EQ(log->Count(engine::LogType::Error, "SaveToDisk errored out: cannot replace"), 1);
    EXPECT_TRUE(fs::is_directory(File("Tutorial.ovrel") / "occupied"));
}

// Save names that would reach outside the data folder, or name nothing.
class RefusedSaveName : public SaveTest, public ::testing::WithParamInterface<std::string> {
  protected:
    RefusedSaveName() {
        // The data folder is a subfolder, so the sentinel beside it is "outside".
        settings.dataPath = data.path() / "saves";
        fs::create_directories(settings.dataPath);
        Restart();
        // File still counts from the outer folder, not from the changed data path. The name
        // ../escape would reach this sentinel, whereas a name cut down to its last part, escape,
        // would reach the one inside saves. The different numbers show which file was touched.
        WriteRaw("escape.ovrel", R"({"tutorialIndex":77})");
        WriteRaw("saves/escape.ovrel", R"({"tutorialIndex":55})");
        SaveUtility::BoolDatabase();  // first use done before the counts below
        log->Clear();
    }
};

TEST_P(RefusedSaveName, IsRefusedWithAnErrorLineAndTouchesNothing) {
    const std::string name = GetParam();
    TutorialData d;
    // Differs from 77 and 55, so a write that got through would change one of the sentinels.
    d.tutorialIndex = 1;
    SaveUtility::SaveToDisk(name, d);
    EXPECT_FALSE(SaveUtility::LoadFromDisk<TutorialData>(name));
    SaveUtility::EraseData(name);
    // Save, load and erase each check the name for themselves and each report it under their own
    // prefix.
    EXPECT_EQ(log->Count(engine::LogType::Error, "SaveToDisk errored out: refused the save name"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Error, "LoadFromDisk errored out: refused the save name"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Error, "EraseData errored out: refused the save name"), 1);
    EXPECT_EQ(ReadRaw("escape.ovrel"), R"({"tutorialIndex":77})");
    EXPECT_EQ(ReadRaw("saves/escape.ovrel"), R"({"tutorialIndex":55})");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(data.path())) ++entries;
    EXPECT_EQ(entries, 4);  // saves/, the two sentinels and saves/_GlobalBool.ovrel
}

// The names with a NUL are built with an explicit length, because a plain literal would stop at
// the NUL. The 11 bytes are escape, the NUL and .txt; a check that stopped at the NUL would see
// the acceptable name escape and hit the inner sentinel. Both slash directions are refused,
// whatever the platform uses.
INSTANTIATE_TEST_SUITE_P(Names, RefusedSaveName,
                         ::testing::Values(std::string(""), std::string("../escape"),
                                           std::string("..\\escape"), std::string("sub/escape"),
                                           std::string("/tmp/escape"), std::string("escape\0.txt", 11),
                                           std::string("\0", 1)));

TEST_F(SaveTest, OddButHarmlessNamesStayInsideTheFolder) {
    // With the extension added, two dots become ...ovrel and one dot becomes ..ovrel, which are
    // ordinary file names and not steps to another folder. The name a.b must become a.b.ovrel, so
    // the extension is appended and does not replace what follows the dot.
    for (const char* name : {"..", ".", "with space", "ünï", "a.b"}) {
        TutorialData d;
        d.tutorialIndex = 4;
        SaveUtility::SaveToDisk(name, d);
        ASSERT_TRUE(Exists(std::string(name) + ".ovrel")) << name;
        EXPECT_EQ(SaveUtility::LoadFromDisk<TutorialData>(name)->tutorialIndex, 4);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, WithoutADataFolderNothingIsWrittenAnywhere) {
    settings.dataPath.clear();
    Restart();
    // An empty folder joined with a file name gives a relative path, which would land in the
    // working directory; that is where a stray file is looked for.
    const fs::path cwd = fs::current_path();
    SaveUtility::SaveToDisk("Tutorial", TutorialData{});
    EXPECT_FALSE(SaveUtility::LoadFromDisk<TutorialData>("Tutorial"));
    EXPECT_FALSE(fs::exists(cwd / "Tutorial.ovrel"));
    EXPECT_FALSE(fs::exists(cwd / "_GlobalBool.ovrel"));
    // The save and the load both need the folder. The count is a lower bound so that further
    // lines, such as from the global database, do not break the test.
    EXPECT_GE(log->Count(engine::LogType::Error, "there is no persistent data folder"), 2);
}

TEST_F(SaveTest, EraseDataDeletesOneFileAndIgnoresAMissingOne) {
    SaveUtility::SaveToDisk("A", TutorialData{});
    SaveUtility::SaveToDisk("B", TutorialData{});
    SaveUtility::EraseData("A");
    SaveUtility::EraseData("Missing");
    EXPECT_FALSE(Exists("A.ovrel"));
    EXPECT_TRUE(Exists("B.ovrel"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, EraseDataLeavesAFolderOfThatName) {
    // This folder is empty, so a plain filesystem remove would delete it. It stays because the
    // erase tells folders from files, and the refusal is logged.
    fs::create_directories(File("A.ovrel"));
    SaveUtility::EraseData("A");
    EXPECT_TRUE(fs::is_directory(File("A.ovrel")));
    EXPECT_EQ(log->Count(engine::LogType::Error, "EraseData errored out: "), 1);
}

TEST_F(SaveTest, EraseAllDataDeletesOnlySaveFilesDirectlyInTheFolder) {
    // Holds the targets of the symlinks made below, to prove that the erase does not follow a link
    // out of the data folder.
    testing_support::TempDir outside;
    { std::ofstream(outside.path() / "precious.ovrel") << "keep me"; }
    SaveUtility::BoolDatabase().Set("flag", true);
    SaveUtility::SaveToDisk("Tutorial", TutorialData{});
    SaveUtility::SaveToDisk("FarmData", FarmData{});
    // The standard library sees no extension in a name that is nothing but .ovrel, yet this file
    // must go as well, so the erase cannot rely on path::extension alone.
    WriteRaw(".ovrel", "{}");
    WriteRaw("notes.txt", "text");
    WriteRaw("Tutorial.ovrel.bak", "{}");
    // The ending is compared with case, so this one is not a save file.
    WriteRaw("Tutorial.OVREL", "{}");
    WriteRaw("prefs.json", "{}");
    fs::create_directories(File("sub"));
    WriteRaw("sub/Nested.ovrel", "{}");
    fs::create_directories(File("Folder.ovrel"));
    // One link points to a file and one to a folder. Both have the right ending, but neither is a
    // regular file in this folder, so the links and their targets must stay.
    fs::create_symlink(outside.path() / "precious.ovrel", File("Link.ovrel"));
    fs::create_symlink(outside.path(), File("LinkedFolder.ovrel"));

    SaveUtility::EraseAllData();

    EXPECT_FALSE(Exists("Tutorial.ovrel"));
    EXPECT_FALSE(Exists("FarmData.ovrel"));
    EXPECT_FALSE(Exists(".ovrel"));
    for (const char* kept : {"notes.txt", "Tutorial.ovrel.bak", "Tutorial.OVREL", "prefs.json",
                             "sub/Nested.ovrel", "Folder.ovrel", "Link.ovrel", "LinkedFolder.ovrel"})
        EXPECT_TRUE(Exists(kept)) << kept;
    EXPECT_EQ(engine::files::ReadAll(outside.path() / "precious.ovrel"), "keep me");
    // The global database is emptied, not removed: its file is written again without pairs, and
    // the copy in memory forgets the flag too, or a later write would bring it back.
    EXPECT_EQ(ReadRaw("_GlobalBool.ovrel"), R"({"data":[]})");
    EXPECT_FALSE(SaveUtility::BoolDatabase().HasKey("flag"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, EraseAllDataLeavesThePreferenceStore) {
    engine::PlayerPrefs::SetInt("o_Gem_count", 40);
    engine::PlayerPrefs::Save();
    SaveUtility::EraseAllData();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Gem_count"), 40);
    // Repeats the check after a restart, so that the value has to come from the stored
    // preferences.
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Gem_count"), 40);
}

TEST_F(SaveTest, EraseAllDataInAMissingFolderStillWritesTheGlobalDatabase) {
    // This folder is not created beforehand. The erase finds nothing to delete there, must not
    // fail on that, and creates the folder when it writes the database.
    settings.dataPath = data.path() / "not-yet";
    Restart();
    SaveUtility::EraseAllData();
    EXPECT_EQ(ReadRaw("not-yet/_GlobalBool.ovrel"), R"({"data":[]})");
}

TEST_F(SaveTest, TheGlobalDatabaseIsCreatedAtFirstUse) {
    EXPECT_FALSE(Exists("_GlobalBool.ovrel"));
    // Even a load that finds no record counts as first use, so it leaves the global database file
    // behind.
    EXPECT_FALSE(SaveUtility::LoadFromDisk<TutorialData>("Tutorial"));
    EXPECT_EQ(ReadRaw("_GlobalBool.ovrel"), R"({"data":[]})");
    EXPECT_EQ(SaveUtility::BoolDatabase().fileName(), "_GlobalBool");
}

TEST_F(SaveTest, AFreshDataFolderGetsItsOwnGlobalDatabase) {
    SaveUtility::BoolDatabase().Set("seen", true);
    testing_support::TempDir other;
    // After the restart the database must belong to the new folder; a flag kept in memory from the
    // old one would show up in the HasKey check.
    settings.dataPath = other.path();
    Restart();
    EXPECT_FALSE(SaveUtility::BoolDatabase().HasKey("seen"));
    EXPECT_TRUE(fs::exists(other.path() / "_GlobalBool.ovrel"));
}

TEST_F(SaveTest, TheGlobalDatabaseReloadsItsValuesAfterAReset) {
    SaveUtility::BoolDatabase().Set("seen", true);
    // Drops the first-use state so that the next access reads the file again. The default passed
    // to Get is false, so true can come only from what was stored.
    SaveUtility::ResetFirstUse();
    EXPECT_TRUE(SaveUtility::BoolDatabase().Get("seen", false));
}

}  // namespace
}  // namespace save_tests

namespace save_tests {
namespace {

// Writes the tutorial record at creation and, with `onDestroy`, when destroyed.
class TutorialSaver : public engine::MonoBehaviour {
  public:
    int index = 0;
    // The empty braces initialise the SaveData base, which comes before the record's own members
    // in aggregate initialisation.
    void Awake() override { SaveUtility::SaveToDisk("Tutorial", TutorialData{{}, index}); }
    // The added 100 marks writes made during destruction: a saver with index 7 writes 7 when it
    // wakes and 107 when it is destroyed.
    void OnDestroy() override { SaveUtility::SaveToDisk("Tutorial", TutorialData{{}, index + 100}); }
};

class EraseBarrierTest : public SaveTest {
  protected:
    // The closing quote is part of the searched text, so a longer name that merely starts the same
    // way is not counted.
    int DropLines(const std::string& name) const {
        return log->Count(engine::LogType::Log, "SaveToDisk dropped \"" + name + "\"");
    }
};

// After the erase nothing is written until the next scene is built: not the
// old scene's own writes, nor those of its destroy hooks; the new build's
// writes go through. Each dropped write has an info line naming it; the
// erase's own global database is written and never named.
TEST_F(EraseBarrierTest, WritesAfterAnEraseWaitForTheNextSceneBuild) {
    AddScene(1, "Old", [] { engine::GameObject::Create("Old")->AddComponent<TutorialSaver>(); });
    // A scene build wakes its objects once the builder is done, so the index is set by then.
    AddScene(2, "New", [] { engine::GameObject::Create("New")->AddComponent<TutorialSaver>()->index = 7; });
    // Waking the old saver writes the tutorial record with index 0, so the erase has a file to
    // remove.
    ASSERT_TRUE(engine->LoadScene(1));
    SaveUtility::EraseAllData();
    EXPECT_TRUE(SaveUtility::IsWriteBarrierUp());
    SaveUtility::SaveToDisk("Tutorial", TutorialData{{}, 3});
    SaveUtility::SaveToDisk("FarmData", FarmData{});
    // The flag still enters the database in memory; what is dropped is the write that follows it.
    SaveUtility::BoolDatabase().Set("seen", true);
    EXPECT_FALSE(Exists("Tutorial.ovrel"));
    EXPECT_FALSE(Exists("FarmData.ovrel"));
    EXPECT_EQ(ReadRaw("_GlobalBool.ovrel"), R"({"data":[]})");
    EXPECT_EQ(DropLines("Tutorial"), 1);
    EXPECT_EQ(DropLines("FarmData"), 1);
    EXPECT_EQ(DropLines("_GlobalBool"), 1);  // a later write of the database is dropped too
    // Destroying the old scene runs its hook while the barrier is still up, so the write of 100 is
    // dropped. The barrier has to fall before the new saver wakes, or the 7 would be lost as well.
    ASSERT_TRUE(engine->LoadScene(2));
    EXPECT_EQ(DropLines("Tutorial"), 2);  // the old saver's destroy hook
    EXPECT_FALSE(SaveUtility::IsWriteBarrierUp());
    EXPECT_EQ(ReadRaw("Tutorial.ovrel"), R"({"tutorialIndex":7})");
    EXPECT_TRUE(Errors().empty());
}

// A second erase while the barrier is up still writes its own empty
// database; only the write in between (a flag set) is dropped.
TEST_F(EraseBarrierTest, TheEraseItselfWritesAnEmptyGlobalDatabaseEachTime) {
    SaveUtility::EraseAllData();
    SaveUtility::BoolDatabase().Set("seen", true);
    EXPECT_EQ(ReadRaw("_GlobalBool.ovrel"), R"({"data":[]})");
    SaveUtility::EraseAllData();
    EXPECT_EQ(ReadRaw("_GlobalBool.ovrel"), R"({"data":[]})");
    // One line for the flag set in between; the two erases add none, as their own writes pass the
    // barrier.
    EXPECT_EQ(DropLines("_GlobalBool"), 1);
    EXPECT_TRUE(SaveUtility::IsWriteBarrierUp());
}

TEST_F(EraseBarrierTest, AFailedLoadLiftsTheBarrier) {
    SaveUtility::EraseAllData();
    // No scene 42 was added, so no build follows that could lower the barrier. The failed load has
    // to do it, otherwise every later save would go on being dropped.
    ovrel::SceneLoader::LoadScene(42);
    EXPECT_FALSE(SaveUtility::IsWriteBarrierUp());
    SaveUtility::SaveToDisk("Tutorial", TutorialData{{}, 1});
    EXPECT_EQ(ReadRaw("Tutorial.ovrel"), R"({"tutorialIndex":1})");
}

}  // namespace
}  // namespace save_tests

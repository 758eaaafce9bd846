/*
 * Checks a database of key and value pairs that is kept in memory and mirrored to one save file.
 * Constructing it loads the file of that name, or writes an empty one when there is none or it was
 * rejected. After that, Set rewrites the whole file unless autoSave is off, in which case
 * SaveToDisk or ClearAndSave must be called. The tests compare the pairs in memory with the raw
 * file, because the two may differ after a failed write or without autoSave.
 */
#include "kit/saves/ValueDatabase.h"

#include <gtest/gtest.h>

#include "tests/kit/saves/SaveTestSupport.h"

namespace save_tests {
namespace {

using ovrel::SaveUtility;
using ovrel::ValueDatabase;

class ValueDatabaseTest : public SaveTest {
  protected:
    // Copies the pairs into a vector so that a comparison covers their order as well as their
    // content.
    std::vector<std::pair<std::string, bool>> Pairs(const ValueDatabase<bool>& db) const {
        return {db.database().begin(), db.database().end()};
    }
};

TEST_F(ValueDatabaseTest, ANewDatabaseWritesAnEmptyFile) {
    ValueDatabase<bool> db("CompletedQuests");
    EXPECT_TRUE(db.autoSave);
    EXPECT_EQ(db.fileName(), "CompletedQuests");
    EXPECT_TRUE(db.database().empty());
    EXPECT_EQ(ReadRaw("CompletedQuests.ovrel"), R"({"data":[]})");
}

TEST_F(ValueDatabaseTest, SetWritesTheCompactFile) {
    ValueDatabase<bool> db("CompletedQuests");
    db.Set("a", true);
    EXPECT_EQ(ReadRaw("CompletedQuests.ovrel"), R"({"data":[{"value":true,"key":"a"}]})");
    db.Set("b", false);
    EXPECT_EQ(ReadRaw("CompletedQuests.ovrel"),
              R"({"data":[{"value":true,"key":"a"},{"value":false,"key":"b"}]})");
}

TEST_F(ValueDatabaseTest, SetOfTheSameValueStillWrites) {
    ValueDatabase<bool> db("Q");
    db.Set("a", true);
    // The text would be the same with or without a second write, so the file is removed first; its
    // return proves that Set wrote again.
    std::filesystem::remove(File("Q.ovrel"));
    db.Set("a", true);
    EXPECT_EQ(ReadRaw("Q.ovrel"), R"({"data":[{"value":true,"key":"a"}]})");
}

TEST_F(ValueDatabaseTest, WithoutAutoSaveOnlySaveToDiskWrites) {
    ValueDatabase<bool> db("Q");
    // Turned off after construction, so the empty file already exists and shows that Set left it
    // alone.
    db.autoSave = false;
    db.Set("a", true);
    EXPECT_EQ(ReadRaw("Q.ovrel"), R"({"data":[]})");
    db.SaveToDisk();
    EXPECT_EQ(ReadRaw("Q.ovrel"), R"({"data":[{"value":true,"key":"a"}]})");
}

TEST_F(ValueDatabaseTest, GetOfAnAbsentKeyGivesTheDefaultAndAddsNothing) {
    ValueDatabase<bool> db("Q");
    // Both defaults are tried, since a single one could match a fixed answer by chance.
    EXPECT_TRUE(db.Get("missing", true));
    EXPECT_FALSE(db.Get("missing", false));
    EXPECT_FALSE(db.HasKey("missing"));
    EXPECT_EQ(ReadRaw("Q.ovrel"), R"({"data":[]})");
}

TEST_F(ValueDatabaseTest, ClearAndSaveEmptiesMemoryAndFileEvenWithoutAutoSave) {
    ValueDatabase<bool> db("Q");
    db.Set("a", true);
    // The pair reached the file while autoSave was still on, so the empty file below can only come
    // from ClearAndSave.
    db.autoSave = false;
    db.ClearAndSave();
    EXPECT_TRUE(db.database().empty());
    EXPECT_EQ(ReadRaw("Q.ovrel"), R"({"data":[]})");
}

TEST_F(ValueDatabaseTest, ValuesSurviveANewInstance) {
    {
        ValueDatabase<bool> db("Q");
        db.Set("first", true);
        db.Set("second", false);
    }
    ValueDatabase<bool> again("Q");
    // The defaults here are the opposite of the stored values, so a lost key would give the wrong
    // answer instead of passing unnoticed.
    EXPECT_TRUE(again.Get("first", false));
    EXPECT_TRUE(again.HasKey("second"));
    EXPECT_FALSE(again.Get("second", true));
}

TEST_F(ValueDatabaseTest, PairsKeepTheOrderOfFirstInsertion) {
    ValueDatabase<bool> db("Q");
    db.Set("c", true);
    db.Set("a", true);
    db.Set("c", false);  // replacing keeps the place
    db.Set("b", true);
    const std::vector<std::pair<std::string, bool>> expected{{"c", false}, {"a", true}, {"b", true}};
    EXPECT_EQ(Pairs(db), expected);
    EXPECT_EQ(ReadRaw("Q.ovrel"),
              R"({"data":[{"value":false,"key":"c"},{"value":true,"key":"a"},{"value":true,"key":"b"}]})");
}

TEST_F(ValueDatabaseTest, ADuplicateKeyInTheFileEndsWithTheLaterValueInTheFirstPlace) {
    // Pairs are applied in file order: x is added as true, y follows, then the second x turns the
    // first to false without moving it. This is the same rule as for Set, and a repeated key is
    // not an error.
    WriteRaw("Q.ovrel",
             R"({"data":[{"value":true,"key":"x"},{"value":true,"key":"y"},{"value":false,"key":"x"}]})");
    ValueDatabase<bool> db("Q");
    const std::vector<std::pair<std::string, bool>> expected{{"x", false}, {"y", true}};
    EXPECT_EQ(Pairs(db), expected);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ValueDatabaseTest, PairsWithMissingMembersLoadWithDefaults) {
    // The first pair has no value and gets false, the second has no key and is stored under the
    // empty string. The unknown version member is skipped.
    WriteRaw("Q.ovrel", R"({"data":[{"key":"nokey-value"},{"value":true}],"version":3})");
    ValueDatabase<bool> db("Q");
    const std::vector<std::pair<std::string, bool>> expected{{"nokey-value", false}, {"", true}};
    EXPECT_EQ(Pairs(db), expected);
}

TEST_F(ValueDatabaseTest, AnUnreadableFileIsLoggedAndReplacedByAnEmptyDatabase) {
    // Three ways to fail: text that is no JSON, a string where a bool belongs, and an object where
    // the list belongs.
    for (const char* text : {"not json", R"({"data":[{"value":"yes","key":"a"}]})", R"({"data":{}})"}) {
        // Clears the lines of the round before, so the count of 1 below holds for each text by
        // itself.
        log->Clear();
        WriteRaw("Q.ovrel", text);
        ValueDatabase<bool> db("Q");
        EXPECT_TRUE(db.database().empty()) << text;
        EXPECT_EQ(log->Count(engine::LogType::Error, "LoadFromDisk errored out: "), 1) << text;
        EXPECT_EQ(ReadRaw("Q.ovrel"), R"({"data":[]})");
        EXPECT_EQ(ReadRaw("Q.corrupt"), text);  // what the empty database replaced
    }
}

// One wrong-typed pair rejects the whole file, which the database then
// replaces with an empty one: the rejected file is kept first, byte for byte.
TEST_F(ValueDatabaseTest, TheRejectedFileIsKeptBeforeTheEmptyDatabaseIsWritten) {
    // The number 1 is not taken for true, so this pair fails, and the correct pair before it is
    // not rescued either. The line break and indent would vanish if the copy were parsed and
    // written anew, so they show that the bytes themselves are kept.
    const std::string text =
        "{\"data\":[{\"value\":true,\"key\":\"tutorialDone\"},\n"
        "  {\"value\":1,\"key\":\"soundOff\"}]}";
    WriteRaw("Q.ovrel", text);
    ValueDatabase<bool> db("Q");
    EXPECT_TRUE(db.database().empty());
    EXPECT_EQ(ReadRaw("Q.ovrel"), R"({"data":[]})");
    EXPECT_EQ(ReadRaw("Q.corrupt"), text);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Q.corrupt"), std::string::npos) << Errors()[0];
}

TEST_F(ValueDatabaseTest, AFailedWriteKeepsTheNewValueInMemory) {
    ValueDatabase<bool> db("Q");
    // Installed after the constructor has written its empty file. The fault strikes at the Sync
    // stage whatever the path, and the old file must still be in place afterwards.
    engine::files::SetWriteFault([](engine::files::WriteStage stage, const std::filesystem::path&) {
        return stage == engine::files::WriteStage::Sync ? std::optional<std::string>("I/O error")
                                                        : std::nullopt;
    });
    db.Set("a", true);
    // Set changes memory whether or not the write succeeds, so the running game sees the new value
    // while the file still holds the old state.
    EXPECT_TRUE(db.Get("a", false));
    EXPECT_EQ(log->Count(engine::LogType::Error, "SaveToDisk errored out: "), 1);
    EXPECT_EQ(ReadRaw("Q.ovrel"), R"({"data":[]})");
}

TEST_F(ValueDatabaseTest, OtherValueTypesWork) {
    {
        ValueDatabase<int> ints("Ints");
        ints.Set("gems", 40);
        ValueDatabase<std::string> names("Names");
        names.Set("hero", "Ovrel");
    }
    EXPECT_EQ(ReadRaw("Ints.ovrel"), R"({"data":[{"value":40,"key":"gems"}]})");
    // New instances have to read the files, and defaults of 0 and an empty text differ from what
    // was stored, so the values cannot come from the defaults.
    EXPECT_EQ(ValueDatabase<int>("Ints").Get("gems", 0), 40);
    EXPECT_EQ(ValueDatabase<std::string>("Names").Get("hero", ""), "Ovrel");
}

}  // namespace
}  // namespace save_tests

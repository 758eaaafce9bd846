// Numbers beyond a double and values of the wrong type, given to the
// engine's JSON readers: the record reader throws only exceptions derived
// from std::exception (which the save layer catches), and the preference
// store drops what it cannot take, with no exception, no value of the file in
// the log and the other keys kept.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/io/Json.h"
#include "platform/engine/io/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Slot {
    int level = 1;
    float growth = 0.25f;
    std::string seed = "none";
    std::vector<int> harvests;
    ENGINE_JSON_FIELDS(level, growth, seed, harvests)
};

// Tells where a text fails: OutOfRange and Parse are nlohmann's exceptions, raised while the text
// is parsed, and Read is the engine's ReadError, raised when a parsed value does not fit its
// field.
enum class Kind { OutOfRange, Parse, Read };

struct BadText {
    const char* name;
    std::string text;
    Kind kind;
};

// A double ends near 1.8e308, so 1e400 fails in the parser wherever it stands, even under a key
// the record does not have. 1e300 fits a double but not a float, which ends near 3.4e38, and
// 2147483648 is one above the largest int; both get through the parser and fail at their field.
const std::vector<BadText> kBadTexts{
    {"a number beyond a double", "1e400", Kind::OutOfRange},
    {"a negative one", "-1e400", Kind::OutOfRange},
    {"one in an array", "[1e400]", Kind::OutOfRange},
    {"one under an unknown key", R"({"key": 1e400})", Kind::OutOfRange},
    {"one in a field", R"({"growth": 1e400})", Kind::OutOfRange},
    {"one deep in a list", R"({"harvests": [1, 2, 1e400]})", Kind::OutOfRange},
    {"a string where a number goes", R"({"level": "3"})", Kind::Read},
    {"a string where a float goes", R"({"growth": "0.5"})", Kind::Read},
    {"a number where a string goes", R"({"seed": 7})", Kind::Read},
    {"a float too large for a float", R"({"growth": 1e300})", Kind::Read},
    {"an integer too large for an int", R"({"level": 2147483648})", Kind::Read},
    {"a top level that is no object", "[1, 2]", Kind::Read},
};

TEST(JsonBadInput, TheRecordReaderThrowsOnlyStandardExceptionsOfTheExpectedKind) {
    for (const BadText& c : kBadTexts) {
        SCOPED_TRACE(c.name);
        Slot slot;
        try {
            // Read has to leave by an exception; returning normally is the failure. The final
            // catch-all turns a foreign exception into a failure of this one text, so the loop
            // still covers the rest.
            engine::json::Read(c.text, slot);
            ADD_FAILURE() << "read without an error";
        } catch (const nlohmann::json::out_of_range&) {
            EXPECT_EQ(c.kind, Kind::OutOfRange);
        } catch (const nlohmann::json::parse_error&) {
            EXPECT_EQ(c.kind, Kind::Parse);
        } catch (const engine::json::ReadError&) {
            EXPECT_EQ(c.kind, Kind::Read);
        } catch (...) {
            ADD_FAILURE() << "an exception of another kind";
        }
    }
}

class PrefsBadInputTest : public testing_support::EngineTest {
  protected:
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a store reads it.
    void WritePrefs(const std::string& text) {
        std::ofstream(data.path() / "prefs.json", std::ios::binary | std::ios::trunc) << text;
    }
};

TEST_F(PrefsBadInputTest, AFileThatCannotBeParsedIsIgnoredWithALineThatShowsNoContent) {
    for (const std::string text : {"1e400", "[1e400]", R"({"key": 1e400})", R"({"volume": {"float": 1e400}})",
                                   R"({"name": {"string": "SECRET-1"}, "n": {"int": 1e400}})"}) {
        SCOPED_TRACE(text);
        // The fixture's log spans all rounds; clearing it makes the count of one below belong to
        // this text.
        log->Clear();
        WritePrefs(text);
        // A pointer lets the construction, which reads the file, stand inside the macro while the
        // store stays usable after it.
        std::unique_ptr<engine::Prefs> prefs;
        ASSERT_NO_THROW(prefs = std::make_unique<engine::Prefs>(data.path()));
        EXPECT_FALSE(prefs->HasKey("key"));
        EXPECT_FALSE(prefs->HasKey("volume"));
        // In the last text "name" is well formed, but the bad number beside it makes the whole
        // file unparsable, so it is lost too.
        EXPECT_FALSE(prefs->HasKey("name"));
        EXPECT_EQ(log->Count(engine::LogType::Error, "Preferences file is not valid and was ignored"), 1);
        // nlohmann's exception messages quote the input they stopped at, so logging such a message
        // unchanged would fail here.
        for (const auto& m : log->Messages()) {
            EXPECT_EQ(m.find("e400"), std::string::npos) << m;
            EXPECT_EQ(m.find("SECRET"), std::string::npos) << m;
        }
    }
}

TEST_F(PrefsBadInputTest, AnEntryOfTheWrongTypeOrRangeIsDroppedAndTheOthersKept) {
    // Five entries are bad in different ways: strings under "float" and "int", an int one above
    // the maximum, a number beyond a float, and a number under "string". They stand before the
    // good ones, so stopping at the first bad entry would lose "kept", "music" and "hero".
    WritePrefs(R"({"volume": {"float": "0.5"}, "count": {"int": "3"}, "big": {"int": 2147483648},
                   "wide": {"float": 1e300}, "name": {"string": 5}, "kept": {"int": 4},
                   "music": {"float": 0.25}, "hero": {"string": "Ovrel"}})");
    engine::Prefs prefs(data.path());
    for (const char* dropped : {"volume", "count", "big", "wide", "name"})
        EXPECT_FALSE(prefs.HasKey(dropped));
    EXPECT_EQ(prefs.GetInt("kept"), 4);
    EXPECT_EQ(prefs.GetFloat("music"), 0.25f);
    EXPECT_EQ(prefs.GetString("hero"), "Ovrel");
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

}  // namespace

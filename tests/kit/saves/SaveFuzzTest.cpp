// Random and mutated JSON texts fed to the save reader and to a value
// database: nothing may crash, and each text gives either no record (with the
// expected log line) or a record that writes and reads back the same.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "kit/saves/SaveUtility.h"
#include "kit/saves/ValueDatabase.h"
#include "tests/kit/saves/SaveTestSupport.h"
#include "tests/support/JsonMutator.h"

namespace save_tests {
namespace {

using ovrel::SaveUtility;
using ovrel::ValueDatabase;
using BoolData = ValueDatabase<bool>::SerializedData;

class JsonFuzzer {
  public:
    explicit JsonFuzzer(unsigned seed) : rng_(seed) {}

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A JSON text shaped somewhat like the records, so that many get deep.
    std::string Text() { return Value(0); }

    // A text changed at a few random places.
    std::string Mutate(std::string text) {
        const int ops = 1 + Pick(4);
        for (int i = 0; i < ops; ++i) {
            const std::size_t at =
                text.empty() ? 0 : static_cast<std::size_t>(Pick(static_cast<int>(text.size())));
            const int op = Pick(7);
            if (op < testing_support::kByteChanges) {
                testing_support::ChangeBytes(text, at, op, [this](int n) { return Pick(n); });
            } else {
                text.insert(at, Value(3));
            }
        }
        return text;
    }

    std::string Bytes() {
        std::string s(static_cast<std::size_t>(Pick(64)), ' ');
        for (char& c : s) c = static_cast<char>(Pick(256));
        return s;
    }

  private:
    std::string Key() {
        static const char* const keys[] = {"tutorialIndex", "unlocked", "slots", "featured",  "level",
                                           "phase",         "growth",   "seed",  "harvests",  "data",
                                           "value",         "key",      "",      "x\\u0000y", "level"};
        return keys[Pick(15)];
    }

    std::string String() {
        static const char* const strings[] = {"",
                                              "a",
                                              "golden",
                                              "\\u00e9\\ud83d\\ude00",
                                              "\\n\\t",
                                              "\\ud800",
                                              "\\\"quoted\\\"",
                                              "\xc3\xa9",
                                              "\xff",
                                              "\\u0000nul",
                                              "long long long long long"};
        return std::string("\"") + strings[Pick(11)] + "\"";
    }

    std::string Number() {
        static const char* const numbers[] = {"0",
                                              "-0",
                                              "3",
                                              "-2",
                                              "2147483647",
                                              "2147483648",
                                              "-2147483649",
                                              "1e400",
                                              "-1e400",
                                              "0.5",
                                              "1.5e-45",
                                              "3.0",
                                              "1e2",
                                              "18446744073709551616",
                                              "9223372036854775807",
                                              "-.5",
                                              "01"};
        return numbers[Pick(17)];
    }

    std::string Value(int depth) {
        const int kind = depth > 5 ? Pick(4) : Pick(7);
        switch (kind) {
            case 0:
                return "null";
            case 1:
                return Pick(2) ? "true" : "false";
            case 2:
                return Number();
            case 3:
                return String();
            case 4:
            case 5: {
                std::string s = "{";
                const int n = Pick(5);
                for (int i = 0; i < n; ++i) {
                    if (i) s += ",";
                    s += "\"" + Key() + "\":" + Value(depth + 1);
                }
                return s + "}";
            }
            default: {
                std::string s = "[";
                const int n = Pick(5);
                for (int i = 0; i < n; ++i) {
                    if (i) s += ",";
                    s += Value(depth + 1);
                }
                return s + "]";
            }
        }
    }

    std::mt19937 rng_;
};

// A well-formed start for mutations: a real record or a real database file.
std::string Seed(JsonFuzzer& f) {
    if (f.Pick(2)) {
        FarmData farm;
        farm.unlocked = f.Pick(2) != 0;
        for (int i = f.Pick(4); i > 0; --i) {
            SlotData s;
            s.level = f.Pick(100) - 50;
            s.seed = "seed" + std::to_string(i);
            s.harvests = {i, i * 2};
            farm.slots.push_back(s);
        }
        return engine::json::Write(farm, f.Pick(2) != 0);
    }
    BoolData db;
    for (int i = f.Pick(6); i > 0; --i) {
        ValueDatabase<bool>::DataPair pair;
        pair.value = f.Pick(2) != 0;
        pair.key = "quest" + std::to_string(f.Pick(4));
        db.data.push_back(pair);
    }
    return engine::json::Write(db, false);
}

class SaveFuzzTest : public SaveTest {
  protected:
    // Loads `text` as a record of type T and checks the outcome's shape.
    template <class T>
    std::optional<T> CheckLoad(const std::string& text) {
        WriteRaw("Fuzz.ovrel", text);
        std::filesystem::remove(File("Fuzz.corrupt"));
        log->Clear();
        std::optional<T> loaded = SaveUtility::LoadFromDisk<T>("Fuzz");
        const auto errors = Errors();
        if (loaded) {
            EXPECT_TRUE(errors.empty()) << text;
            // A valid record: what it writes reads back to the same text.
            const std::string written = engine::json::Write(*loaded, false);
            T again{};
            EXPECT_NO_THROW(engine::json::Read(written, again)) << text;
            EXPECT_EQ(engine::json::Write(again, false), written) << text;
        } else {
            const bool empty = text.empty() || text == "\xEF\xBB\xBF";
            EXPECT_EQ(errors.size(), empty ? 0u : 1u) << text;
            if (!errors.empty()) {
                EXPECT_EQ(errors[0].rfind("LoadFromDisk errored out: ", 0), 0u) << errors[0];
                // A rejected file is kept beside it, byte for byte.
                EXPECT_EQ(ReadRaw("Fuzz.corrupt"), text);
            }
        }
        if (loaded || errors.empty()) {
            EXPECT_FALSE(Exists("Fuzz.corrupt")) << text;
        }
        EXPECT_EQ(ReadRaw("Fuzz.ovrel"), text);  // reading never changes the file
        return loaded;
    }

    // True when the database took the file's pairs.
    bool CheckDatabase(const std::string& text) {
        const std::optional<BoolData> expected = CheckLoad<BoolData>(text);
        ValueDatabase<bool> db("Fuzz");
        if (!expected) {
            EXPECT_TRUE(db.database().empty()) << text;
            EXPECT_EQ(ReadRaw("Fuzz.ovrel"), R"({"data":[]})");
            // What the empty database replaced is kept, when it was rejected.
            if (Exists("Fuzz.corrupt")) {
                EXPECT_EQ(ReadRaw("Fuzz.corrupt"), text);
            }
            return false;
        }
        ovrel::OrderedDictionary<bool> last;
        for (const auto& pair : expected->data) last.Set(pair.key, pair.value);
        EXPECT_EQ(db.database().size(), last.size()) << text;
        for (const auto& [key, value] : last) EXPECT_EQ(db.Get(key, !value), value) << text;
        EXPECT_EQ(ReadRaw("Fuzz.ovrel"), text);
        return true;
    }
};

// Texts that once escaped a loader or lost a record: numbers beyond a double
// (which the parser reports as out of range, not as a syntax error), values of
// the wrong type, and one bad member in an otherwise good record. Run as they
// are, then as seeds of mutations.
struct HardText {
    std::string text;
    bool farmRejected, databaseRejected;  // a member unknown to a record is ignored
};

const std::vector<HardText>& KnownHardTexts() {
    static const std::vector<HardText> texts{
        {"1e400", true, true},
        {"-1e400", true, true},
        {"[1e400]", true, true},
        {R"({"key": 1e400})", true, true},
        {R"({"unlocked": 1e400})", true, true},
        {R"({"unlocked": "true"})", true, false},
        {R"({"slots": [{"level": "3"}]})", true, false},
        {R"({"slots": [{"level": 1, "growth": 1e400}]})", true, true},
        {R"({"featured": {"level": 2147483648}})", true, false},
        {R"({"data": [{"value": 1e400, "key": "a"}]})", true, true},
        {R"({"data": [{"value": true, "key": "tutorialDone"}, {"value": "yes", "key": "gems50"}]})", false,
         true},
        {"\xEF\xBB\xBF{\"data\": [{\"value\": 1, \"key\": \"x\"}]}", false, true},
    };
    return texts;
}

TEST_F(SaveFuzzTest, TheKnownHardTextsAreRejectedAndKept) {
    for (const HardText& c : KnownHardTexts()) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckLoad<FarmData>(c.text).has_value(), !c.farmRejected);
        EXPECT_EQ(Exists("Fuzz.corrupt"), c.farmRejected);
        EXPECT_EQ(CheckDatabase(c.text), !c.databaseRejected);
        if (c.databaseRejected) {
            EXPECT_EQ(ReadRaw("Fuzz.corrupt"), c.text);
        }
    }
}

TEST_F(SaveFuzzTest, RandomAndMutatedTextsGiveNoneOrAValidRecord) {
    JsonFuzzer fuzz(20261230);
    testing_support::JsonMutator mutator(20261231);
    int records = 0, databases = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        switch (i % 3) {
            case 0:
                text = fuzz.Text();
                break;
            case 1:
                text = i % 6 == 1
                           ? mutator.Mutate(
                                 KnownHardTexts()[static_cast<std::size_t>(i / 6) % KnownHardTexts().size()]
                                     .text)
                           : fuzz.Mutate(Seed(fuzz));
                break;
            default:
                text = i % 10 == 2 ? fuzz.Bytes() : fuzz.Mutate(fuzz.Text());
                break;
        }
        records += CheckLoad<FarmData>(text).has_value();
        databases += CheckDatabase(text);
        if (HasFailure()) {
            ADD_FAILURE() << "stopped at text " << i;
            return;
        }
    }
    // The corpus reaches both outcomes, so both paths were exercised.
    EXPECT_GT(records, 100);
    EXPECT_GT(databases, 100);
}

}  // namespace
}  // namespace save_tests

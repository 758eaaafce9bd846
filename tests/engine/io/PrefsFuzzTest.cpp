// Preference files mutated at random, seeded with numbers beyond a double and
// values of the wrong type: the store never throws, a text that is not JSON
// is one error line showing none of its content, and every key it keeps holds
// exactly what the file said.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/io/Prefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/JsonMutator.h"

namespace {

const std::vector<std::string> kSeeds{
    "1e400",
    "[1e400]",
    R"({"key": 1e400})",
    R"({"volume": {"float": 1e400}})",
    R"({"count": {"int": "3"}, "hero": {"string": "SECRET-1"}})",
    R"({"ovrel_game_version": {"int": 2147483648}, "install": {"string": "SECRET-2"}})",
    R"({"music": {"float": 0.25}, "n": {"int": -4}, "name": {"string": "SECRET-3"}})",
};

const std::vector<std::string> kValues{"\"SECRET-4\"", "{\"int\": 7}", "{\"float\": 1e39}",
                                       "{\"string\": 5}"};

class PrefsFuzzTest : public testing_support::EngineTest {
  protected:
    void Check(const std::string& text) {
        std::ofstream(data.path() / "prefs.json", std::ios::binary | std::ios::trunc) << text;
        log->Clear();
        std::unique_ptr<engine::Prefs> prefs;
        ASSERT_NO_THROW(prefs = std::make_unique<engine::Prefs>(data.path())) << text;
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            EXPECT_EQ(log->CountOf(engine::LogType::Error), 1) << text;
            for (const auto& m : log->Messages()) EXPECT_EQ(m.find("SECRET"), std::string::npos) << m;
            return;
        }
        EXPECT_EQ(log->CountOf(engine::LogType::Error), 0) << text;
        for (const auto& [key, v] : parsed.items()) {
            if (!prefs->HasKey(key)) continue;
            // A kept key holds the file's value of its one type.
            ASSERT_TRUE(v.is_object() && v.size() == 1) << text;
            if (v.contains("int")) {
                EXPECT_EQ(prefs->GetInt(key), v["int"].get<std::int64_t>()) << text;
            } else if (v.contains("float")) {
                EXPECT_EQ(prefs->GetFloat(key), static_cast<float>(v["float"].get<double>())) << text;
            } else {
                EXPECT_EQ(prefs->GetString(key), v["string"].get<std::string>()) << text;
            }
        }
    }
};

TEST_F(PrefsFuzzTest, MutatedPreferenceFilesNeverThrowAndKeepOnlyWellFormedEntries) {
    for (const std::string& seed : kSeeds) Check(seed);
    testing_support::JsonMutator mutator(99);
    for (int i = 0; i < 2000 && !HasFailure(); ++i) {
        const std::string& seed = kSeeds[static_cast<std::size_t>(i) % kSeeds.size()];
        Check(i % 10 == 9 ? mutator.Bytes() : mutator.Mutate(seed, kValues));
        if (HasFailure()) ADD_FAILURE() << "stopped at text " << i;
    }
}

}  // namespace

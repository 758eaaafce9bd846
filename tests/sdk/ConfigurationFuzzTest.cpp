// Settings files mutated at random, seeded with the texts that once escaped
// the reader: ApplyFile never throws, a text that is not JSON changes nothing
// and is reported without any of its content, and no value of the file ever
// reaches the log.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/TrevicConfigObject.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/JsonMutator.h"

namespace sdk_tests {
namespace {

// Values carry the marker SECRET; keys never do (an unknown member's name is
// reported, by design).
const std::vector<std::string> kSeeds{
    "1e400",
    "[1e400]",
    R"({"key": 1e400})",
    R"({"appsflyer_devKey": 1e400})",
    R"({"appsflyer_devKey": "SECRET-1", "adjust_appToken": -1e400})",
    R"({"maxsdk_enableAdmob": "SECRET-2"})",
    R"({"facebook_clientToken": 4711, "facebook_appId": "SECRET-3"})",
    R"({"treviclytics_gameId": "SECRET-4", "treviclytics_isEnabled": true, "maxsdk_applovinSdkKey": null})",
    R"({"appsflyer_devKey": "SECRET-5", "ironsource_enableAdmob": false, "firebase_googleServicesJson": "SECRET-6"})",
};

const std::vector<std::string> kValues{"\"SECRET-7\"", "true", "null", "[\"SECRET-8\"]",
                                       "{\"a\": \"SECRET-9\"}"};

class ConfigurationFuzzTest : public SdkTest {
  protected:
    std::filesystem::path file() const { return data.path() / "fuzz.json"; }

    void Check(const std::string& text) {
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << text;
        TrevicConfigObject config;
        config.treviclytics_gameId("authored-id");
        config.maxsdk_enableAdmob(true);
        const TrevicConfigObject before = config;
        log->Clear();
        bool applied = false;
        ASSERT_NO_THROW(applied = config.ApplyFile(file())) << text;
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            EXPECT_FALSE(applied) << text;
            EXPECT_EQ(config, before) << text;
            EXPECT_EQ(log->CountOf(engine::LogType::Error), 1) << text;
        }
        if (applied) {
            EXPECT_EQ(log->CountOf(engine::LogType::Error) + log->CountOf(engine::LogType::Warning), 0);
        }
        // No value leaks: skip the check only when a key itself carries the marker.
        bool keyedSecret = false;
        if (parsed.is_object())
            for (const auto& [key, value] : parsed.items())
                keyedSecret |= key.find("SECRET") != std::string::npos;
        if (!keyedSecret) {
            for (const auto& m : log->Messages()) EXPECT_EQ(m.find("SECRET"), std::string::npos) << m;
        }
    }
};

TEST_F(ConfigurationFuzzTest, MutatedSettingsFilesNeverThrowNorShowTheirValues) {
    for (const std::string& seed : kSeeds) Check(seed);
    testing_support::JsonMutator mutator(4711);
    for (int i = 0; i < 2000 && !HasFailure(); ++i) {
        const std::string& seed = kSeeds[static_cast<std::size_t>(i) % kSeeds.size()];
        Check(i % 10 == 9 ? mutator.Bytes() : mutator.Mutate(seed, kValues));
        if (HasFailure()) ADD_FAILURE() << "stopped at text " << i;
    }
}

}  // namespace
}  // namespace sdk_tests

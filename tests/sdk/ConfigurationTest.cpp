// The SDK configuration: defaults, the transfer record, Clear, JSON layers
// and the masked text form.
#include <fstream>
#include <nlohmann/json.hpp>

#include "sdk/TrevicConfigObject.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

class ConfigurationTest : public SdkTest {
  protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto p = data.path() / name;
        std::ofstream(p) << text;
        return p;
    }
};

void Fill(TrevicConfigObject& c, void (TrevicConfigObject::*set)(bool), const char*) {
    (c.*set)(true);
}
void Fill(TrevicConfigObject& c, void (TrevicConfigObject::*set)(std::string), const char* name) {
    (c.*set)(std::string(name) + "-value");
}

// Every switch on and every string filled with its own name.
TrevicConfigObject Filled() {
    TrevicConfigObject c;
#define FILL_ONE(type, name, def, shared, secret) \
    Fill(c, static_cast<void (TrevicConfigObject::*)(type)>(&TrevicConfigObject::name), #name);
    TREVIC_CONFIG_FIELDS(FILL_ONE)
#undef FILL_ONE
    return c;
}

TEST_F(ConfigurationTest, AFreshConfigurationHasOnlyConversionDataSwitchedOn) {
    const TrevicConfigObject c;
    EXPECT_TRUE(c.appsflyer_getConversionData());
    EXPECT_FALSE(c.treviclytics_isEnabled());
    EXPECT_FALSE(c.treviclytics_debugMode());
    EXPECT_FALSE(c.usercentrics_isGeoRuleset());
    EXPECT_FALSE(c.ironsource_enableAdmob());
    EXPECT_FALSE(c.maxsdk_enableAdmob());
    EXPECT_TRUE(c.maxsdk_applovinSdkKey().empty());
}

TEST_F(ConfigurationTest, ConvertingToTheRecordAndBackChangesNothing) {
    for (const TrevicConfigObject& original : {TrevicConfigObject{}, Filled()}) {
        TrevicConfigObject copy = original;
        copy.FromTrevicConfig(original.ToTrevicConfig());
        EXPECT_EQ(copy, original);
    }
    const TrevicConfig record = Filled().ToTrevicConfig();
    EXPECT_EQ(record.maxsdk_enableAdmob, std::optional<bool>(true));
    EXPECT_EQ(record.facebook_clientToken, "facebook_clientToken-value");
}

TEST_F(ConfigurationTest, ARecordSwitchWithoutValueBecomesFalseAndUnsharedValuesStay) {
    TrevicConfigObject c = Filled();
    TrevicConfig record = c.ToTrevicConfig();
    record.maxsdk_enableAdmob.reset();
    record.appsflyer_devKey = "other";
    c.FromTrevicConfig(record);
    EXPECT_FALSE(c.maxsdk_enableAdmob());
    EXPECT_EQ(c.appsflyer_devKey(), "other");
    EXPECT_EQ(c.treviclytics_gameId(), "treviclytics_gameId-value");
    EXPECT_TRUE(c.treviclytics_debugMode());
    EXPECT_TRUE(c.appsflyer_getConversionData());
}

TEST_F(ConfigurationTest, ClearKeepsTheDebugSwitchesAndConversionData) {
    TrevicConfigObject c = Filled();
    c.Clear();
    EXPECT_TRUE(c.treviclytics_debugMode());
    EXPECT_TRUE(c.usercentrics_debugMode());
    EXPECT_TRUE(c.adjust_debugMode());
    EXPECT_TRUE(c.appsflyer_debugMode());
    EXPECT_TRUE(c.appsflyer_getConversionData());
    EXPECT_FALSE(c.treviclytics_isEnabled());
    EXPECT_FALSE(c.maxsdk_enableAdmob());
    EXPECT_TRUE(c.treviclytics_gameId().empty());
    EXPECT_TRUE(c.facebook_appId().empty());

    TrevicConfigObject off;
    off.appsflyer_getConversionData(false);
    off.Clear();
    EXPECT_FALSE(off.appsflyer_getConversionData());
    c.SetTreviclyticsGameId("g");
    EXPECT_EQ(c.treviclytics_gameId(), "g");
}

TEST_F(ConfigurationTest, ASettingsFileLaysItsMembersOverTheAuthoredOnes) {
    TrevicConfigObject c;
    ASSERT_TRUE(
        c.ApplyFile(Write("authored.json", R"({"treviclytics_gameId":"game","treviclytics_isEnabled":true,
        "appsflyer_devKey":"","maxsdk_applovinSdkKey":null})")));
    ASSERT_TRUE(c.ApplyFile(Write("settings.json", R"({"appsflyer_devKey":"DEVKEY-123"})")));
    EXPECT_EQ(c.treviclytics_gameId(), "game");
    EXPECT_TRUE(c.treviclytics_isEnabled());
    EXPECT_EQ(c.appsflyer_devKey(), "DEVKEY-123");
    EXPECT_TRUE(c.appsflyer_getConversionData());
}

TEST_F(ConfigurationTest, BadInputIsReportedWithoutShowingAnyValue) {
    struct Case {
        std::string name;
        std::string text;
        std::string line;  // expected in the log
    };
    const std::vector<Case> cases{
        {"not json", "{\"appsflyer_devKey\": SECRET-A", "is not valid JSON (at byte"},
        {"not an object", "[\"SECRET-B\"]", "is not a JSON object"},
        {"wrong type", R"({"facebook_clientToken": ["SECRET-C"], "maxsdk_enableAdmob": "SECRET-D"})",
         "member \"facebook_clientToken\" must be a string or null"},
        {"unknown member", R"({"facebook_clientTokn": "SECRET-E"})",
         "unknown member \"facebook_clientTokn\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        TrevicConfigObject config;
        EXPECT_FALSE(config.ApplyFile(Write("bad.json", c.text)));
        EXPECT_TRUE(log->Contains(c.line));
        for (const auto& m : log->Messages()) EXPECT_EQ(m.find("SECRET"), std::string::npos) << m;
        EXPECT_TRUE(config.facebook_clientToken().empty());
        EXPECT_FALSE(config.maxsdk_enableAdmob());
    }
    log->Clear();
    TrevicConfigObject config;
    EXPECT_FALSE(config.ApplyFile(data.path() / "missing.json"));
    EXPECT_TRUE(log->Contains("cannot read"));
}

// Numbers beyond a double make the parser throw out_of_range, not
// parse_error; values of the wrong type are caught member by member. Each is
// the documented false, with error lines that show nothing of the file, and
// the values applied before stay as they were.
TEST_F(ConfigurationTest, OutOfRangeNumbersAndWrongTypesAreFalseShowNoContentAndKeepTheValues) {
    struct Case {
        std::string name;
        std::string text;
        std::string line;  // expected in the log
    };
    const std::vector<Case> cases{
        {"a number out of range", "1e400", "is not valid JSON (a number out of range)"},
        {"out of range in an array", "[1e400]", "is not valid JSON (a number out of range)"},
        {"out of range under a key", R"({"key": 1e400})", "is not valid JSON (a number out of range)"},
        {"out of range beside a secret", R"({"appsflyer_devKey": "SECRET-F", "adjust_appToken": -1e400})",
         "is not valid JSON (a number out of range)"},
        {"a string where a switch goes", R"({"maxsdk_enableAdmob": "SECRET-G"})",
         "member \"maxsdk_enableAdmob\" must be a boolean"},
        {"a number where a string goes", R"({"facebook_clientToken": 4711})",
         "member \"facebook_clientToken\" must be a string or null"},
        {"a huge number where a string goes", R"({"facebook_clientToken": 1e308})",
         "member \"facebook_clientToken\" must be a string or null"},
    };
    const std::string authored =
        R"({"treviclytics_gameId":"game","maxsdk_enableAdmob":true,"facebook_clientToken":"AUTHORED"})";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrevicConfigObject config;
        ASSERT_TRUE(config.ApplyFile(Write("authored.json", authored)));
        const TrevicConfigObject before = config;
        log->Clear();
        bool applied = true;
        EXPECT_NO_THROW(applied = config.ApplyFile(Write("bad.json", c.text)));
        EXPECT_FALSE(applied);
        EXPECT_TRUE(log->Contains(c.line)) << ::testing::PrintToString(log->Messages());
        EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
        for (const auto& m : log->Messages()) {
            EXPECT_EQ(m.find("SECRET"), std::string::npos) << m;
            EXPECT_EQ(m.find("e400"), std::string::npos) << m;
            EXPECT_EQ(m.find("4711"), std::string::npos) << m;
            EXPECT_EQ(m.find("\"key\""), std::string::npos) << m;
        }
        EXPECT_EQ(config, before);
    }
}

TEST_F(ConfigurationTest, TheTextFormMasksEveryKeyTokenAndSecret) {
    const std::string text = Filled().ToString();
    EXPECT_NE(text.find("treviclytics_gameId: \"treviclytics_gameId-value\""), std::string::npos) << text;
    EXPECT_NE(text.find("facebook_appName: \"facebook_appName-value\""), std::string::npos);
    EXPECT_NE(text.find("maxsdk_applovinSdkKey: <set>"), std::string::npos);
    EXPECT_NE(text.find("treviclytics_isEnabled: true"), std::string::npos);
    std::size_t shown = 0;
#define CHECK_MASKED(type, name, def, shared, secret)                     \
    if constexpr (secret) {                                               \
        EXPECT_EQ(text.find(#name "-value"), std::string::npos) << #name; \
    }                                                                     \
    ++shown;
    TREVIC_CONFIG_FIELDS(CHECK_MASKED)
#undef CHECK_MASKED
    EXPECT_EQ(shown, 37u);
    EXPECT_NE(TrevicConfigObject{}.ToString().find("appsflyer_devKey: <empty>"), std::string::npos);
}

}  // namespace
}  // namespace sdk_tests

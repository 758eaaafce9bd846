// Where the analytics service is, from the settings file's "deployment":
// hosts, connect-to entries and the CA bundle, and every member that does
// not fit named without its value.
#include <gtest/gtest.h>

#include <fstream>

#include "content/scenes/Scenes.h"
#include "platform/engine/io/WebClient.h"
#include "sdk/TrevicConfigObject.h"
#include "sdk/analytics/TreviclyticsApi.h"
#include "tests/support/EngineFixture.h"

namespace {

using Orv::TrevicSDK::Runtime::_Treviclytics::TreviclyticsApi;

class SdkDeploymentTest : public testing_support::EngineTest {};

TEST_F(SdkDeploymentTest, HostsAndBundleAreApplied) {
    // The nested braces become JSON objects because each inner pair starts with a string.
    // connectTo maps a "host:port" key to a port number.
    EXPECT_TRUE(content::ApplySdkDeployment({{"apiHost", "api.example"},
                                             {"eventHost", "events.example"},
                                             {"connectTo", {{"api.example:8443", 4431}}},
                                             {"caBundle", "/tmp/ca.pem"}},
                                            "settings.json"));
    EXPECT_EQ(TreviclyticsApi::deployment().apiHost, "api.example");
    EXPECT_EQ(TreviclyticsApi::deployment().eventHost, "events.example");
    // The bundle goes to the engine's web client, while the hosts are kept by TreviclyticsApi.
    EXPECT_EQ(engine->service<engine::WebClient>().caBundle(), "/tmp/ca.pem");
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0);
}

TEST_F(SdkDeploymentTest, MembersThatDoNotFitAreNamedAndIgnored) {
    struct Case {
        const char* name;
        nlohmann::json deployment;
        const char* member;
    };
    // Each case has one bad member. {1, 2} becomes a JSON array because its elements are not
    // pairs, and 70000 lies above 65535, the highest port.
    const std::vector<Case> cases = {
        {"no object", "api.example", "deployment"},
        {"host with a path", {{"apiHost", "evil.example/x?"}}, "apiHost"},
        {"host with a user", {{"eventHost", "user@host"}}, "eventHost"},
        {"host as number", {{"apiHost", 5}}, "apiHost"},
        {"bundle as number", {{"caBundle", 1}}, "caBundle"},
        {"connect-to as list", {{"connectTo", {1, 2}}}, "connectTo"},
        {"connect-to without port", {{"connectTo", {{"api.example", 1}}}}, "connectTo"},
        {"connect-to port out of range", {{"connectTo", {{"api.example:8443", 70000}}}}, "connectTo"},
        {"connect-to port as text", {{"connectTo", {{"api.example:8443", "443"}}}}, "connectTo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one error below belongs to this case alone.
        log->Clear();
        EXPECT_FALSE(content::ApplySdkDeployment(c.deployment, "settings.json"));
        ASSERT_EQ(log->CountOf(engine::LogType::Error), 1);
        // front() needs at least one message, which the assertion before it ensures.
        const std::string line = log->Messages(engine::LogType::Error).front();
        EXPECT_NE(line.find(c.member), std::string::npos) << line;
        EXPECT_NE(line.find("settings.json"), std::string::npos) << line;
        // The error names the member but must not repeat the refused value; the "host with a path"
        // case is the one that puts this to the test.
        EXPECT_EQ(line.find("evil"), std::string::npos) << line;
        // A refused value is not stored, and no case holds a valid apiHost, so the host stays
        // unset throughout.
        EXPECT_EQ(TreviclyticsApi::deployment().apiHost, "");
    }
}

TEST_F(SdkDeploymentTest, SettingsFileLosesItsDeploymentBeforeTheConfiguration) {
    const auto file = data.path() / "trevic_settings.json";
    // One file serves two readers: the deployment goes to TreviclyticsApi and the rest to the
    // configuration. The check for no warnings and no errors shows that the extra member raises no
    // complaint.
    std::ofstream(file) << R"({"treviclytics_isEnabled": true, "deployment": {"apiHost": "api.example"}})";
    content::GameSetup setup;
    setup.sdkSettingsFile = file;
    const auto config = content::LoadSdkConfiguration(setup);
    EXPECT_TRUE(config->treviclytics_isEnabled());
    EXPECT_EQ(TreviclyticsApi::deployment().apiHost, "api.example");
    EXPECT_EQ(log->CountOf(engine::LogType::Warning) + log->CountOf(engine::LogType::Error), 0);
}

}  // namespace

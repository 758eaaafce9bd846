// Scene 0 is the SDK's bootstrap: `play` shows the initialisation steps, then
// the entry scene and the first game scene, and never shows an SDK key.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/play/Runner.h"
#include "content/Game.h"
#include "content/scenes/Scenes.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicConfigObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/InitializationLog.h"

namespace {

using Orv::TrevicSDK::Runtime::_Trevic::Trevic;

// Splits at newlines and keeps blank lines inside the text, which leaves the indices in output
// order. A final newline adds no extra entry, and an empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Index of the first line at or after `from` that contains `text`, or -1.
long Find(const std::vector<std::string>& lines, const std::string& text, long from = 0) {
    // A negative `from` is raised to 0 before the index is cast to an unsigned type; a `from` past
    // the end skips the loop and gives -1.
    for (long i = std::max(0L, from); i < static_cast<long>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

// Joins the name of each entry below `folder` and the bytes of each file into one string, so a
// single find covers names and contents alike. The directory iterator promises no order, so the
// result suits a search for presence, not a comparison.
std::string ReadTree(const std::filesystem::path& folder) {
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        all += e.path().filename().string() + "\n";
        // A folder adds its name only; the iterator visits its contents by itself.
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        all += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
}

TEST(BootstrapPlayTest, PlayLogsTheStepsInOrderThenTheEntrySceneAndSceneTwo) {
    testing_support::TempDir data;
    play::Options options;
    options.frames = 400;
    options.dataDir = data.path();
    std::ostringstream out;
    ASSERT_EQ(play::Run(options, out), 0);
    const auto lines = Lines(out.str());
    long at = Find(lines, "Scene 0 (Bootstrap) is active");
    ASSERT_GE(at, 0) << out.str();
    for (const std::string& step : testing_support::kSdkInitializationSteps) {
        at = Find(lines, "Trevic (singleton)." + step, at + 1);
        ASSERT_GE(at, 0) << step << "\n" << out.str();
    }
    at = Find(lines, "Scene 1 (Entry) is active", at + 1);
    ASSERT_GE(at, 0) << out.str();
    // The result is not stored in `at`, which stays on the entry scene's line, so the next check
    // covers all the output after that line.
    ASSERT_GE(Find(lines, "Scene 2 (Base) is active", at + 1), 0) << out.str();
    EXPECT_EQ(Find(lines, "Scene 1 (Entry) is active", at + 1), -1);
    // These two searches start from the first line again and cover the whole run.
    EXPECT_EQ(Find(lines, "warning"), -1) << out.str();
    EXPECT_EQ(Find(lines, "error"), -1) << out.str();
}

TEST(BootstrapPlayTest, NoKeyFromASettingsFileAppearsInTheOutputOrTheDataFolder) {
    testing_support::TempDir data;
    // The settings file lies outside the data folder; inside it, ReadTree would find the keys in
    // the input itself.
    testing_support::TempDir elsewhere;
    const auto settings = elsewhere.path() / "keys.json";
    // The five values share the prefix KEY-, so one search for it stands for all of them.
    std::ofstream(settings) << R"({"maxsdk_applovinSdkKey": "KEY-4f1c9e", "appsflyer_devKey": "KEY-77ab01",
        "facebook_clientToken": "KEY-token-3", "gameanalytics_androidSecretKey": "KEY-secret-9",
        "maxsdk_adUnitAndroidRewarded": "KEY-unit-5"})";
    play::Options options;
    options.frames = 400;
    options.dataDir = data.path();
    options.sdkSettings = settings;
    std::ostringstream out;
    ASSERT_EQ(play::Run(options, out), 0);
    // Shows that the settings were really read. Without this check a run that ignored the file
    // would also pass the searches for KEY- below.
    EXPECT_NE(out.str().find("SDK settings applied from keys.json"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Scene 2 (Base) is active"), std::string::npos);
    EXPECT_EQ(out.str().find("KEY-"), std::string::npos) << out.str();
    EXPECT_EQ(ReadTree(data.path()).find("KEY-"), std::string::npos);
}

class SdkConfigurationLoadTest : public testing_support::EngineTest {};

TEST_F(SdkConfigurationLoadTest, TheAuthoredConfigurationHasEveryMemberWithEmptyKeys) {
    content::GameSetup setup;
    const auto config = content::LoadSdkConfiguration(setup);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning) + log->CountOf(engine::LogType::Error), 0);
    // The reference is a default-constructed object, so a non-default value in the authored file
    // would break the equality.
    EXPECT_EQ(*config, Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject{});
}

// The two loads show which file wins. With no path in the setup, the one in the data folder is
// read and gives K1; that file is still there when a path is set, yet the second load gives K2.
TEST_F(SdkConfigurationLoadTest, ASettingsFileInTheDataFolderIsUsedWhenNoneIsGiven) {
    std::ofstream(data.path() / content::kSdkSettingsFile) << R"({"appsflyer_devKey": "K1"})";
    content::GameSetup setup;
    EXPECT_EQ(content::LoadSdkConfiguration(setup)->appsflyer_devKey(), "K1");
    const auto given = data.path() / "other.json";
    std::ofstream(given) << R"({"appsflyer_devKey": "K2"})";
    setup.sdkSettingsFile = given;
    EXPECT_EQ(content::LoadSdkConfiguration(setup)->appsflyer_devKey(), "K2");
}

// A settings file the parser rejects, whatever the kind of fault, leaves the
// authored configuration attached as it was, with one error line that shows
// nothing of the file.
TEST_F(SdkConfigurationLoadTest, ABadSettingsFileKeepsTheAuthoredConfiguration) {
    // The authored values differ from what an empty configuration would hold, so a load that fell
    // back to defaults could not pass for one that kept them.
    testing_support::TempDir authoredFolder;
    std::ofstream(authoredFolder.path() / content::kSdkConfigFile)
        << R"({"treviclytics_gameId": "game-7", "treviclytics_isEnabled": true, "appsflyer_devKey": ""})";
    content::GameSetup setup;
    setup.dataFolder = authoredFolder.path();
    // Taken by value before the setup names a settings file, as the reference for the loads in the
    // loop.
    const Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject authored =
        *content::LoadSdkConfiguration(setup);
    ASSERT_EQ(authored.treviclytics_gameId(), "game-7");
    // The first four texts hold a number beyond the range of a double, which ends near 1.8e308:
    // alone, in an array and under two different keys. The fifth is well-formed JSON with a string
    // where the authored file has a boolean.
    for (const std::string text : {"1e400", "[1e400]", R"({"key": 1e400})", R"({"appsflyer_devKey": 1e400})",
                                   R"({"appsflyer_devKey": "KEY-9", "treviclytics_isEnabled": "KEY-no"})"}) {
        SCOPED_TRACE(text);
        // Drops the messages of the previous text, so the count and the searches below concern
        // this one alone.
        log->Clear();
        const auto settings = data.path() / "bad-settings.json";
        std::ofstream(settings, std::ios::trunc) << text;
        setup.sdkSettingsFile = settings;
        std::shared_ptr<Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject> config;
        ASSERT_NO_THROW(config = content::LoadSdkConfiguration(setup));
        ASSERT_TRUE(config);
        EXPECT_TRUE(config->treviclytics_isEnabled());
        EXPECT_EQ(config->treviclytics_gameId(), "game-7");
        EXPECT_GE(log->CountOf(engine::LogType::Error), 1);
        EXPECT_FALSE(log->Contains("SDK settings applied"));
        // Goes through the messages of every level, not just the errors, for a piece of the file's
        // text.
        for (const auto& m : log->Messages()) {
            EXPECT_EQ(m.find("e400"), std::string::npos) << m;
            EXPECT_EQ(m.find("KEY-"), std::string::npos) << m;
        }
        // The text with KEY- is left out of the full comparison; for it the two members checked
        // above are what is compared.
        if (text.find("KEY-") == std::string::npos) {
            EXPECT_EQ(*config, authored);
        }
    }
}

// With such a file given to `play`, the bootstrap still runs every step and
// opens the game.
TEST(BootstrapPlayTest, ASettingsFileWithANumberOutOfRangeDoesNotCutTheBootstrapShort) {
    testing_support::TempDir data;
    testing_support::TempDir elsewhere;
    const auto settings = elsewhere.path() / "keys.json";
    std::ofstream(settings) << "1e400";
    play::Options options;
    options.frames = 400;
    options.dataDir = data.path();
    options.sdkSettings = settings;
    std::ostringstream out;
    ASSERT_EQ(play::Run(options, out), 0);
    const auto lines = Lines(out.str());
    long at = Find(lines, "is not valid JSON (a number out of range)");
    ASSERT_GE(at, 0) << out.str();
    // This search starts from the first line again, so the place of the JSON error relative to the
    // bootstrap scene is not tested.
    at = Find(lines, "Scene 0 (Bootstrap) is active");
    for (const std::string& step : testing_support::kSdkInitializationSteps) {
        at = Find(lines, "Trevic (singleton)." + step, at + 1);
        ASSERT_GE(at, 0) << step << "\n" << out.str();
    }
    // `at` now stands on the last initialization step, so the game scene has to open after all of
    // them.
    EXPECT_GE(Find(lines, "Scene 2 (Base) is active", at + 1), 0) << out.str();
    EXPECT_EQ(out.str().find("1e400"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("exception"), std::string::npos) << out.str();
}

// `code` starts at -1, so the 2 can only come from ParseOptions. The count of 3 includes the
// program name, as in main.
TEST(PlayOptionsTest, SdkSettingsMustNameAnExistingFile) {
    std::ostringstream out, err;
    int code = -1;
    const char* argv[] = {"play", "--sdk-settings", "/nonexistent/keys.json"};
    EXPECT_FALSE(play::ParseOptions(3, argv, out, err, code));
    EXPECT_EQ(code, 2);
}

}  // namespace

// The ads object of the entry scene, the interstitial break of the base and
// `play`'s --ads choice, seen through whole runs.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ads/AdTestIntegration.h"
#include "app/ads/AdsEventManager.h"
#include "app/ads/AdsManager.h"
#include "app/ads/InterstitialManager.h"
#include "app/ads/TrevicAdIntegrationProvider.h"
#include "apps/play/Runner.h"
#include "content/Game.h"
#include "platform/engine/core/StaticReset.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Ads = ovrel::AdsIntegration;

std::optional<play::Options> Parse(std::vector<std::string> args, int& code, std::string& err) {
    args.insert(args.begin(), "play");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, errStream;
    auto options = play::ParseOptions(static_cast<int>(argv.size()), argv.data(), out, errStream, code);
    err = errStream.str();
    return options;
}

class AdsRunTest : public ::testing::Test {
  protected:
    testing_support::TempDir data;
    void TearDown() override { engine::ResetStatics(); }

    std::string Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", data.path().string()});
        int code = -1;
        std::string err;
        const auto options = Parse(args, code, err);
        EXPECT_TRUE(options) << err;
        if (!options) return "";
        std::ostringstream out;
        EXPECT_EQ(play::Run(*options, out), 0);
        return out.str();
    }
};

std::string SummaryOf(const std::string& output) {
    const auto at = output.rfind("summary:");
    return at == std::string::npos ? "" : output.substr(at);
}

TEST_F(AdsRunTest, TheFirstInterstitialBreakComesAMinuteIntoTheBaseWithEachProvider) {
    struct Case {
        std::string ads;
        std::string counts;
        std::string logLine;
    };
    const std::vector<Case> cases = {
        {"success", " interstitials=1 rewarded=0 adFails=0",
         "InterstitialManager | Invoking InterstitialShownEvent..."},
        {"fail", " interstitials=0 rewarded=0 adFails=1",
         "AdsIntegration | Ad result handled: Interstitial, Fail"},
        {"trevic", " interstitials=0 rewarded=0 adFails=1",
         "error: TrevicProvider | Trevic Interstitial Error: Trevic (singleton).MEDIATION_HasInterstitial: "
         "no "
         "mediation adapter is registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        const std::string output = Run({"--ads", c.ads, "--seconds", "70", "--trace"});
        EXPECT_NE(SummaryOf(output).find(c.counts), std::string::npos) << SummaryOf(output);
        EXPECT_NE(output.find(c.logLine), std::string::npos) << output;
        EXPECT_NE(output.find("trace: ad countdown shown"), std::string::npos);
        EXPECT_NE(output.find(R"(AdResult , parameters: {"Type":"Interstitial")"), std::string::npos);
        engine::ResetStatics();
    }
}

TEST_F(AdsRunTest, AnUnknownProviderIsABadOption) {
    int code = -1;
    std::string err;
    EXPECT_FALSE(Parse({"--ads", "maybe"}, code, err));
    EXPECT_EQ(code, 2);
}

class AdsObjectTest : public testing_support::EngineTest {};

TEST_F(AdsObjectTest, TheEntrySceneAdsObjectOutlivesTheBaseLoadAndTheBaseHasItsBreak) {
    for (const auto choice : {content::AdsProviderChoice::Trevic, content::AdsProviderChoice::Success,
                              content::AdsProviderChoice::Fail}) {
        SCOPED_TRACE(static_cast<int>(choice));
        Restart();
        content::GameSetup setup;
        setup.ads = choice;
        content::RegisterGame(*engine, setup);
        engine->LoadScene(content::kEntryScene);
        Steps(2);
        ASSERT_TRUE(Ads::AdsManager::instance);
        const engine::Ref<Ads::AdsManager> manager = Ads::AdsManager::instance;
        engine->LoadScene(content::kBaseScene);
        Steps(3);
        ASSERT_TRUE(manager) << "the ads object survives the load";
        engine::GameObject* ads = manager->gameObject();
        EXPECT_TRUE(ads->GetComponent<Ads::AdsEventManager>());
        auto* test = ads->GetComponent<Ads::AdTestIntegration>();
        if (choice == content::AdsProviderChoice::Trevic) {
            EXPECT_TRUE(ads->GetComponent<Ads::TrevicAdIntegrationProvider>());
            EXPECT_FALSE(test);
        } else {
            ASSERT_TRUE(test);
            const auto expected =
                choice == content::AdsProviderChoice::Success ? Ads::AdResult::Success : Ads::AdResult::Fail;
            EXPECT_EQ(test->interstitialResult, expected);
            EXPECT_EQ(test->rewardedResult, expected);
        }
        ASSERT_TRUE(Ads::InterstitialManager::instance);
        EXPECT_EQ(Ads::InterstitialManager::instance->initialDelay, 60);
        EXPECT_EQ(Ads::InterstitialManager::instance->interstitialDelay, 120);
        EXPECT_EQ(Ads::InterstitialManager::instance->adsProvider, manager->provider);
    }
}

}  // namespace

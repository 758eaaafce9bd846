// The ads object of the entry scene, the interstitial break of the base and
// `play`'s --ads choice, seen through whole runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ads/AdTestIntegration.h"
#include "app/ads/AdsEventManager.h"
#include "app/ads/AdsManager.h"
#include "app/ads/InterstitialManager.h"
#include "app/ads/TrevicAdIntegrationProvider.h"
#include "apps/play/Runner.h"
#include "content/Game.h"
#include "game/dungeon/DungeonManager.h"
#include "game/ui/OfferController.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Mediation.h"
#include "tests/content/ContentRuns.h"
#include "tests/content/QuestRecords.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Ads = ovrel::AdsIntegration;

// Splits the parsed result into the options and two out parameters, both overwritten on every
// call. The result is empty when the arguments are rejected. The explicit move is needed because a
// member of a local object is not moved on return by itself.
std::optional<play::Options> Parse(std::vector<std::string> args, int& code, std::string& err) {
    content_runs::ParsedArgs parsed = content_runs::ParseArgs(std::move(args));
    code = parsed.code;
    err = parsed.err;
    return std::move(parsed.options);
}

// Runs the whole program in this process and judges it by its text output. The tests share statics
// with one another, but each has a data folder of its own.
class AdsRunTest : public ::testing::Test {
  protected:
    testing_support::TempDir data;
    // A run leaves static state behind, such as the instances of managers; without the reset the
    // next test would start with it.
    void TearDown() override { engine::ResetStatics(); }

    std::string Run(std::vector<std::string> args) {
        // The data folder is added to whatever the caller asks for, so a run reads and writes its
        // saves in the test's own folder.
        args.insert(args.end(), {"--data-dir", data.path().string()});
        int code = -1;
        std::string err;
        const auto options = Parse(args, code, err);
        // ASSERT cannot be used in a function that returns a value. The failure is recorded here,
        // and the return below keeps the empty options from being dereferenced.
        EXPECT_TRUE(options) << err;
        if (!options) return "";
        std::ostringstream out;
        EXPECT_EQ(play::Run(*options, out), 0);
        return out.str();
    }
};

using content_runs::SummaryOf;

TEST_F(AdsRunTest, TheFirstInterstitialBreakComesAMinuteIntoTheBaseWithEachProvider) {
    struct Case {
        std::string ads;
        std::string counts;
        std::string logLine;
    };
    // A failing test provider and a mediation without ad units give the same counts, one failed ad
    // each. The log line is what tells the two apart.
    const std::vector<Case> cases = {
        {"success", " interstitials=1 rewarded=0 adFails=0",
         "InterstitialManager | Invoking InterstitialShownEvent..."},
        {"fail", " interstitials=0 rewarded=0 adFails=1",
         "AdsIntegration | Ad result handled: Interstitial, Fail"},
        {"trevic", " interstitials=0 rewarded=0 adFails=1",
         "error: TrevicProvider | Trevic Interstitial Error: UnknownAdUnit : no ad unit is known by this id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        // The first break is due after 60 s and the next one 120 s later, so 70 s leave room for
        // exactly one interstitial.
        const std::string output = Run({"--ads", c.ads, "--seconds", "70", "--trace"});
        EXPECT_NE(SummaryOf(output).find(c.counts), std::string::npos) << SummaryOf(output);
        EXPECT_NE(output.find(c.logLine), std::string::npos) << output;
        EXPECT_NE(output.find("trace: ad countdown shown"), std::string::npos);
        // The text stops after the type because the result that follows differs between the cases.
        EXPECT_NE(output.find(R"(AdResult , parameters: {"Type":"Interstitial")"), std::string::npos);
        // TearDown runs only once, after the whole loop, so the statics are reset here between the
        // runs. The data folder is shared by the three runs.
        engine::ResetStatics();
    }
}

TEST_F(AdsRunTest, AnUnknownProviderIsABadOption) {
    int code = -1;
    std::string err;
    EXPECT_FALSE(Parse({"--ads", "maybe"}, code, err));
    // Rejected arguments give no options and the code 2; no run is started.
    EXPECT_EQ(code, 2);
}

// A run of the offer-tap script. The base gets a dungeon manager when it has
// none of its own, for the offer shows only with one.
std::string OfferRun(AdsRunTest& test, const std::string& ads, testing_support::TempDir& data,
                     std::vector<std::string> more = {}) {
    (void)test;
    // The folder is passed in because the fixture's `data` is protected and this function stands
    // outside the class.
    int code = -1;
    std::string err;
    std::vector<std::string> args = {"--ads",
                                     ads,
                                     "--seconds",
                                     "70",
                                     "--trace",
                                     "--touch",
                                     std::string(OVREL_CONTENT_DATA_DIR) + "/touch/offer-tap.touch",
                                     "--data-dir",
                                     data.path().string()};
    // Extra arguments go after the fixed ones, such as the settings file for the run with known ad
    // units.
    args.insert(args.end(), more.begin(), more.end());
    const auto options = Parse(args, code, err);
    EXPECT_TRUE(options) << err;
    if (!options) return "";
    std::ostringstream out;
    play::Run(*options, out, [](engine::Engine& e) {
        // The test on `instance` keeps a base that has a manager from getting a second one, also
        // when this function is called again later in the run.
        if (e.activeScene().buildIndex == content::kBaseScene && !game::DungeonManager::instance)
            e.Build(
                [] { engine::GameObject::Create("DungeonManager")->AddComponent<game::DungeonManager>(); });
    });
    return out.str();
}

TEST_F(AdsRunTest, ATappedOfferGrantsItsGemsOnASuccessfulAd) {
    // The record goes into the data folder before the run starts, since the run loads its saves
    // from there.
    quest_records::ClaimFirstQuest(data.path());
    const std::string output = OfferRun(*this, "success", data);
    const std::string summary = SummaryOf(output);
    EXPECT_NE(summary.find(" gems=50 "), std::string::npos) << summary;
    // The run is long enough to reach the interstitial break as well, so both kinds of ad count
    // once. Once its reward is granted, the offer is back to waiting.
    EXPECT_NE(summary.find(" interstitials=1 rewarded=1 adFails=0 offer=waiting"), std::string::npos)
        << summary;
    EXPECT_NE(output.find("trace: offer shown at 886,1080 180x180"), std::string::npos) << output;
    EXPECT_NE(output.find("trace: offer hidden at"), std::string::npos);
    EXPECT_NE(output.find(R"(AdResult , parameters: {"Type":"Rewarded","Result":"Success"})"),
              std::string::npos);
    // This covers the output of the whole run, so a new warning anywhere on this path fails the
    // test, even one that has nothing to do with ads.
    EXPECT_EQ(output.find("warning:"), std::string::npos) << output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
}

TEST_F(AdsRunTest, WithoutAdUnitsATappedOfferShowsTheToastAndStaysUp) {
    const std::string output = OfferRun(*this, "trevic", data);
    const std::string summary = SummaryOf(output);
    EXPECT_NE(summary.find(" gems=0 "), std::string::npos) << summary;
    // The two failures are the interstitial break and the tapped offer. A failed ad grants nothing
    // and does not use the offer up, so it is still shown at the end.
    EXPECT_NE(summary.find(" interstitials=0 rewarded=0 adFails=2 offer=shown"), std::string::npos)
        << summary;
    // Mediation did start, so the ads fail for want of a known ad unit and not because the partner
    // was never initialized.
    EXPECT_NE(summary.find(" mediation=initialized"), std::string::npos) << summary;
    EXPECT_NE(
        output.find("TrevicProvider | Trevic Rewarded Error: UnknownAdUnit : no ad unit is known by this id"),
        std::string::npos);
    EXPECT_NE(output.find("trace: popup shown: ToastMessagePopup"), std::string::npos) << "the toast";
}

// The SDK's own provider against the mediation stand-in, with ad units from a
// settings file that the stand-in knows.
TEST_F(AdsRunTest, WithKnownAdUnitsTheBreakAndTheTappedOfferAreShownThroughTheMediationAdapter) {
    // The settings file lies in a folder of its own, apart from the run's data folder, and is
    // found only through --sdk-settings.
    testing_support::TempDir elsewhere;
    const auto settings = elsewhere.path() / "keys.json";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the run reads it.
    std::ofstream(settings) << R"({"maxsdk_applovinSdkKey": "max-key-secret-1",
        "maxsdk_adUnitAndroidInterstitial": "inter-unit-secret", "maxsdk_adUnitAndroidRewarded": "reward-unit-secret"})";
    quest_records::ClaimFirstQuest(data.path());
    // The ids have to match those in the settings file and be known before the run starts; an
    // unknown id ends in the UnknownAdUnit error of the test above.
    engine::partners::Mediation::AddAdUnit("inter-unit-secret");
    engine::partners::Mediation::AddAdUnit("reward-unit-secret");
    const std::string output = OfferRun(*this, "trevic", data, {"--sdk-settings", settings.string()});
    const std::string summary = SummaryOf(output);
    EXPECT_NE(summary.find(" gems=50 "), std::string::npos) << summary;
    EXPECT_NE(summary.find(" interstitials=1 rewarded=1 adFails=0 offer=waiting"), std::string::npos)
        << summary;
    // These callback names show that both ads came through the mediation adapter and not from the
    // test provider, which would give the same counts.
    EXPECT_NE(output.find("TrevicMaxSdk.OnAdHiddenEventInterstitial"), std::string::npos) << output;
    EXPECT_NE(output.find("TrevicMaxSdk.OnAdReceivedRewardEventRewarded"), std::string::npos) << output;
    EXPECT_EQ(output.find("warning:"), std::string::npos) << output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
    // The SDK key is a secret; ad unit ids are public and the attribution
    // partner's revenue line names them.
    EXPECT_EQ(output.find("max-key-secret-1"), std::string::npos);
}

// Loads the scenes in the fixture's engine instead of through play::Run, so that the tests can
// look at the components and the log directly.
class AdsObjectTest : public testing_support::EngineTest {};

TEST_F(AdsObjectTest, ARewardedRequestWithoutAPlacementIsAnErrorNamingTheFileAndMember) {
    testing_support::TempDir folder;
    // The shipped content is copied so that one file can be changed without touching the original.
    // The rest of the data stays valid, which leaves ads.json as the only source of the error.
    std::filesystem::copy(OVREL_CONTENT_DATA_DIR, folder.path(), std::filesystem::copy_options::recursive);
    {
        // Opening the stream empties the copied file, so the interstitial break has to be written
        // out again next to the offer.
        std::ofstream(folder.path() / "ads.json")
            << R"({"interstitialBreak": {"initialDelay": 60, "interstitialDelay": 120, "visibilityDelay": 0},
                  "resourceOffer": {"request": {"adType": "Rewarded", "rwItem": ""}, "resourceType": "Gem",
                                    "amount": 50}})";
    }
    content::GameSetup setup;
    setup.dataFolder = folder.path();
    // The game is registered before the first scene is loaded, and the setup carries the changed
    // data folder with it.
    content::RegisterGame(*engine, setup);
    engine->LoadScene(content::kEntryScene);
    Step();
    EXPECT_EQ(
        log->Count(engine::LogType::Error,
                   "The resource offer is not built: ads.json: resourceOffer.request.rwItem: a rewarded "
                   "request needs a placement"),
        1);
    // The faulty offer is left out and reported once, and it does not stop the scene from loading.
    EXPECT_FALSE(engine::FindObjectOfType<game::OfferController>());
    EXPECT_TRUE(Ads::AdsManager::instance) << "the rest of the scene is built";
}

TEST_F(AdsObjectTest, TheEntrySceneAdsObjectOutlivesTheBaseLoadAndTheBaseHasItsBreak) {
    for (const auto choice : {content::AdsProviderChoice::Trevic, content::AdsProviderChoice::Success,
                              content::AdsProviderChoice::Fail}) {
        SCOPED_TRACE(static_cast<int>(choice));
        // Each provider gets a fresh engine; otherwise the ads object that outlives scene loads
        // would still be there from the pass before.
        Restart();
        content::GameSetup setup;
        setup.ads = choice;
        content::RegisterGame(*engine, setup);
        engine->LoadScene(content::kEntryScene);
        Steps(2);
        ASSERT_TRUE(Ads::AdsManager::instance);
        // The reference is taken before the load and checked after it. Reading `instance` again
        // would not tell the surviving object from a new one.
        const engine::Ref<Ads::AdsManager> manager = Ads::AdsManager::instance;
        engine->LoadScene(content::kBaseScene);
        Steps(3);
        ASSERT_TRUE(manager) << "the ads object survives the load";
        engine::GameObject* ads = manager->gameObject();
        EXPECT_TRUE(ads->GetComponent<Ads::AdsEventManager>());
        auto* test = ads->GetComponent<Ads::AdTestIntegration>();
        // The mediation provider and the test component exclude each other: the real choice has no
        // AdTestIntegration, and the other two choices are told apart by the results set on it.
        if (choice == content::AdsProviderChoice::Trevic) {
            EXPECT_TRUE(ads->GetComponent<Ads::TrevicAdIntegrationProvider>());
            EXPECT_FALSE(test);
        } else {
            ASSERT_TRUE(test);
            const auto expected =
                choice == content::AdsProviderChoice::Success ? Ads::AdResult::Success : Ads::AdResult::Fail;
            // One choice sets the result for both kinds of ad.
            EXPECT_EQ(test->interstitialResult, expected);
            EXPECT_EQ(test->rewardedResult, expected);
        }
        ASSERT_TRUE(Ads::InterstitialManager::instance);
        // The 70 s runs above depend on these values: a longer first delay would leave them
        // without a break.
        EXPECT_EQ(Ads::InterstitialManager::instance->initialDelay, 60);
        EXPECT_EQ(Ads::InterstitialManager::instance->interstitialDelay, 120);
        // The base's interstitial manager uses the very provider of the ads object that came over
        // from the entry scene.
        EXPECT_EQ(Ads::InterstitialManager::instance->adsProvider, manager->provider);
    }
}

}  // namespace

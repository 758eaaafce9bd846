// The partners in a run of `play`: traced, the stand-ins' calls in the order
// of the initialisation with keys masked and the launch's design event; on
// Android, the purchase plugin started and a touch script's purchases
// reaching the facade; and the loading screen gone before the sample touch
// scripts' first press at 7 s.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/play/Runner.h"
#include "content/Game.h"
#include "kit/scenes/SceneLoader.h"
#include "tests/content/ContentRuns.h"
#include "tests/support/EngineFixture.h"

namespace {

using content_runs::LinesWith;

TEST(PartnersRun, TracedThePartnersStartInSequenceOrderWithTheirKeysMasked) {
    testing_support::TempDir data;
    const auto settings = data.path() / "keys.json";
    std::ofstream(settings) << R"({"appsflyer_devKey": "PLACEHOLDER-dev-1", "gameanalytics_androidGameKey":
        "PLACEHOLDER-game-2", "gameanalytics_androidSecretKey": "PLACEHOLDER-secret-3",
        "facebook_appId": "PLACEHOLDER-app-4", "facebook_clientToken": "PLACEHOLDER-token-5",
        "maxsdk_applovinSdkKey": "PLACEHOLDER-sdk-6"})";
    play::Options options;
    options.frames = 400;
    options.dataDir = data.path();
    options.sdkSettings = settings;
    options.trace = true;
    // With consent given from the start, the launch event below is expected with collection=True.
    options.consentGranted = true;
    std::ostringstream run;
    ASSERT_EQ(play::Run(options, run), 0);
    const std::string out = run.str();
    // The key values all share one word, so a single search covers every one of them.
    EXPECT_EQ(out.find("PLACEHOLDER"), std::string::npos) << out;
    // The first call to each partner, in the order of the sequence's steps.
    const std::vector<std::string> firsts = {
        "trace: partner usercentrics: Initialize",
        "trace: partner facebook: Init",
        "trace: partner gameanalytics: SetEnabledEventSubmission True",
        "trace: partner firebase: CheckAndFixDependencies",
        "trace: partner attribution: InitSDK <set> <null> listener",
        "trace: partner gameanalytics: NewDesignEvent GameLaunched:First",
    };
    // Each search begins where the last one matched, so a line that occurs only before its
    // predecessor is not found and the test stops with the whole output.
    std::size_t at = 0;
    for (const auto& line : firsts) {
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << out;
        at = found;
    }
    // Attribution has to be started before the mediation step begins.
    EXPECT_LT(out.find("trace: partner attribution: StartSDK"),
              out.find("Trevic (singleton).HandleMediation start"));
    // Comparing with a list of one line asks for the exact text and also for exactly one such
    // event.
    EXPECT_EQ(LinesWith(out, "trace: partner firebase: LogEvent Trevic_Custom_GameLaunched"),
              std::vector<std::string>{
                  "trace: partner firebase: LogEvent Trevic_Custom_GameLaunched FirstLaunch=True "
                  "collection=True"});
    EXPECT_TRUE(LinesWith(out, "] warning").empty()) << out;
    EXPECT_TRUE(LinesWith(out, "] error").empty()) << out;
}

// The purchase plugin must be started once, before any result arrives, and each scripted purchase
// must give one callback and one analytics event.
TEST(PartnersRun, OnAndroidTwoScriptedPurchasesReachTheFacadeThroughThePlugin) {
    testing_support::TempDir data;
    play::Options options;
    // At 60 frames a second 420 frames are 7 s, so the purchases at 6 s and 6.5 s both fall inside
    // the run. Moving them later needs more frames.
    options.frames = 420;
    options.dataDir = data.path();
    options.android = true;
    options.trace = true;
    // Only the first purchase carries a token, which the search for it further down needs; the
    // second shows that a result without one is accepted too.
    const auto script = engine::TouchScript::Parse(
        "at 6s purchase ok {\"productId\": \"gems_100\", \"purchaseToken\": \"tok-HIDDEN\"}\n"
        "at 6.5s purchase ok {\"productId\": \"gems_500\"}\n");
    ASSERT_TRUE(script.ok());
    options.touches = script.events();
    std::ostringstream run;
    ASSERT_EQ(play::Run(options, run), 0);
    const std::string out = run.str();
    // The full list is compared, so an additional or repeated plugin call fails as much as a
    // missing one.
    EXPECT_EQ(
        LinesWith(out, "trace: partner purchase: "),
        (std::vector<std::string>{"trace: partner purchase: getInstance",
                                  "trace: partner purchase: initializePlugin activity",
                                  "trace: partner purchase: testEngineMessage",
                                  "trace: partner purchase: OnPurchaseSuccess TrevicPurchaseListener",
                                  "trace: partner purchase: OnPurchaseSuccess TrevicPurchaseListener"}));
    EXPECT_EQ(LinesWith(out, "ANALYTICS_CustomEvent start key: Trevic_Monetization:PurchaseSuccess").size(),
              2u)
        << out;
    // Two purchases succeed, yet the first-purchase progression may be completed only once.
    EXPECT_EQ(LinesWith(out, "NewProgressionEvent Complete First_Purchase").size(), 1u) << out;
    EXPECT_EQ(out.find("tok-HIDDEN"), std::string::npos) << out;
    EXPECT_TRUE(LinesWith(out, "] warning").empty()) << out;
    EXPECT_TRUE(LinesWith(out, "] error").empty()) << out;
}

// Adds nothing to EngineTest; it gives this test a suite name of its own.
class LoadingTime : public testing_support::EngineTest {};

TEST_F(LoadingTime, TheLoadingScreenHasFadedBeforeTheSampleScriptsFirstPress) {
    content::RegisterGame(*engine);
    engine->LoadScene(content::kBootstrapScene);
    bool shown = false;
    // 7 s at 60 frames each: 420 frames is the deadline set by the scripts' first press.
    for (int i = 0; i < 7 * 60; ++i) {
        Step();
        const ovrel::SceneLoader* loader = ovrel::SceneLoader::instance.get();
        // The loader and its canvas don't exist from the first frame, so frames without them are
        // passed over.
        if (!loader || !loader->visibility || !loader->visibility->canvas) continue;
        const float alpha = loader->visibility->canvas->alpha;
        // Stays true once the canvas has been fully opaque; without it, an alpha of 0 before the
        // fade-in would pass for the end of loading.
        shown = shown || alpha >= 1.0f;
        if (shown && alpha == 0.0f && engine->activeScene().buildIndex == 2)
            SUCCEED() << "faded at frame " << frame();
        // SUCCEED does not leave the test, so this return is what keeps a good run from reaching
        // FAIL. Scene 2 is part of the condition because the canvas has to be gone with the base
        // already active.
        if (shown && alpha == 0.0f && engine->activeScene().buildIndex == 2) return;
    }
    FAIL() << "the loading screen still shows at 7 s";
}

}  // namespace

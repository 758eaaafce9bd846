// The interstitial break: countdown and intervals on game time, restarts by
// successful ads, the shown event; the test provider and the analytics report.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ads/AdTestIntegration.h"
#include "app/ads/AdsEventManager.h"
#include "app/ads/AdsManager.h"
#include "app/ads/InterstitialManager.h"
#include "app/analytics/Analytics.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/Trevic.h"
#include "tests/support/EngineFixture.h"

namespace ads_tests {
namespace {

namespace Ads = ovrel::AdsIntegration;
using Ads::AdResult;
using Ads::AdType;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicParameters;

// Plays the interstitial break in fixed frames of 0.05 seconds and checks when its countdown,
// request and shown event come. Build makes the scene, RunUntil steps it and collects the
// countdown texts, When turns the frame numbers of log lines into seconds, and ExpectJustAfter
// compares those with the expected marks. A test that uses When must set startFrame before it
// calls Build, because the log holds frame numbers counted from the engine's own start. The last
// tests drive the test provider and the event handlers directly.
constexpr double kDt = 0.05;

class InterstitialBreakTest : public testing_support::EngineTest {
  protected:
    void Build(AdResult interstitialResult = AdResult::Success) {
        // The timing tests search the log for "trace:" lines, so tracing has to be on before the
        // scene is built.
        engine::Trace::SetEnabled(true);
        engine->Build([&] {
            engine::GameObject* ads = engine::GameObject::Create("Ads");
            testProvider = ads->AddComponent<Ads::AdTestIntegration>();
            testProvider->interstitialResult = interstitialResult;
            ads->AddComponent<Ads::AdsManager>();
            engine::GameObject* panel = engine::GameObject::Create("AdCountdown");
            panel->AddComponent<engine::CanvasGroup>();
            panel->AddComponent<ovrel::CanvasVisibilityController>();
            breaks = panel->AddComponent<Ads::InterstitialManager>();
            // With these delays the first request is due at 60 s and its countdown at 55 s; after
            // a shown ad the same steps come at 120 and 115 s past the answer.
            breaks->initialDelay = 60;
            breaks->interstitialDelay = 120;
            breaks->timerText =
                engine::GameObject::Create("Timer", &panel->transform())->AddComponent<engine::Text>();
        });
        // The handler reads start when the event is raised, so it may be added before start is set
        // on the next line.
        breaks->InterstitialShownEvent.Add([this] { shown.push_back(Now()); });
        start = engine::Time::unscaledTime();
    }

    // Reads unscaled time, which goes on while the time scale is 0; on scaled time RunUntil would
    // not end during a pause.
    double Now() const { return engine::Time::unscaledTime() - start; }

    // Steps until `seconds` after creation, recording the timer's texts.
    void RunUntil(double seconds) {
        // The tolerance keeps rounding in the summed steps from costing one frame too many.
        while (Now() < seconds - 1e-9) {
            Step(kDt);
            // Takes a text while the panel is meant to be visible, and just when it differs from
            // the last one, so the many frames of one second leave a single entry.
            if (breaks->visibility->alpha.targetValue == 1 &&
                (texts.empty() || texts.back() != breaks->timerText->text))
                texts.push_back(breaks->timerText->text);
        }
    }

    // Seconds after creation of each line containing `text`.
    std::vector<double> When(const std::string& text) const {
        std::vector<double> out;
        // An entry 1201 frames after startFrame gives 1201 * 0.05 = 60.05 s. Lines are matched by
        // substring, so the text must be specific enough to hit one kind of line.
        for (const auto& e : log->entries())
            if (e.message.find(text) != std::string::npos) out.push_back((e.frame - startFrame) * kDt);
        return out;
    }

    Ads::AdTestIntegration* testProvider = nullptr;
    Ads::InterstitialManager* breaks = nullptr;
    double start = 0;
    // Stays 0 in tests that do not call When.
    long startFrame = 0;
    std::vector<double> shown;
    std::vector<std::string> texts;
};

// Each time lies just after its mark: within one frame of it.
void ExpectJustAfter(const std::vector<double>& actual, const std::vector<double>& marks) {
    // A wrong count ends the comparison here, before the loop could index past the shorter list.
    ASSERT_EQ(actual.size(), marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // For a mark of 60 this accepts 60.00 to 60.05; the 1e-6 on both sides absorbs rounding.
        EXPECT_GT(actual[i], marks[i] - 1e-6) << i;
        EXPECT_LE(actual[i], marks[i] + kDt + 1e-6) << i;
    }
}

// The second interval counts from the successful answer, not from the request: 60 + 0.15 + 120 =
// 180.15 s, with its countdown at 175.15 s. Running to 190 s covers both rounds and stops well
// before a third.
TEST_F(InterstitialBreakTest, CountdownFromFiveSecondsAheadThenTheRequestAndEveryIntervalAfter) {
    startFrame = frame();
    Build();
    RunUntil(190);
    const double answered = 3 * kDt;  // the test provider answers three frames later
    ExpectJustAfter(When("trace: ad countdown shown"), {55, 60 + answered + 115});
    ExpectJustAfter(When("trace: ad countdown hidden"), {60, 60 + answered + 120});
    ExpectJustAfter(When("Ad request received: Interstitial"), {60, 60 + answered + 120});
    // Compares the first countdown alone, since the second one adds its texts to the same list.
    // The first text is 4, as the panel opens just past 55 s with less than five seconds left.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
              (std::vector<std::string>{"Ads in 4...", "Ads in 3...", "Ads in 2...", "Ads in 1...",
                                        "Ads in 0..."}));
    EXPECT_EQ(When("InterstitialManager | Invoking InterstitialShownEvent...").size(), 2u);
    // The event comes one frame after the answer, so at about 60.20 and 180.35 s.
    ExpectJustAfter(shown, {60 + answered + kDt, 60 + answered + 120 + answered + kDt});
}

TEST_F(InterstitialBreakTest, AFailedInterstitialRaisesNothingAndTheIntervalRunsFromTheRequest) {
    startFrame = frame();
    Build(AdResult::Fail);
    RunUntil(190);
    // After a failure the second request is due at 180, not 180.15 as after a success; the
    // one-frame tolerance is narrow enough to tell the two apart.
    ExpectJustAfter(When("Ad request received: Interstitial"), {60, 180});
    EXPECT_TRUE(When("Invoking InterstitialShownEvent").empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(InterstitialBreakTest, ASuccessfulRewardedAdRestartsTheFirstInterval) {
    startFrame = frame();
    Build();
    RunUntil(50);
    // Asked at 50 s and answered at 50.15 s, this moves the request from 60 to 110.15 s. The wait
    // after it is the initial 60 s, not the 120 s between interstitials.
    Ads::AdsManager::ShowAd({AdType::Rewarded, "chest"}, {});
    RunUntil(120);
    const double answered = 50 + 3 * kDt;
    ExpectJustAfter(When("trace: ad countdown shown"), {answered + 55});
    ExpectJustAfter(When("Ad request received: Interstitial"), {answered + 60});
}

TEST_F(InterstitialBreakTest, PausedTimeDoesNotCount) {
    startFrame = frame();
    Build();
    RunUntil(20);
    // 20 s have counted by now and the next 20 do not, so the remaining 40 s end at 80 s on the
    // unscaled clock.
    engine::Time::SetTimeScale(0);
    RunUntil(40);
    engine::Time::SetTimeScale(1);
    RunUntil(90);
    ExpectJustAfter(When("Ad request received: Interstitial"), {80});
}

TEST_F(InterstitialBreakTest, TheTestProviderAnswersThreeFramesLaterWithItsAuthoredResult) {
    Build(AdResult::Fail);
    // The two kinds get different results, so a mix-up between them would show in the reports.
    testProvider->rewardedResult = AdResult::Success;
    std::vector<std::string> reports;
    testProvider->AdFinishedEvent_ThreadUnsafe.Add([&](AdType type, AdResult result) {
        reports.push_back(std::string(Ads::ToString(type)) + " " + Ads::ToString(result) + " @" +
                          std::to_string(frame()));
    });
    Step();
    const long at = frame();
    // Both requests are made in the same frame and both are pending at once; their answers come in
    // the order of the requests.
    testProvider->ShowAd({AdType::Rewarded, "chest"});
    testProvider->ShowAd({AdType::Interstitial, ""});
    Steps(2);
    EXPECT_TRUE(reports.empty());
    Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"Rewarded Success @" + std::to_string(at + 3),
                                                 "Interstitial Fail @" + std::to_string(at + 3)}));
    EXPECT_TRUE(log->Contains("AdsIntegration | Ad request received: Rewarded"));
    EXPECT_TRUE(log->Contains("AdsIntegration | Ad finished with result: Interstitial | Fail"));
    testProvider->SetBanner(true);
    testProvider->SetBanner(false);
    EXPECT_TRUE(log->Contains("AdsIntegration | banner is set as: True"));
    EXPECT_TRUE(log->Contains("AdsIntegration | banner is set as: False"));
}

TEST_F(InterstitialBreakTest, ADestroyedBreakLeavesTheProviderWithoutItsHandler) {
    Build();
    // Other components may listen to the same event, so the test compares the count before and
    // after instead of expecting a fixed number.
    const std::size_t withBreak = testProvider->AdFinishedEvent_ThreadUnsafe.size();
    engine::Destroy(breaks->gameObject());
    Step();
    EXPECT_EQ(testProvider->AdFinishedEvent_ThreadUnsafe.size(), withBreak - 1);
}

TEST_F(InterstitialBreakTest, TheCallerHearsFirstThenTheConfirmedEventThenAnalytics) {
    std::vector<std::string> order;
    // Writes the analytics event into the same list as the caller and the confirmed event, so one
    // comparison proves the order of all three.
    Trevic::ActionsAnalyticsCustomEventDictionary.Add(
        [&](const std::string& key, const TrevicParameters& p) { order.push_back(key + " " + p.dump()); });
    engine->Build([] {
        engine::GameObject* analytics = engine::GameObject::Create("Analytics");
        analytics->AddComponent<ovrel::Analytics>();
    });
    Ads::AdsEventManager* events = nullptr;
    engine->Build([&] {
        engine::GameObject* ads = engine::GameObject::Create("Ads");
        // A failed ad goes through the same chain: the caller, the analytics and the confirmed
        // event all still hear of it.
        ads->AddComponent<Ads::AdTestIntegration>()->rewardedResult = AdResult::Fail;
        ads->AddComponent<Ads::AdsManager>();
        events = ads->AddComponent<Ads::AdsEventManager>();
    });
    Ads::AdsManager::instance->AdResultConfirmedEvent.Add(
        [&](const Ads::AdRequest&, AdResult) { order.push_back("confirmed"); });
    Step();
    Ads::AdsManager::ShowAd({AdType::Rewarded, "chest"}, [&](AdResult) { order.push_back("caller"); });
    // Five frames leave room for the three-frame answer and the steps that follow it.
    Steps(5);
    // The event manager's handler was added before the test's.
    EXPECT_EQ(order,
              (std::vector<std::string>{
                  "caller", R"(Trevic_Custom:AdResult {"Type":"Rewarded","Result":"Fail"})", "confirmed"}));
    // Destroyed, it leaves the manager without its handler.
    const std::size_t before = Ads::AdsManager::instance->AdResultConfirmedEvent.size();
    // Destroys the component alone, so the manager on the same object lives on and its handler
    // count can still be read.
    engine::Destroy(events);
    Step();
    EXPECT_EQ(Ads::AdsManager::instance->AdResultConfirmedEvent.size(), before - 1);
}

}  // namespace
}  // namespace ads_tests

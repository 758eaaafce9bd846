// The game's analytics bridge: launch, dungeon, death, quest and ad events
// reaching the SDK facade, the design event, the Facebook activation and the
// prefixed log.
#include <gtest/gtest.h>

#include "app/analytics/Analytics.h"
#include "app/analytics/AnalyticsStringExtensions.h"
#include "app/analytics/GameEvents.h"
#include "app/flow/SDKInitializer.h"
#include "kit/version/GameVersionHandler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/io/Prefs.h"
#include "platform/partners/Facebook.h"
#include "platform/partners/GameAnalytics.h"
#include "sdk/Trevic.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::partners::Facebook;
using engine::partners::GameAnalytics;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicParameters;
namespace Ads = ovrel::AdsIntegration;

// Follows game events through the analytics bridge to the SDK facade, GameAnalytics, Facebook and
// the log. Prepare hooks recorders into the facade's static events, BuildEntry creates the entry
// scene's objects, and NextRun plays a second launch on the same stored data. A restart needs
// Prepare again before the scene is built, or the launch event would go unrecorded. Many tests
// step a few frames and then clear the list, so that the launch event does not mix with what they
// send.
class AnalyticsBridgeTest : public testing_support::EngineTest {
  protected:
    AnalyticsBridgeTest() { Prepare(); }

    // Records what reaches the facade's custom-event handlers.
    void Prepare() {
        // Starts with an empty list, so a later run is compared without the events of the run
        // before.
        events.clear();
        Trevic::ActionsAnalyticsCustomEventDictionary.Add(
            [this](const std::string& key, const TrevicParameters& p) {
                // Custom events are kept as the key, a space and the dumped parameters, for
                // example Trevic_Custom:PlayerDeath {"DungenIndex":"12"}.
                events.push_back(key + " " + p.dump());
            });
        Trevic::ActionsAnalyticsLevelStart.Add(
            [this](int l) { events.push_back("LevelStart " + std::to_string(l)); });
        Trevic::ActionsAnalyticsLevelComplete.Add(
            [this](int l) { events.push_back("LevelComplete " + std::to_string(l)); });
    }

    // The entry scene's objects of the bridge.
    void BuildEntry() {
        // All the objects are made in one build, as in a scene load, so they exist together before
        // the first frame.
        engine->Build([] {
            engine::GameObject::Create("GameVersionHandler")->AddComponent<ovrel::GameVersionHandler>();
            engine::GameObject::Create("SDKInitializer")->AddComponent<ovrel::SDKInitializer>();
            auto* analytics = engine::GameObject::Create("Analytics");
            analytics->AddComponent<ovrel::Analytics>();
            analytics->AddComponent<ovrel::GameEvents>();
        });
    }

    // A new run of the app on the same data folder.
    void NextRun() {
        // The stored data outlives this, which is how the next run knows that it is not the first
        // launch.
        engine->Quit();
        Restart();
        Prepare();
    }

    std::vector<std::string> events;
};

// A minimal definition to pass to the quest event; the tests set nothing but its name, which is
// what gets sent.
struct Quest : ovrel::AuthoredDefinition {};

TEST_F(AnalyticsBridgeTest, LaunchSendsGameLaunchedOnceWithTheFirstInstallOutcome) {
    struct Run {
        std::string launched;
        std::string designEvent;
    };
    // Both rows share one data folder, so the order matters: the first finds no earlier launch,
    // the second finds the first.
    const std::vector<Run> runs{
        {R"(Trevic_Custom:GameLaunched {"FirstLaunch":"True"})", "NewDesignEvent GameLaunched:First"},
        {R"(Trevic_Custom:GameLaunched {"FirstLaunch":"False"})", "NewDesignEvent GameLaunched:Regular"}};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) NextRun();
        // Set before the scene is built, so the design event is not held back; it is set again for
        // the second run, after the restart.
        GameAnalytics::SetInitializeCalled(true);
        BuildEntry();
        // Far more frames than the launch needs, so an event sent twice would show in the exact
        // comparisons.
        Steps(30);
        EXPECT_EQ(events, std::vector<std::string>{runs[i].launched});
        EXPECT_EQ(GameAnalytics::journal(), std::vector<std::string>{runs[i].designEvent});
        EXPECT_TRUE(
            log->Contains("Trevic (singleton).ANALYTICS_CustomEvent start key: Trevic_Custom:GameLaunched"));
    }
}

TEST_F(AnalyticsBridgeTest, TheDesignEventWaitsForGameAnalyticsAndOneMoreFrame) {
    BuildEntry();
    Steps(10);
    // The bridge already counts as initialised here, yet the design event is held back: it waits
    // for GameAnalytics' own flag.
    EXPECT_TRUE(ovrel::Analytics::IsAllSDKsInitilaized());
    EXPECT_TRUE(GameAnalytics::journal().empty());
    GameAnalytics::SetInitializeCalled(true);
    Step();  // the wait sees the flag
    EXPECT_TRUE(GameAnalytics::journal().empty());
    Step();
    EXPECT_EQ(GameAnalytics::journal(), std::vector<std::string>{"NewDesignEvent GameLaunched:First"});
    // More frames show that the event is sent once and not repeated while the flag stays set.
    Steps(10);
    EXPECT_EQ(GameAnalytics::journal().size(), 1u);
}

TEST_F(AnalyticsBridgeTest, TheStartRoutineMarksTheSdksInitialisedOneFrameAfterStart) {
    BuildEntry();
    int raised = 0;
    // Added after the build but before the first frame, so the handler is there when the start
    // routine raises the event.
    ovrel::Analytics::instance->SDKInitLaunchedEvent.Add([&] { ++raised; });
    EXPECT_FALSE(ovrel::Analytics::IsAllSDKsInitilaized());
    Step();  // start
    EXPECT_FALSE(ovrel::Analytics::IsAllSDKsInitilaized());
    Step();
    EXPECT_TRUE(ovrel::Analytics::IsAllSDKsInitilaized());
    Steps(5);
    EXPECT_EQ(raised, 1);
}

TEST_F(AnalyticsBridgeTest, DungeonDeathAndQuestEventsReachTheFacade) {
    Quest quest;
    quest.name = "CollectGems";
    // Before the bridge exists: nothing is sent and nothing fails.
    ovrel::GameEvents::LogDungeonEntered(3);
    ovrel::GameEvents::LogQuestCompleted(quest);
    ovrel::Analytics::LogAdResult({Ads::AdType::Rewarded, "chest"}, Ads::AdResult::Success);
    EXPECT_TRUE(events.empty());
    // Calls without a bridge return before they touch the facade, so its singleton has not been
    // created either.
    EXPECT_FALSE(Trevic::IsValueCreated());

    BuildEntry();
    Steps(5);
    // Removes the launch event sent during the first frames.
    events.clear();
    ovrel::GameEvents::LogDungeonEntered(3);
    ovrel::GameEvents::LogDungeonCompleted(3);
    ovrel::GameEvents::LogPlayerDeath(12);
    ovrel::GameEvents::LogQuestCompleted(quest);
    ovrel::Analytics::LogAdResult({Ads::AdType::Rewarded, "chest"}, Ads::AdResult::Fail);
    ovrel::Analytics::LogAdResult({Ads::AdType::Interstitial, ""}, Ads::AdResult::Success);
    // Numbers go out as strings, and the ad's placement "chest" is not part of the event. The
    // comparison is literal, so the key has to stay spelled exactly as it is sent.
    EXPECT_EQ(events, (std::vector<std::string>{
                          R"(Trevic_Custom:DungeonEntered {"DungenIndex":"3"})",
                          R"(Trevic_Custom:DungeonCompleted {"DungenIndex":"3"})",
                          R"(Trevic_Custom:PlayerDeath {"DungenIndex":"12"})",
                          R"(Trevic_Custom:QuestCompleted {"QuestName":"CollectGems"})",
                          R"(Trevic_Custom:AdResult {"Type":"Rewarded","Result":"Fail"})",
                          R"(Trevic_Custom:AdResult {"Type":"Interstitial","Result":"Success"})",
                      }));
}

TEST_F(AnalyticsBridgeTest, LevelEventsAreLoggedAndSentAsProgression) {
    ovrel::Analytics::LogLevelStart(1);  // no instance: nothing
    BuildEntry();
    Steps(5);
    events.clear();
    ovrel::Analytics::LogLevelStart(3);
    ovrel::Analytics::LogLevelCompleted(3);
    ovrel::Analytics::LogLayerStart(2, 3);
    // The layer start is missing on purpose: it is written to the log but not sent as progression.
    EXPECT_EQ(events, (std::vector<std::string>{"LevelStart 3", "LevelComplete 3"}));
    EXPECT_TRUE(log->Contains("(Analytics) LevelStarted:3"));
    EXPECT_TRUE(log->Contains("(Analytics) LevelCompleted:3"));
    EXPECT_TRUE(log->Contains("(Analytics) LayerStarted:2:Level3"));
    // The call made before the bridge existed left no log line, so it was not queued for later
    // either.
    EXPECT_FALSE(log->Contains("LevelStarted:1"));
}

TEST_F(AnalyticsBridgeTest, LogLinesCarryThePrefixOfTheBridgeState) {
    // The prefix depends on whether the bridge exists, not on the SDKs: after the build it is
    // already the short one, though no frame has run and they are not yet marked initialised.
    ovrel::Analytics::Log("early");
    BuildEntry();
    ovrel::Analytics::LogGenericEvent("Opened");
    EXPECT_TRUE(log->Contains("(Analytics - Not Initialized) early"));
    EXPECT_TRUE(log->Contains("(Analytics) Opened"));
}

TEST_F(AnalyticsBridgeTest, ASecondAnalyticsObjectIsAStrayThatSaysSo) {
    BuildEntry();
    engine::GameObject::Create("Again")->AddComponent<ovrel::Analytics>();
    // The message is written while the component is being added, before a frame runs; the stray is
    // gone a few frames later and the first object stays.
    EXPECT_TRUE(log->Contains("(Analytics) Duplicate Analytics object. Are you loading EntryScene twice?"));
    Steps(3);
    EXPECT_EQ(engine->FindObjectsOfType<ovrel::Analytics>().size(), 1u);
}

TEST_F(AnalyticsBridgeTest, ResumeActivatesTheFacebookAppOnlyWhenItIsInitialised) {
    BuildEntry();
    Step();
    // A full pause and resume with Facebook not ready: the resume is skipped, not remembered for
    // later.
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_TRUE(Facebook::journal().empty());
    Facebook::SetInitialized(true);
    engine->SetPaused(true);
    // Pausing alone does nothing; the activation belongs to the resume.
    EXPECT_TRUE(Facebook::journal().empty());
    engine->SetPaused(false);
    EXPECT_EQ(Facebook::journal(), std::vector<std::string>{"ActivateApp"});
    // Counts one line over both resumes, so the skipped one did not log either.
    EXPECT_EQ(log->Count(engine::LogType::Log, "(Analytics) Resume game for FB."), 1);
}

TEST_F(AnalyticsBridgeTest, InTheEditorNoDesignEventIsSent) {
    settings.editor = true;
    Restart();
    Prepare();
    // With the flag set, the editor is the one thing left that can hold the design event back.
    GameAnalytics::SetInitializeCalled(true);
    BuildEntry();
    Steps(30);
    EXPECT_TRUE(GameAnalytics::journal().empty());
    EXPECT_TRUE(events.empty());  // the facade's analytics do nothing in the editor
}

TEST(AnalyticsStringExtensionsTest, SanitizeForEvent) {
    // Whitespace, dots and colons are dropped and a hyphen becomes an underscore, so "-.:" leaves
    // "_". Empty input gives empty output.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Level 1-2.b:c", "Level1_2bc"}, {"  a\tb\nc  ", "abc"}, {"", ""}, {"-.:", "_"}, {"Plain", "Plain"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ovrel::AnalyticsStringExtensions::SanitizeForEvent(in), out) << in;
}

}  // namespace

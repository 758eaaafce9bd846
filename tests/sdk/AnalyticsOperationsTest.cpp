// The facade's analytics operations: labels, dispatch to every handler, log
// lines, the level frame-rate tracker and editor mode.
#include <functional>
#include <stdexcept>

#include "platform/engine/core/GameObject.h"
#include "sdk/analytics/TrevicPerformanceTrackerFactory.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

struct OperationCase {
    std::string name;
    std::function<void(Trevic&)> call;
    std::string expected;   // journal entry after "<handler>:"
    std::string startLine;  // the operation's start log line
};

// The table is shared by the test in game mode and the one in editor mode, so an operation added
// here is covered by both. The start lines are compared as a whole, including the space some of
// them end with.
std::vector<OperationCase> Operations() {
    using P = TrevicParameters;
    // A map with no entries is journaled as null and leaves nothing after "parameters: " in the
    // log. LevelStart uses 3 and LevelComplete uses 4 on purpose for the exact journal check: a
    // matching pair would add a performance entry.
    return {
        {"custom map unlabelled",
         [](Trevic& t) {
             // The key has no known label, so handlers and log both get it as
             // "Trevic_Custom:QuestCompleted". The next two entries already carry a recognised
             // prefix and pass through unchanged.
             t.ANALYTICS_CustomEvent("QuestCompleted", P{{"QuestName", "q"}});
         },
         R"(CustomEventDictionary|Trevic_Custom:QuestCompleted|{"QuestName":"q"})",
         "Trevic (singleton).ANALYTICS_CustomEvent start key: Trevic_Custom:QuestCompleted , parameters: "
         R"({"QuestName":"q"})"},
        {"custom map labelled",
         [](Trevic& t) { t.ANALYTICS_CustomEvent("Trevic_Progression:Level_Start", P{}); },
         "CustomEventDictionary|Trevic_Progression:Level_Start|null",
         "Trevic (singleton).ANALYTICS_CustomEvent start key: Trevic_Progression:Level_Start , parameters: "},
        {"custom key with label prefix", [](Trevic& t) { t.ANALYTICS_CustomEvent("Trevic_UAX", P{}); },
         "CustomEventDictionary|Trevic_UAX|null",
         "Trevic (singleton).ANALYTICS_CustomEvent start key: Trevic_UAX , parameters: "},
        {"custom float", [](Trevic& t) { t.ANALYTICS_CustomEvent("AdResult", 1.5f); },
         "CustomEvent|Trevic_Custom:AdResult|1.5",
         "Trevic (singleton).ANALYTICS_CustomEvent start key: Trevic_Custom:AdResult , value: 1.5"},
        {"level start", [](Trevic& t) { t.ANALYTICS_ProgressionEvents().LevelStart(3); }, "LevelStart|3",
         "Trevic.ANALYTICS_LevelStart start level: 3"},
        {"level complete", [](Trevic& t) { t.ANALYTICS_ProgressionEvents().LevelComplete(4); },
         "LevelComplete|4", "Trevic.ANALYTICS_LevelComplete start level: 4"},
        {"level fail", [](Trevic& t) { t.ANALYTICS_ProgressionEvents().LevelFail(2); }, "LevelFail|2",
         "Trevic.ANALYTICS_LevelFail start level: 2"},
        {"tutorial start", [](Trevic& t) { t.ANALYTICS_ProgressionEvents().TutorialStart("farm"); },
         "TutorialStart|farm", "Trevic.ANALYTICS_TutorialStart start tutorialName: farm"},
        {"tutorial complete", [](Trevic& t) { t.ANALYTICS_ProgressionEvents().TutorialComplete("farm"); },
         "TutorialComplete|farm", "Trevic.ANALYTICS_TutorialComplete start tutorialName: farm"},
        {"area", [](Trevic& t) { t.ANALYTICS_ProgressionEvents().AreaUnlocked("lab"); }, "AreaUnlocked|lab",
         "Trevic.ANALYTICS_AreaUnlocked start areaName : lab"},
        {"character", [](Trevic& t) { t.ANALYTICS_ProgressionEvents().CharacterUnlocked("bot"); },
         "CharacterUnlocked|bot", "Trevic.ANALYTICS_CharacterUnlocked start characterName : bot"},
        {"feature", [](Trevic& t) { t.ANALYTICS_ProgressionEvents().FeatureUnlocked("ship"); },
         "FeatureUnlocked|ship", "Trevic.ANALYTICS_FeatureUnlocked start featureName : ship"},
        {"minute played", [](Trevic& t) { t.GetInternalProgressionEventsForSDK().ANALYTICS_MinutePlayed(5); },
         "MinutePlayed|5", "Trevic.ANALYTICS_MinutePlayed start minutes: 5"},
        {"first purchase",
         [](Trevic& t) { t.GetInternalProgressionEventsForSDK().ANALYTICS_FirstPurchase("gems"); },
         "FirstPurchase|gems", "Trevic.ANALYTICS_FirstPurchase start"},
        {"first interstitial",
         [](Trevic& t) { t.GetInternalProgressionEventsForSDK().ANALYTICS_FirstInterstitial(); },
         "FirstInterstitial|", "Trevic.ANALYTICS_FirstInterstitial start "},
        {"first rewarded",
         [](Trevic& t) { t.GetInternalProgressionEventsForSDK().ANALYTICS_FirstRewarded("chest"); },
         "FirstRewarded|chest", "Trevic.ANALYTICS_FirstRewarded start placement: chest"},
        {"first banner", [](Trevic& t) { t.GetInternalProgressionEventsForSDK().ANALYTICS_FirstBanner(); },
         "FirstBanner|", "Trevic.ANALYTICS_FirstBanner start "},
        {"earned soft",
         [](Trevic& t) { t.ANALYTICS_GameEconomyEvents.Earned_Soft_Currency(10, "Gem", "shop"); },
         "GameEconomyChanged|:Earned_Soft_Currency|10|Gem|shop",
         "Trevic.ANALYTICS_Earned_Soft_Currency start where: shop"},
        {"spent soft", [](Trevic& t) { t.ANALYTICS_GameEconomyEvents.Spent_Soft_Currency(3, "Gem", "farm"); },
         "GameEconomyChanged|:Spent_Soft_Currency|3|Gem|farm",
         "Trevic.ANALYTICS_Spent_Soft_Currency start where: farm"},
        {"earned hard",
         [](Trevic& t) { t.ANALYTICS_GameEconomyEvents.Earned_Hard_Currency(1, "Ingot", "chest"); },
         "GameEconomyChanged|:Earned_Hard_Currency|1|Ingot|chest",
         "Trevic.ANALYTICS_Earned_Hard_Currency start where: chest"},
        {"spent hard",
         [](Trevic& t) { t.ANALYTICS_GameEconomyEvents.Spent_Hard_Currency(2, "Ingot", "lab"); },
         "GameEconomyChanged|:Spent_Hard_Currency|2|Ingot|lab",
         "Trevic.ANALYTICS_Spent_Hard_Currency start where: lab"},
    };
}

class AnalyticsOperationsTest : public SdkTest {};

TEST_F(AnalyticsOperationsTest, EveryOperationReachesEveryHandlerWithItsLabelAndLogsStartAndEnd) {
    // Two sets of recording handlers are registered, and the number in front of a journal entry
    // tells which set received the call.
    RecordAnalyticsHooks(2);
    Trevic& trevic = Trevic::Instance();
    for (const auto& op : Operations()) {
        SCOPED_TRACE(op.name);
        // Journal and log are emptied before each operation, because both are compared from their
        // first entry on.
        journal.clear();
        log->Clear();
        op.call(trevic);
        // Comparing the full list checks three things at once: both handlers are called, they run
        // in the order of registration, and nothing else is reported.
        EXPECT_EQ(journal, (std::vector<std::string>{"0:" + op.expected, "1:" + op.expected}));
        const auto lines = log->Messages(engine::LogType::Log);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), op.startLine);
        // An operation may log lines of nested work between its own start and end, so just the
        // first and last line are tested. Some end lines carry more text after " end for ", hence
        // the second form.
        EXPECT_TRUE(lines.back().ends_with(" end") || lines.back().find(" end for ") != std::string::npos)
            << lines.back();
    }
}

TEST_F(AnalyticsOperationsTest, KeyLabellingIsACaseSensitivePrefixTest) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"QuestCompleted", "Trevic_Custom:QuestCompleted"},
        {"Trevic_Progression:Level_Start", "Trevic_Progression:Level_Start"},
        {"Trevic_UAX", "Trevic_UAX"},
        {"Trevic_AppStart", "Trevic_AppStart"},
        {"trevic_app", "Trevic_Custom:trevic_app"},
        {"Trevic_", "Trevic_Custom:Trevic_"},
        {"", "Trevic_Custom:"},
    };
    // The match is on longer prefixes than "Trevic_": that text alone gets the custom label, while
    // "Trevic_AppStart" does not. Lower case "trevic_app" is labelled as well, and an empty key
    // becomes the bare label "Trevic_Custom:".
    for (const auto& [key, labelled] : cases) EXPECT_EQ(Trevic::LabelKey(key), labelled) << key;
}

TEST_F(AnalyticsOperationsTest, FloatValuesLogInThePlatformNumberTextAndNaNIsPassedOn) {
    std::vector<float> seen;
    Trevic::ActionsAnalyticsCustomEvent.Add([&](const std::string&, float v) { seen.push_back(v); });
    // A whole number is logged without decimals, so 3.0f appears as "3" and not as "3.0".
    Trevic::Instance().ANALYTICS_CustomEvent("v", 3.0f);
    Trevic::Instance().ANALYTICS_CustomEvent("v", std::nanf(""));
    EXPECT_TRUE(log->Contains("key: Trevic_Custom:v , value: 3"));
    EXPECT_TRUE(log->Contains("key: Trevic_Custom:v , value: NaN"));
    ASSERT_EQ(seen.size(), 2u);
    // NaN is not equal to itself, so an ordinary comparison could not confirm that the handler
    // received it.
    EXPECT_TRUE(std::isnan(seen[1]));
}

TEST_F(AnalyticsOperationsTest, FirstTimeOperationsForwardEveryCall) {
    RecordAnalyticsHooks();
    auto& p = Trevic::Instance().GetInternalProgressionEventsForSDK();
    // The second round must produce the same four entries again. These operations keep no record
    // of earlier calls, in spite of the word First in their names.
    for (int i = 0; i < 2; ++i) {
        p.ANALYTICS_FirstBanner();
        p.ANALYTICS_FirstInterstitial();
        p.ANALYTICS_FirstRewarded("x");
        p.ANALYTICS_FirstPurchase("y");
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"0:FirstBanner|", "0:FirstInterstitial|", "0:FirstRewarded|x",
                                        "0:FirstPurchase|y", "0:FirstBanner|", "0:FirstInterstitial|",
                                        "0:FirstRewarded|x", "0:FirstPurchase|y"}));
}

TEST_F(AnalyticsOperationsTest, AHandlerErrorStopsTheWalkReachesTheCallerAndSkipsTheEndLine) {
    std::vector<int> calls;
    Trevic::ActionsAnalyticsLevelStart.Add([&](int) { calls.push_back(1); });
    Trevic::ActionsAnalyticsLevelStart.Add([&](int) -> void { throw std::runtime_error("handler failed"); });
    Trevic::ActionsAnalyticsLevelStart.Add([&](int) { calls.push_back(3); });
    // The exception leaves LevelStart unchanged. The first handler has run by then, the third is
    // not reached, and the end line is not written because it comes after the walk over the
    // handlers.
    EXPECT_THROW(Trevic::Instance().ANALYTICS_ProgressionEvents().LevelStart(1), std::runtime_error);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_FALSE(log->Contains("ANALYTICS_LevelStart end"));
}

TEST_F(AnalyticsOperationsTest, AHandlerErrorInsideAFrameIsLoggedAndTheGameGoesOn) {
    struct Caller : engine::MonoBehaviour {
        int updates = 0;
        void Update() override {
            // Counting comes before the call that throws, so the counter shows how often Update
            // was entered and not how often it finished.
            ++updates;
            Trevic::Instance().ANALYTICS_CustomEvent("x", 1.0f);
        }
    };
    Trevic::ActionsAnalyticsCustomEvent.Add(
        [](const std::string&, float) -> void { throw std::runtime_error("boom"); });
    auto* caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    Steps(3);
    // Three steps give three updates and three logged exceptions. The engine catches the error in
    // each frame and goes on updating the component that caused it.
    EXPECT_EQ(caller->updates, 3);
    EXPECT_EQ(log->Count(engine::LogType::Exception, "boom"), 3);
}

TEST_F(AnalyticsOperationsTest, LevelStartAndCompleteReportTheLevelTrackerAndDestroyIt) {
    RecordAnalyticsHooks();
    Trevic& trevic = Trevic::Instance();
    trevic.ANALYTICS_ProgressionEvents().LevelStart(3);
    // The tracker's key is built from the level number, so level 3 gives "Level3_FPS".
    // LevelComplete has to build the same key to find the tracker again.
    TrevicPerformanceTracker* tracker = TrevicPerformanceTrackerFactory::GetTracker("Level3_FPS");
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->gameObject()->name(), "Tracker_Fps_Level3_FPS");
    // The tracker's object is a child of the facade's object, so it shares the lifetime of its
    // parent and not that of a scene.
    EXPECT_EQ(tracker->transform().parent(), &trevic.transform());
    EXPECT_TRUE(log->Contains("TrevicProgression.ANALYTICS_PerformanceTrackingStart start for Level3_FPS"));
    journal.clear();
    trevic.ANALYTICS_ProgressionEvents().LevelComplete(3);
    // The level event is reported first and the performance data second. Its last field is the
    // number of samples, which is 0 because no frame ran between start and completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"0:LevelComplete|3", "0:Performance|Fps|Level3_FPS|0"}));
    EXPECT_EQ(TrevicPerformanceTrackerFactory::GetTracker("Level3_FPS"), nullptr);

    // No matching start: only the start and end lines.
    journal.clear();
    log->Clear();
    // Level 4 was not started, so there is no tracker to report. The tracking end still logs its
    // two lines, nested between the start and end of LevelComplete, and this counts as a normal
    // case without a warning.
    trevic.ANALYTICS_ProgressionEvents().LevelComplete(4);
    EXPECT_EQ(journal, std::vector<std::string>{"0:LevelComplete|4"});
    EXPECT_EQ(
        log->Messages(engine::LogType::Log),
        (std::vector<std::string>{"Trevic.ANALYTICS_LevelComplete start level: 4",
                                  "TrevicProgression.ANALYTICS_PerformanceTrackingEnd start for Level4_FPS",
                                  "TrevicProgression.ANALYTICS_PerformanceTrackingEnd end for Level4_FPS",
                                  "Trevic.ANALYTICS_LevelComplete end"}));
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
}

TEST_F(AnalyticsOperationsTest, GetDataOfAMissingTrackerSaysSoAndReturnsNothing) {
    auto& perf = Trevic::Instance().GetInternalProgressionEventsForSDK().ANALYTICS_PerformanceTracking;
    // Asking for an unknown key gives back an empty result and a log line, even when cleanup is
    // requested for it.
    EXPECT_TRUE(perf.PerformanceTrackingGetData("nope", true).empty());
    EXPECT_TRUE(log->Contains("TrevicProgression.ANALYTICS_PerformanceTrackingGet: nope does not exist"));
    perf.SaveMetrics("nope");  // nothing beyond
}

TEST_F(AnalyticsOperationsTest, GetDataWithCleanupHandsTheSamplesOnAndKeepsTheTracker) {
    RecordAnalyticsHooks();
    auto& perf = Trevic::Instance().GetInternalProgressionEventsForSDK().ANALYTICS_PerformanceTracking;
    // Starting takes a first sample at once: the data below holds one record although no frame has
    // run.
    perf.PerformanceTrackingStart("b", TrackingType::Battery, SaveDataType::Manual, 1);
    const TrevicRecords data = perf.PerformanceTrackingGetData("b", true);
    EXPECT_EQ(data.size(), 1u);
    // Asking for cleanup also sends the records to the handlers, in the same form that completing
    // a level uses.
    EXPECT_EQ(journal, std::vector<std::string>{"0:Performance|Battery|b|1"});
    ASSERT_NE(TrevicPerformanceTrackerFactory::GetTracker("b"), nullptr);
    // Cleanup empties the tracker but leaves it registered, so it can go on collecting. Completing
    // a level differs, as it destroys its tracker.
    EXPECT_EQ(TrevicPerformanceTrackerFactory::GetTracker("b")->sampleCount(), 0u);
}

class EditorAnalyticsTest : public SdkTest {
  protected:
    EditorAnalyticsTest() {
        // The setting is changed before Restart so that the engine and the SDK start up in editor
        // mode. Handlers are registered afterwards, in the test itself.
        settings.editor = true;
        Restart();
    }
};

TEST_F(EditorAnalyticsTest, InTheEditorNoOperationCallsAHandlerOrLogs) {
    RecordAnalyticsHooks();
    Trevic& trevic = Trevic::Instance();
    // The log is cleared once the facade exists, so lines written while it was being created do
    // not count against the operations.
    log->Clear();
    for (const auto& op : Operations()) op.call(trevic);
    auto& perf = trevic.GetInternalProgressionEventsForSDK().ANALYTICS_PerformanceTracking;
    // Starting a tracker is also without effect in the editor: the data is empty, and the lookup
    // at the end finds no tracker under this key.
    perf.PerformanceTrackingStart("t", TrackingType::Fps, SaveDataType::Manual, 1);
    EXPECT_TRUE(perf.PerformanceTrackingGetData("t", true).empty());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log->entries().empty());
    EXPECT_EQ(TrevicPerformanceTrackerFactory::GetTracker("t"), nullptr);
}

}  // namespace
}  // namespace sdk_tests

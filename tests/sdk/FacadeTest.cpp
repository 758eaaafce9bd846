// The facade's lazy singleton, its hooks, and pause handling with the
// session timeout.
#include <stdexcept>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Touchscreen.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

// The hooks are static members of Trevic, so a test can register a handler before
// Trevic::Instance() creates the facade and still have it reached. The usual order is therefore
// handlers first, then Instance(), then pauses and clock moves through the fixture's engine. A
// test that changes a setting or runs several cases calls Restart() before both.
class FacadeTest : public SdkTest {
  protected:
    // Advances real time without stepping frames.
    void AdvanceRealTime(double seconds) { engine->virtualClock()->Advance(seconds); }
};

TEST_F(FacadeTest, InstanceIsCreatedOnceOnItsOwnObjectAndSurvivesSceneLoads) {
    // The scene bodies build nothing, so a facade found after the second load has survived it and
    // was not made again by a scene.
    AddScene(0, "A", [] {});
    AddScene(1, "B", [] {});
    engine->LoadScene(0);
    EXPECT_FALSE(Trevic::IsValueCreated());
    Trevic& first = Trevic::Instance();
    Trevic& second = Trevic::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.gameObject()->name(), "Trevic (singleton)");
    EXPECT_TRUE(first.gameObject()->persistent());
    EXPECT_EQ(log->Count(engine::LogType::Log, "Trevic (singleton).AwakeImpl Initializing Trevic SDK"), 1);

    engine->LoadScene(1);
    Step();
    EXPECT_TRUE(first.alive());
    EXPECT_EQ(&Trevic::Instance(), &first);
    // Comparing addresses would miss a second copy that Instance() does not return; counting the
    // objects finds it.
    EXPECT_EQ(engine->FindObjectsOfType<Trevic>().size(), 1u);
}

TEST_F(FacadeTest, CodeReachedFromCreationAlreadySeesTheInstance) {
    Trevic* seen = nullptr;
    // No frame is stepped before `seen` is checked, so this handler runs while the Instance() call
    // below is still in progress. The nested call has to return the object being set up; creating
    // another one would recurse or leave two facades.
    Trevic::OnSdkInitializationStart.Add([&](float, const std::string&) { seen = &Trevic::Instance(); });
    Trevic& trevic = Trevic::Instance();
    EXPECT_EQ(seen, &trevic);
}

TEST_F(FacadeTest, ListsCallEntriesInOrderAndSingleHooksKeepTheLastRegistrant) {
    std::vector<std::string> calls;
    Trevic::ActionsAnalyticsLevelStart.Add([&](int) { calls.push_back("a"); });
    Trevic::ActionsAnalyticsLevelStart.Add([&](int) { calls.push_back("b"); });
    Trevic::ActionsAnalyticsLevelStart.Add([&](int) { calls.push_back("c"); });
    Trevic::ActionsAnalyticsLevelStart.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    calls.clear();
    // Set replaces where Add appends, so the second handler displaces the first and one call
    // yields just "second".
    Trevic::ActionsAnalyticSessionTimeout.Set([&] { calls.push_back("first"); });
    Trevic::ActionsAnalyticSessionTimeout.Set([&] { calls.push_back("second"); });
    Trevic::ActionsAnalyticSessionTimeout();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(FacadeTest, AnEntryWhoseObjectIsDestroyedCountsAsEmpty) {
    struct Adapter : engine::MonoBehaviour {
        std::vector<int>* out = nullptr;
        void OnLevel(int level) { out->push_back(level); }
    };
    std::vector<int> calls;
    auto* adapter = engine::GameObject::Create("Adapter")->AddComponent<Adapter>();
    adapter->out = &calls;
    // This entry is tied to the adapter and lapses with it, whereas the lambda added next has no
    // owner and stays.
    Trevic::ActionsAnalyticsLevelStart.Add(adapter, &Adapter::OnLevel);
    Trevic::ActionsAnalyticsLevelStart.Add([&](int l) { calls.push_back(-l); });
    Trevic::ActionAttributionInit.Set(adapter, [](auto&&...) {});
    // Both entries get level 2 in the order they were added; the lambda negates it so that the two
    // can be told apart: 2, then -2.
    Trevic::ActionsAnalyticsLevelStart.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, -2}));
    EXPECT_TRUE(Trevic::ActionAttributionInit.IsSet());

    engine::Destroy(adapter->gameObject());
    Step();
    calls.clear();
    Trevic::ActionsAnalyticsLevelStart.Invoke(5);
    EXPECT_EQ(calls, std::vector<int>{-5});
    // IsSet follows the life of the owner and not just the earlier Set call, so after the
    // destruction the hook reads as having no handler.
    EXPECT_FALSE(Trevic::ActionAttributionInit.IsSet());
}

TEST_F(FacadeTest, TheStaticResetEmptiesHooksCallbacksConfigurationAndTheInstance) {
    Trevic::ActionsAnalyticsLevelStart.Add([](int) {});
    Trevic::ActionsAnalyticSessionTimeout.Set([] {});
    Trevic::OnSdkInitializationEnd.Add(
        std::function<void(float, const std::string&)>([](float, const std::string&) {}));
    Trevic::TrevicConfigObject = std::make_shared<TrevicConfigObject>();
    // A value other than zero is needed here, or the zero read after the reset would prove
    // nothing.
    Trevic::StopwatchDictionary[Trevic::StopwatchDictionaryKey::Privacy].Duration = 5;
    Trevic::Instance();
    Trevic::ResetStaticState();
    EXPECT_EQ(Trevic::ActionsAnalyticsLevelStart.size(), 0u);
    EXPECT_FALSE(Trevic::ActionsAnalyticSessionTimeout.IsSet());
    EXPECT_TRUE(Trevic::OnSdkInitializationEnd.empty());
    EXPECT_EQ(Trevic::TrevicConfigObject, nullptr);
    EXPECT_FALSE(Trevic::IsValueCreated());
    // The reset refills the dictionary and does not leave it empty: ten entries are there, and
    // Privacy is back from 5 to 0.
    EXPECT_EQ(Trevic::StopwatchDictionary.size(), 10u);
    EXPECT_EQ(Trevic::StopwatchDictionary[Trevic::StopwatchDictionaryKey::Privacy].Duration, 0);
}

TEST_F(FacadeTest, PauseAndResumeReachThePauseHandlersAndLogFocus) {
    std::vector<bool> states;
    Trevic::ActionsAnalyticsOnPauseStateChange.Add([&](bool p) { states.push_back(p); });
    Trevic::Instance();
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(log->Count(engine::LogType::Log, "Trevic (singleton) game lost focus"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Log, "Trevic (singleton) game gained focus"), 1);
}

TEST_F(FacadeTest, ASessionTimesOutOnlyAfterMoreThan1800SecondsAway) {
    struct Case {
        double away;
        int timeouts;
    };
    // The limit itself is still allowed: 1800 s away gives no timeout, 1800.1 s gives one. 5000 s
    // also gives one, not one for each 1800 s that passed.
    for (const Case c : {Case{10, 0}, Case{1800.0, 0}, Case{1800.1, 1}, Case{5000, 1}}) {
        SCOPED_TRACE(c.away);
        Restart();
        int timeouts = 0;
        // The handler captures a counter that lives for a single pass of the loop, so each pass
        // restarts and registers its own.
        Trevic::ActionsAnalyticSessionTimeout.Set([&] { ++timeouts; });
        Trevic::Instance();
        Steps(3);
        engine->SetPaused(true);
        AdvanceRealTime(c.away);
        engine->SetPaused(false);
        EXPECT_EQ(timeouts, c.timeouts);
    }
}

TEST_F(FacadeTest, EachResumeMeasuresFromTheLatestFocusLoss) {
    int timeouts = 0;
    Trevic::ActionsAnalyticSessionTimeout.Set([&] { ++timeouts; });
    Trevic::Instance();
    // The two absences add up to 2000 s, and 3000 s pass between the first loss of focus and the
    // last resume, yet neither absence alone exceeds 1800 s.
    engine->SetPaused(true);
    AdvanceRealTime(1000);
    engine->SetPaused(false);
    AdvanceRealTime(1000);  // playing, not away
    engine->SetPaused(true);
    AdvanceRealTime(1000);
    engine->SetPaused(false);
    EXPECT_EQ(timeouts, 0);
}

TEST_F(FacadeTest, WithoutATimeoutHandlerALongPauseOnlyLogsFocus) {
    Trevic::Instance();
    // Drops the lines written during creation, so that the whole log can be compared with the two
    // focus lines.
    log->Clear();
    engine->SetPaused(true);
    AdvanceRealTime(4000);
    engine->SetPaused(false);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Trevic (singleton) game lost focus",
                                                         "Trevic (singleton) game gained focus"}));
}

TEST_F(FacadeTest, ASessionRestartResetsThePauseClock) {
    int timeouts = 0;
    Trevic::ActionsAnalyticSessionTimeout.Set([&] { ++timeouts; });
    Trevic& trevic = Trevic::Instance();
    engine->SetPaused(true);
    // 2000 s away would be a timeout. The restart arrives while the game is still paused and moves
    // the stored pause time to now, so the resume measures 0 s.
    AdvanceRealTime(2000);
    Trevic::ActionOnSessionRestart.Invoke();  // the own client confirmed a new session
    EXPECT_DOUBLE_EQ(trevic.lastTimeTheGamePaused(), engine->realtimeSinceStartup());
    engine->SetPaused(false);
    EXPECT_EQ(timeouts, 0);
}

TEST_F(FacadeTest, PauseHandlingIsTheSameInTheEditor) {
    settings.editor = true;
    Restart();
    int timeouts = 0;
    Trevic::ActionsAnalyticSessionTimeout.Set([&] { ++timeouts; });
    Trevic::Instance();
    engine->SetPaused(true);
    AdvanceRealTime(1800.5);
    engine->SetPaused(false);
    EXPECT_EQ(timeouts, 1);
}

// The app away through `pause on|off` input, stepped at 60 frames a second
// as `play` steps it: paused steps still move real time on.
TEST_F(FacadeTest, ThePauseTimeoutSeesTheRealTimeOfPausedSteps) {
    struct Case {
        int awaySteps;  // paused steps at 1/60 s
        int timeouts;
    };
    // The cases are 60 s, 1799 s and 1801 s away. They keep a second clear of the limit, because a
    // sum of many 1/60 s steps need not land exactly on 1800.
    for (const Case c : {Case{60 * 60, 0}, Case{1799 * 60, 0}, Case{1801 * 60, 1}}) {
        SCOPED_TRACE(c.awaySteps);
        Restart();
        int timeouts = 0;
        Trevic::ActionsAnalyticSessionTimeout.Set([&] { ++timeouts; });
        Trevic::Instance();
        Steps(3);
        auto& screen = engine->service<engine::Touchscreen>();
        screen.Pause(true);
        // The pause is input and takes hold in a step. That step already counts as the first one
        // away, hence awaySteps - 1 below.
        Step();
        ASSERT_TRUE(engine->app().paused);
        const long frame = this->frame();
        Steps(c.awaySteps - 1);
        screen.Pause(false);
        Step();  // the resume lands in the last paused step
        EXPECT_FALSE(engine->app().paused);
        EXPECT_EQ(this->frame(), frame) << "no frame ran while away";
        EXPECT_EQ(timeouts, c.timeouts);
    }
}

}  // namespace
}  // namespace sdk_tests

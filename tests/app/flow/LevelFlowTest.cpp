// The level state, the game starter, and the entry scene's launch.
#include <gtest/gtest.h>

#include "app/flow/EntrySceneHandler.h"
#include "app/flow/GameManager.h"
#include "app/flow/GameStarter.h"
#include "app/flow/SDKInitializer.h"
#include "kit/core/RoutineHost.h"
#include "platform/engine/io/Screen.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "tests/support/EngineFixture.h"

namespace {

using ovrel::GameManager;
using testing_support::EngineTest;

// Records the manager's events as text in the order they are raised, so that a test can compare a
// whole sequence at once.
class Level : public EngineTest {
  protected:
    Level() {
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->LevelStartedEvent.Add([this] { events.push_back("started"); });
        manager->LevelSuccessEvent.Add([this] { events.push_back("success"); });
        manager->LevelFailedEvent.Add([this] { events.push_back("failed"); });
        manager->LevelEndedEvent.Add([this](bool ok) {
            // The flag is read while the event is being raised, which shows whether the level was
            // already idle for its listeners.
            events.push_back(std::string("ended ") + (ok ? "true" : "false") +
                             (manager->isLevelActive ? " active" : " idle"));
        });
    }
    GameManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(Level, ManagerSetsSixtyFramesWithoutVsyncOrSleep) {
    // No frame has run yet, so the manager must set these as soon as it is created.
    EXPECT_EQ(engine->app().targetFrameRate, 60);
    EXPECT_EQ(engine->app().vSyncCount, 0);
    EXPECT_EQ(engine->app().sleepTimeout, engine::SleepTimeout::NeverSleep);
}

TEST_F(Level, StartingTwiceRaisesOnceAndWarnsOnce) {
    manager->StartGame();
    manager->StartGame();
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_EQ(log->Messages(engine::LogType::Warning),
              std::vector<std::string>{"Can't start game: Level is already started!"});
}

TEST_F(Level, EndingAnIdleLevelWarnsAndKeepsTheOutcome) {
    // Set by hand to the opposite of what EndGame is given, so a refused call that still stored
    // its argument would show.
    manager->isLevelSuccessful = true;
    manager->EndGame(false);
    EXPECT_TRUE(manager->isLevelSuccessful);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log->Messages(engine::LogType::Warning),
              std::vector<std::string>{"Can't end game: Level is not active!"});
}

TEST_F(Level, EndingRaisesEndedThenTheOutcomeWithTheStateAlreadySet) {
    struct Case {
        bool success;
        std::vector<std::string> events;
    };
    for (const auto& c : {Case{false, {"started", "ended false idle", "failed"}},
                          Case{true, {"started", "ended true idle", "success"}}}) {
        // The same manager serves both cases, so the second one also shows that a level can be
        // started again after it has ended.
        events.clear();
        manager->StartGame();
        manager->EndGame(c.success);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(manager->isLevelSuccessful, c.success);
        EXPECT_FALSE(manager->isLevelActive);
    }
}

class Starter : public Level {
  protected:
    ovrel::GameStarter* AddStarter(bool autoStart) {
        ovrel::GameStarter* s = nullptr;
        // The flag is set inside the build callback, before the first frame in which the starter's
        // Start reads it.
        engine->Build([&] {
            s = engine::GameObject::Create("Starter")->AddComponent<ovrel::GameStarter>();
            s->autoStart = autoStart;
        });
        return s;
    }
    // Calls the handler directly, so no canvas or pointer input is needed.
    void Tap(ovrel::GameStarter* s) { s->OnPointerDown(engine::PointerEventData{}); }
};

TEST_F(Starter, AutoStartStartsOnTheThirdFrameAndIgnoresTaps) {
    auto* s = AddStarter(true);
    Step();  // first frame: Start
    // The level must stay idle after this tap, as with automatic start only the wait may start it.
    Tap(s);
    EXPECT_FALSE(manager->isLevelActive);
    Step();
    EXPECT_FALSE(manager->isLevelActive);
    Step();
    EXPECT_TRUE(manager->isLevelActive);
    // If this tap were passed on, the manager would warn that the level is already started, and
    // the warning count below would not be 0.
    Tap(s);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_TRUE(log->entries().empty() || log->CountOf(engine::LogType::Warning) == 0);
}

TEST_F(Starter, WithoutAutoStartTheFirstTapStartsAndLaterTapsDoNothing) {
    auto* s = AddStarter(false);
    // A tap that comes too early must not use up the one start, because the tap after the first
    // frame still has to work.
    Tap(s);
    EXPECT_FALSE(manager->isLevelActive) << "not ready before its start";
    Step();
    Tap(s);
    EXPECT_TRUE(manager->isLevelActive);
    manager->EndGame(true);
    // The starter works only once, so an ended level is not started again by a tap.
    Tap(s);
    EXPECT_FALSE(manager->isLevelActive);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
}

class Entry : public EngineTest {};

TEST_F(Entry, RefreshRateBecomesTheTargetFrameRateOrIsRejected) {
    struct Case {
        unsigned num, den;
        int expected;  // -1: unchanged, with a warning
    };
    // The quotient is cut and not rounded: 120000 / 1001 is 119.88 and gives 119, 60000 / 1001 is
    // 59.94 and gives 59. A zero denominator is rejected, and so is 4294967295, which does not fit
    // an int, while 2147483647 is the largest value that does.
    const std::vector<Case> cases = {
        {120000, 1001, 119},
        {60, 1, 60},
        {60000, 1001, 59},
        {60, 0, -1},
        {0, 0, -1},
        {4294967295u, 1, -1},
        {2147483647u, 1, 2147483647},
    };
    for (const auto& c : cases) {
        settings.refreshRate = {c.num, c.den};
        Restart();
        // No case yields 30, so finding it afterwards proves that a rejected rate left the setting
        // alone.
        engine->SetTargetFrameRate(30);
        engine::GameObject::Create("SDKInitializer")->AddComponent<ovrel::SDKInitializer>();
        engine::GameObject::Create("Entry")->AddComponent<ovrel::EntrySceneHandler>();
        Step();
        EXPECT_EQ(engine->app().targetFrameRate, c.expected < 0 ? 30 : c.expected) << c.num << "/" << c.den;
        EXPECT_EQ(log->CountOf(engine::LogType::Warning), c.expected < 0 ? 1 : 0) << c.num << "/" << c.den;
        EXPECT_EQ(engine->app().vSyncCount, 0);
        EXPECT_EQ(engine->app().sleepTimeout, engine::SleepTimeout::NeverSleep);
    }
}

TEST_F(Entry, InitializerRaisesItsLaunchOneFrameAfterStartOnce) {
    EXPECT_FALSE(ovrel::SDKInitializer::SDKsInitialized());
    ovrel::SDKInitializer::Log("early");
    auto* init = engine::GameObject::Create("SDKInitializer")->AddComponent<ovrel::SDKInitializer>();
    // The state changes as soon as the component is added, before any frame, and from then on Log
    // uses the other prefix.
    EXPECT_TRUE(ovrel::SDKInitializer::SDKsInitialized());
    ovrel::SDKInitializer::Log("ready");
    int raised = 0;
    long raisedAt = 0;
    init->InitLaunchedEvent.Add([&] {
        ++raised;
        raisedAt = frame();
    });
    Step();
    EXPECT_EQ(raised, 0);
    Steps(5);
    EXPECT_EQ(raised, 1);
    // Start runs in frame 1 and the launch is raised in frame 2, which leaves other objects a
    // frame to subscribe. The further steps show that it does not repeat.
    EXPECT_EQ(raisedAt, 2);
    EXPECT_TRUE(init->gameObject()->persistent());
    EXPECT_EQ(log->Messages(engine::LogType::Log),
              (std::vector<std::string>{"(Analytics - Not Initialized) early", "(Analytics) ready"}));
}

TEST_F(Entry, LaunchLoadsTheFirstGameScene) {
    // The handler is created before the initializer, the reverse of the refresh-rate test, and the
    // launch must still reach it.
    AddScene(1, "Entry", [] {
        engine::GameObject::Create("Entry")->AddComponent<ovrel::EntrySceneHandler>();
        engine::GameObject::Create("SDKInitializer")->AddComponent<ovrel::SDKInitializer>();
    });
    AddScene(2, "Base", [] {});
    engine->LoadScene(1);
    // The first frame runs the starts only, so the entry scene must still be the active one.
    Step();
    EXPECT_EQ(engine->activeScene().buildIndex, 1);
    Step();  // the launch: no loader, so the scene changes at once
    EXPECT_EQ(engine->activeScene().buildIndex, 2);
    EXPECT_TRUE(ovrel::EntrySceneHandler::instance) << "kept across the load";
}

TEST_F(Level, TheLiveManagerIsTheKitsRoutineHostUntilItIsDestroyed) {
    EXPECT_EQ(ovrel::RoutineHost::Get(), manager);
    // Held by Ref because the duplicate is expected to be destroyed within the next frame, and a
    // plain pointer could not show that.
    const engine::Ref<GameManager> stray = engine::GameObject::Create("Stray")->AddComponent<GameManager>();
    EXPECT_EQ(ovrel::RoutineHost::Get(), manager) << "a duplicate hosts nothing";
    Step();
    EXPECT_FALSE(stray);
    // The duplicate's removal must not clear the host, since it never was the host. Only the end
    // of the live manager does that.
    EXPECT_EQ(ovrel::RoutineHost::Get(), manager);
    engine::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(ovrel::RoutineHost::Get(), nullptr);
}

}  // namespace

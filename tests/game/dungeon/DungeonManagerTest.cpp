// The dungeon run's record: time bought with tickets, the scene choice and
// loop increases, the return to the base over two loads, the countdown with
// its periodic save and time-out, death, completion, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/popups/ToastMessagePopup.h"
#include "game/dungeon/DungeonTimer.h"
#include "game/dungeon/EndingPopup.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "tests/game/dungeon/DungeonTestScene.h"

using namespace engine;
using game::DungeonManager;

namespace {

// Follows the dungeon manager through whole runs: tickets become seconds, a dungeon scene loads,
// the time counts down, and an exit, a death, a time-out or the ending leads back to the base.
// Scenes build their own manager on loading, so the saved record carries a run from one to the
// next. Whole-run tests register scenes with AddGameScenes, load scene 2 and step a frame before
// LoadDungeon; smaller ones make a lone manager and set its data directly. Saved reads that record
// and returns a default one when none exists, like that of a new player.
DungeonManager::Data Saved() {
    return ovrel::SaveUtility::LoadFromDisk<DungeonManager::Data>("DungeonData")
        .value_or(DungeonManager::Data{});
}

TEST(DungeonTickets, ARunHoldsTheCeilingOfItsTimeInTickets) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A started ticket counts as a whole one: 30 / 60 gives 1 and 120.5 / 60 gives 3, but exactly
    // 120 gives 2. Time slightly below zero, as left by the last frame of a countdown, gives 0. So
    // do a ticket length of 0, NaN and a quotient too large for an int, none of which may reach
    // the integer conversion.
    struct Case {
        float time, perTicket;
        int tickets;
    } cases[] = {{30, 60, 1}, {0, 60, 0}, {-0.016f, 60, 0}, {120, 60, 2},  {120.5f, 60, 3}, {150, 60, 3},
                 {30, 0, 0},  {0, 0, 0},  {nan, 60, 0},     {1e12f, 1, 0}, {-1e12f, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DungeonManager::TicketsFor(c.time, c.perTicket), c.tickets)
            << c.time << " / " << c.perTicket;
}

class DungeonManagerTest : public dungeon_test::DungeonTest {
  protected:
    // Scenes 2 (the base: counters, the player, the manager with its door
    // point) and 3 to 5 (dungeons: the player, the manager and, in 3, the
    // ending popup and a toast).
    void AddGameScenes(std::vector<int> list = {3, 4, 5}) {
        // The builders run again on every load, so a visit gets fresh objects. The list is
        // captured by value because they outlive this call.
        AddScene(2, "Base", [this, list] {
            // The counters are made with zeros when the base loads, so a ticket counted afterwards
            // can only be a refund.
            MakeCounters(0, 0, 0);
            BuildPlayerHere();
            auto* door = GameObject::Create("DungeonDoorPoint");
            // Away from the origin, so a player moved to the door can be told from one left at the
            // default position.
            door->transform().SetPosition({4, 0, -6});
            auto* m = GameObject::Create("DungeonManager")->AddComponent<DungeonManager>();
            Configure(*m, list);
            m->dungeonDoorPoint = &door->transform();
        });
        for (int index : {3, 4, 5})
            AddScene(index, "Dungeon" + std::to_string(index), [this, index, list] {
                BuildPlayerHere();
                Configure(*GameObject::Create("DungeonManager")->AddComponent<DungeonManager>(), list);
                // Only scene 3 has the ending popup and the toast, so tests of the ending and the
                // time-out must run in the first dungeon.
                if (index == 3) {
                    auto* ending = GameObject::Create("EndingPopup");
                    ending->AddComponent<CanvasGroup>();
                    ending->AddComponent<ovrel::CanvasVisibilityController>();
                    auto* popup = ending->AddComponent<game::EndingPopup>();
                    popup->logo = GameObject::Create("Logo", &ending->transform());
                    auto* button = GameObject::Create("Button", &ending->transform());
                    button->AddComponent<RectTransform>();
                    button->AddComponent<Image>();
                    popup->button = button->AddComponent<Button>();
                    auto* toast = GameObject::Create("Toast");
                    toast->AddComponent<CanvasGroup>();
                    toast->AddComponent<ovrel::CanvasVisibilityController>();
                    auto* label = GameObject::Create("Label", &toast->transform());
                    label->AddComponent<RectTransform>();
                    toast->AddComponent<ovrel::ToastMessagePopup>()->messageLabel =
                        label->AddComponent<Text>();
                }
            });
    }
    // The settings belong to the manager object and not to the record, so both the base and the
    // dungeons need the same values, or a run would change its rules between scenes.
    static void Configure(DungeonManager& m, const std::vector<int>& list) {
        m.dungeonSceneIndexes = list;
        m.timePerTicket = 60;
        m.healthIncreasePerLoop = 0.5f;
        m.speedIncreasePerLoop = 0.25f;
    }
    void BuildPlayerHere() {
        // The stats come before the player, so the maximum health of 100 is there when the unit
        // needs it.
        auto* stats = GameObject::Create("Stats")->AddComponent<game::PlayerStatManager>();
        stats->stats.push_back(std::make_shared<game::Stat>(100.0f, game::Stat::Type::MaxHealth));
        auto* g = GameObject::Create("Player");
        // There is no floor in these scenes. Without gravity the player stays where a test or the
        // manager puts it.
        g->AddComponent<Rigidbody>()->SetUseGravity(false);
        g->AddComponent<game::PlayerUnit>();
        g->AddComponent<game::PlayerMovementController>();
        g->AddComponent<game::PlayerAccessor>();
    }
    // Looked up anew on each call, because loading a scene replaces the manager. Do not keep the
    // returned reference across LoadDungeon, ExitDungeon or a step that may change the scene.
    DungeonManager& Manager() { return *DungeonManager::instance; }
    int Scene() const { return engine->activeScene().buildIndex; }
};

TEST_F(DungeonManagerTest, EnteringWithTicketsCreditsTheRemainderAndChargesEachMissingTicket) {
    // The stored time already stands for ceil(before / 60) tickets, and only the difference is
    // added or taken away. With 30 s and 3 tickets that is 30 + 60 * (3 - 1) = 150; with 150 s and
    // 1 ticket it is 150 + 60 * (1 - 3) = 30.
    struct Case {
        const char* what;
        float before;
        int tickets;
        float after;
    } cases[] = {
        {"the refund brought back", 30, 3, 150},
        {"a new player with 2", 0, 2, 120},
        {"the refund alone", 30, 1, 30},
        {"one ticket short of two", 90, 1, 30},
        {"none at all", 0, 0, 0},
        {"two short", 150, 1, 30},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh engine, so neither the scene nor the record of the row
        // before can affect it.
        Restart();
        AddGameScenes();
        DungeonManager::Data run;
        run.availableDungeonTime = c.before;
        WriteRun(run);
        ASSERT_TRUE(engine->LoadScene(2));
        Step();
        Manager().LoadDungeon(c.tickets);
        EXPECT_FLOAT_EQ(Saved().availableDungeonTime, c.after) << c.what;
        // The grant is stored a second time as the total, because the time spent is later worked
        // out as total minus what is left.
        EXPECT_FLOAT_EQ(Saved().lastTotalDungeonTime, c.after) << c.what;
        EXPECT_TRUE(Saved().inDungeon) << c.what;
        EXPECT_EQ(Scene(), 3) << c.what;
    }
}

TEST_F(DungeonManagerTest, TheSceneAndTheIncreasesFollowTheCompletedDungeons) {
    DungeonManager* m = MakeDungeonManager({3, 4, 5}, 60, 0.5f, 0.25f);
    // The scene is list[i % 3] and the loop number is i / 3, rounded down. Index 4 gives scene 4
    // in loop 1, with increases of 0.5 and 0.25; index 6 gives scene 3 in loop 2, with 1.0 and
    // 0.5.
    const int scenes[] = {3, 4, 5, 3, 4, 5, 3};
    for (int i = 0; i <= 6; ++i) {
        m->data.currentDungeonIndex = i;
        EXPECT_EQ(m->NextDungeonScene(), scenes[i]) << i;
        EXPECT_FLOAT_EQ(m->GetCurrentEnemyHealthIncrease(), 0.5f * static_cast<float>(i / 3)) << i;
        EXPECT_FLOAT_EQ(m->GetCurrentEnemySpeedIncrease(), 0.25f * static_cast<float>(i / 3)) << i;
    }
}

TEST_F(DungeonManagerTest, WithoutDungeonScenesTheIncreasesAreZeroAndNothingIsEntered) {
    DungeonManager* m = MakeDungeonManager({}, 60, 0.5f, 0.25f);
    // A nonzero index with an empty list: both the loop number and the scene choice would divide
    // by the list's length, so the empty case has to be caught first. -1 means that there is no
    // scene.
    m->data.currentDungeonIndex = 4;
    EXPECT_EQ(m->GetCurrentEnemyHealthIncrease(), 0);
    EXPECT_EQ(m->GetCurrentEnemySpeedIncrease(), 0);
    EXPECT_EQ(m->NextDungeonScene(), -1);
    m->LoadDungeon(2);
    EXPECT_TRUE(log->Contains("has no dungeon scenes"));
    // The refusal comes before the tickets are credited, so memory and disk stay as they were.
    EXPECT_FALSE(m->data.inDungeon);
    EXPECT_EQ(m->data.availableDungeonTime, 0);
    EXPECT_FALSE(HasSave("DungeonData"));
}

TEST_F(DungeonManagerTest, ANegativeDungeonIndexReadsAsZeroWithAnError) {
    DungeonManager::Data run;
    // In C++ -4 % 3 is -1, which would look in front of the list. Reading the index as 0 keeps the
    // scene choice in range.
    run.currentDungeonIndex = -4;
    WriteRun(run);
    DungeonManager* m = MakeDungeonManager();
    EXPECT_EQ(m->GetCurrentDungeonIndex(), 0);
    EXPECT_TRUE(log->Contains("DungeonData: currentDungeonIndex -4 is negative"));
    EXPECT_EQ(m->NextDungeonScene(), 3);
}

TEST_F(DungeonManagerTest,
       AReturnRefundsFlagsStampsAndPutsThePlayerAtTheDoorAndTheNextDungeonConsumesTheFlag) {
    AddGameScenes();
    ASSERT_TRUE(engine->LoadScene(2));
    Step();
    EXPECT_FALSE(Manager().HasPlayerEverEnteredDungeon());
    Manager().LoadDungeon(1);  // 60 s
    ASSERT_EQ(Scene(), 3);
    EXPECT_FALSE(Manager().PlayerExitedDungeonWithoutFinishing());
    Steps(30 * 60, 1.0 / 60);  // 30 s in the dungeon
    const float left = Manager().GetAvailableDungeonTime();
    EXPECT_NEAR(left, 30, 0.05f);
    Manager().ExitDungeon();
    ASSERT_EQ(Scene(), 2);
    // 60 s granted minus about 30 s left. The base's own manager answers here, so both figures
    // must have come across through the record.
    EXPECT_NEAR(Manager().GetLastTimeSpentInDungeon(), 60 - left, 1e-3f);
    // The refund is paid in the base one frame after loading. About 30 s left round up to one
    // ticket.
    Step();
    EXPECT_EQ(Count(game::ResourceType::DungeonTicket), 1);
    const DungeonManager::Data saved = Saved();
    EXPECT_FALSE(saved.inDungeon);
    EXPECT_TRUE(saved.exitedDungeonWithoutFinishing);
    EXPECT_NEAR(saved.lastDungeonExitTime, Time::realtimeSinceStartup(), 0.05);
    // The remainder stays in the record although a ticket was paid out for it. That is not counted
    // twice, since the next entry sets the stored time against the ticket brought back.
    EXPECT_FLOAT_EQ(saved.availableDungeonTime, left);
    EXPECT_FLOAT_EQ(saved.lastTotalDungeonTime, 60);
    EXPECT_TRUE(Manager().HasPlayerEverEnteredDungeon());
    Steps(10);
    const Vector3 at = game::PlayerAccessor::instance->movement->transform().position();
    EXPECT_NEAR(at.x, 4, 1e-3f);
    EXPECT_NEAR(at.z, -6, 1e-3f);

    Manager().LoadDungeon(1);  // with the refunded ticket: exactly the remainder
    ASSERT_EQ(Scene(), 3);
    EXPECT_FLOAT_EQ(Manager().GetAvailableDungeonTime(), left);
    // The dungeon's manager still answers true during this visit, while the saved flag is already
    // cleared. The flag thus applies to one dungeon only, even if the game is loaded again.
    EXPECT_TRUE(Manager().PlayerExitedDungeonWithoutFinishing());
    EXPECT_FALSE(Saved().exitedDungeonWithoutFinishing);
    EXPECT_GT(Manager().GetElapsedTimeSinceLastDungeon(), 0);
}

TEST_F(DungeonManagerTest, TheRunIsSavedEveryTwoSecondsOfGameTime) {
    AddGameScenes();
    ASSERT_TRUE(engine->LoadScene(2));
    Step();
    Manager().LoadDungeon(1);
    Step();
    const float first = Saved().availableDungeonTime;
    EXPECT_LT(first, 60);  // the first frame saves
    // 60 frames are 1 s, less than the interval, so the save must not change. The 61 frames after
    // that pass the 2 s mark, and the saved time drops by 2.
    Steps(60);
    EXPECT_FLOAT_EQ(Saved().availableDungeonTime, first);
    Steps(61);
    EXPECT_NEAR(Saved().availableDungeonTime, first - 2, 0.05f);
    // With the time scale at 0, five seconds of frames add no game time, so neither the countdown
    // nor the save moves on.
    Time::SetTimeScale(0);
    Steps(300);
    EXPECT_NEAR(Saved().availableDungeonTime, first - 2, 0.05f);
}

TEST_F(DungeonManagerTest, TimeRunningOutShowsTheToastAndLoadsTheBaseOnceASecondLaterWithoutRefund) {
    // The second round kills the player while the toast is showing, so two causes for a return to
    // the base overlap.
    for (bool dieMeanwhile : {false, true}) {
        Restart();
        AddGameScenes();
        int baseLoads = 0;
        engine->sceneLoaded().Add([&](engine::Scene s) { baseLoads += s.buildIndex == 2; });
        DungeonManager::Data run;
        run.availableDungeonTime = 0.5f;
        WriteRun(run);
        ASSERT_TRUE(engine->LoadScene(2));
        // Loading the base by hand above counted as one load. From here on only the manager's own
        // loads are counted.
        baseLoads = 0;
        Step();
        Manager().LoadDungeon(1);  // 0.5 s: the refunded ticket alone
        ASSERT_EQ(Scene(), 3);
        // 0.5 s is 30 frames, and one more makes sure that the time has reached zero.
        Steps(31);
        EXPECT_LE(Manager().GetAvailableDungeonTime(), 0) << dieMeanwhile;
        ovrel::ToastMessagePopup* toast = ovrel::ToastMessagePopup::instance.get();
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(toast->isShown) << dieMeanwhile;
        EXPECT_EQ(toast->messageLabel->text, "Time is up!");
        if (dieMeanwhile) game::PlayerAccessor::instance->unit->TakeDamage(1e6f);
        // 50 frames are about 0.83 s, still short of the delay, so without a death the dungeon is
        // still loaded. A death goes to the base without waiting. The 20 frames after that pass
        // the full second.
        Steps(50);
        EXPECT_EQ(Scene(), dieMeanwhile ? 2 : 3) << dieMeanwhile;
        Steps(20);
        EXPECT_EQ(Scene(), 2) << dieMeanwhile;
        // Two more seconds give a return that was still pending the chance to fire. If the death
        // had not cancelled it, the base would load twice.
        Steps(120);
        EXPECT_EQ(baseLoads, 1) << dieMeanwhile;
        EXPECT_EQ(Count(game::ResourceType::DungeonTicket), 0) << dieMeanwhile;
    }
}

TEST_F(DungeonManagerTest, DeathRefundsNothingAndCountsTheWholeGrantAsSpent) {
    AddGameScenes();
    ASSERT_TRUE(engine->LoadScene(2));
    Step();
    Manager().LoadDungeon(3);
    // One second is played, yet 180 s count as spent: death sets the remaining time to 0, and 180
    // - 0 = 180. With nothing left there is no ticket to refund.
    Steps(60);
    game::PlayerAccessor::instance->unit->TakeDamage(1e6f);
    ASSERT_EQ(Scene(), 2);
    EXPECT_FLOAT_EQ(Manager().GetLastTimeSpentInDungeon(), 180);
    Step();
    EXPECT_EQ(Count(game::ResourceType::DungeonTicket), 0);
    EXPECT_EQ(Saved().availableDungeonTime, 0);
}

TEST_F(DungeonManagerTest, ARunFromNoTimeHasNoCountdown) {
    AddGameScenes();
    ASSERT_TRUE(engine->LoadScene(2));
    Step();
    Manager().LoadDungeon(0);
    // Ten seconds with a time of 0. If zero were read as "time is up" at the start, the player
    // would have been sent back to the base by now.
    Steps(600);
    EXPECT_EQ(Scene(), 3);
    EXPECT_EQ(Manager().GetAvailableDungeonTime(), 0);
}

TEST_F(DungeonManagerTest, TheEndingCompletesTheDungeonAndItsButtonLeaves) {
    AddGameScenes();
    ASSERT_TRUE(engine->LoadScene(2));
    Step();
    Manager().LoadDungeon(2);
    Step();
    int finished = 0;
    // Added after the dungeon has loaded, because the event belongs to this scene's manager.
    Manager().DungeonFinishedEvent.Add([&] { ++finished; });
    game::EndingPopup* popup = game::EndingPopup::instance.get();
    EXPECT_FALSE(popup->logo->activeSelf());
    // Showing the popup is what completes the dungeon: the event is raised, the index goes from 0
    // to 1 and the record is saved before the button is pressed. Quitting at this screen therefore
    // does not lose the progress.
    popup->Show();
    EXPECT_TRUE(popup->logo->activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Manager().GetCurrentDungeonIndex(), 1);
    EXPECT_EQ(Saved().currentDungeonIndex, 1);
    popup->button->onClick.Raise();
    ASSERT_EQ(Scene(), 2);
    // Index 1 selects the second entry of {3, 4, 5}. The base's manager knows it from the record.
    EXPECT_EQ(Manager().NextDungeonScene(), 4);
    Manager().LoadDungeon(0);
    EXPECT_EQ(Scene(), 4);
}

TEST_F(DungeonManagerTest, TheCountdownTurnsRedAndPulsesFromItsFirstTen) {
    DungeonManager* m = MakeDungeonManager();
    game::DungeonTimer* timer = nullptr;
    Text* text = nullptr;
    engine->Build([&] {
        auto* g = GameObject::Create("Timer");
        g->AddComponent<RectTransform>();
        text = g->AddComponent<Text>();
        timer = g->AddComponent<game::DungeonTimer>();
        timer->timerText = text;
    });
    // Setting the data directly starts the countdown without loading a dungeon scene.
    m->data.inDungeon = true;
    m->data.availableDungeonTime = 11.5f;
    // One frame leaves about 11.48 s, shown as 11, so the fraction is cut off and not rounded up.
    Step();
    EXPECT_EQ(text->text, "11");
    EXPECT_FALSE(timer->isTweening);
    EXPECT_FALSE(tween::Tweens::IsTweening(&text->transform()));
    while (text->text != "10") {
        EXPECT_FALSE(timer->isTweening) << text->text;
        Step();
        // Reaching 10 takes about half a second. The limit makes a countdown that stands still
        // fail the test instead of looping for ever.
        ASSERT_LT(frame(), 200);
    }
    EXPECT_TRUE(timer->isTweening);
    EXPECT_EQ(text->color, (Color{1, 0, 0, 1}));
    // A pulse lasts 60 frames, from scale 1 up to 1.2 and back, so the checks fall on its peak and
    // its end.
    Steps(30);  // half a pulse: at 1.2
    EXPECT_NEAR(text->transform().localScale().x, 1.2f, 0.01f);
    Steps(30);
    EXPECT_NEAR(text->transform().localScale().x, 1.0f, 0.01f);
    // NaN has no whole-second value, so the text falls back to 0. Three frames with the same bad
    // value must give one warning, not three, and the pulse goes on.
    m->data.availableDungeonTime = std::numeric_limits<float>::quiet_NaN();
    Steps(3);
    EXPECT_EQ(text->text, "0");
    EXPECT_EQ(log->Count(LogType::Warning, "dungeon timer's seconds"), 1);
    EXPECT_TRUE(tween::Tweens::IsTweening(&text->transform()));
}

}  // namespace

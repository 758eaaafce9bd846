// Currency counters: counts, events, throttled saving, gain texts, spends,
// icon flights, and the manager's ordering of the rows.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/StatisticManager.h"
#include "platform/engine/input/Keyboard.h"
#include "platform/engine/io/Prefs.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::ResourceController;
using game::ResourceType;

engine::Text* AddText(const char* name, GameObject* parent) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    g->AddComponent<engine::RectTransform>();
    return g->AddComponent<engine::Text>();
}

// Holds one simulated HUD for each test. Build has to run first, since the pointers below are null
// until then. Steps advance the clock by a sixtieth of a second each, so the frame counts in the
// tests stand for times: 6 frames are 0.1 s, 30 are 0.5 s.
class ResourceTest : public testing_support::EngineTest {
  protected:
    // Statistics, a main camera, and a HUD list with a row per currency.
    void Build(int gems = 0, int ingots = 0, int tickets = 0) {
        // Row sets the type and the starting count after AddComponent, so a controller can only
        // read them later. The whole scene is therefore put together inside one Build call, with
        // every field wired before the first frame.
        engine->Build([&] {
            stats = GameObject::Create("Statistics")->AddComponent<game::StatisticManager>();
            GameObject* cam = GameObject::Create("MainCamera");
            cam->SetTag("MainCamera");
            cam->AddComponent<engine::Camera>();
            cam->transform().SetPosition({0, 0, -10});
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::RectTransform>()->Stretch();
            list = GameObject::Create("Resources", &canvas->transform());
            list->AddComponent<engine::RectTransform>();
            manager = list->AddComponent<game::ResourceManager>();
            // The index here is also the value of the currency: Gem is 0, Ingot 1, DungeonTicket
            // 2. Build(5, 2, 1) thus gives rows[1] two ingots.
            const int starts[3] = {gems, ingots, tickets};
            for (int i = 0; i < 3; ++i) rows[i] = Row(static_cast<ResourceType>(i), starts[i]);
        });
        Step();
    }
    // The order of children matters. Content is the row's child 0, and Icon, Count and Added are
    // children 0, 1 and 2 of Content. ContentShown, IconCopies and the tests that fetch a flying
    // copy with GetChild(3) all rely on this, so a further authored child would break them.
    ResourceController* Row(ResourceType type, int start) {
        GameObject* row = GameObject::Create(game::ToString(type), &list->transform());
        row->AddComponent<engine::RectTransform>();
        auto* c = row->AddComponent<ResourceController>();
        c->resourceType = type;
        c->startingCount = start;
        GameObject* content = GameObject::Create("Content", &row->transform());
        content->AddComponent<engine::RectTransform>();
        GameObject* icon = GameObject::Create("Icon", &content->transform());
        auto* rect = icon->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {-100, 0};
        icon->AddComponent<engine::Image>()->sprite = game::ToString(type) + "Icon";
        // This text sits inside the icon so that a copied icon carries its own label, which a
        // flight fills with "+3" or "-4".
        AddText("Amount", icon);
        c->resourceIcon = rect;
        c->resourceCountText = AddText("Count", content);
        c->addedResourceCountText = AddText("Added", content);
        return c;
    }
    ResourceController* gems() { return rows[0]; }
    // An empty row hides only its Content child. The row object stays in the list and keeps a
    // sibling index, so its position can still be checked.
    bool ContentShown(ResourceController* c) {
        return c->transform().GetChild(0)->gameObject()->activeSelf();
    }
    int Siblings(ResourceController* c) { return c->transform().GetSiblingIndex(); }
    int IconCopies(ResourceController* c) {
        return c->transform().GetChild(0)->childCount() - 3;  // icon, count and gain text are authored
    }

    // Set by Build and not owned here. After a Restart they refer to the previous engine's objects
    // until Build runs again.
    game::StatisticManager* stats = nullptr;
    GameObject* list = nullptr;
    game::ResourceManager* manager = nullptr;
    ResourceController* rows[3] = {};
};

TEST_F(ResourceTest, AFirstRunStartsAtTheStartingCountsAndStoresThemAtOnce) {
    Build(3, 0, 1);
    EXPECT_EQ(gems()->GetResource(), 3);
    EXPECT_EQ(gems()->saveName, "o_Gem_count");
    EXPECT_EQ(rows[2]->saveName, "o_DungeonTicket_count");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Gem_count", -1), 3);
    // The default of -1 tells a stored zero from a missing key, so this shows that an empty
    // currency is written on the first run too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Ingot_count", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("o_DungeonTicket_count", -1), 1);
    EXPECT_EQ(gems()->resourceCountText->text, "3");
    EXPECT_TRUE(ContentShown(gems()));
    EXPECT_FALSE(ContentShown(rows[1]));
    EXPECT_EQ(gems()->iconSprite, "GemIcon");
    EXPECT_EQ(manager->GetResourceSprite(ResourceType::Ingot), "IngotIcon");
}

TEST_F(ResourceTest, AStoredCountWinsOverTheStartingCount) {
    // Stored before Build because the row reads the key while it starts; the 3 passed below must
    // then be ignored.
    engine::PlayerPrefs::SetInt("o_Gem_count", 42);
    Build(3);
    EXPECT_EQ(gems()->GetResource(), 42);
}

TEST_F(ResourceTest, TenGainsInOneFrameGiveTenEventsOneWriteAndOneGainText) {
    Build();
    int changed = 0, delayed = 0;
    gems()->ResourceChangedEvent.Add([&](ResourceController&) { ++changed; });
    gems()->ResourceChangedDelayedEvent.Add([&](ResourceController&) { ++delayed; });
    for (int i = 0; i < 10; ++i) gems()->AddResource(1, true);
    EXPECT_EQ(changed, 10);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Gem_count"), 0);  // not written yet
    Step();
    // The first frame after the gains treats them as one batch: ten gains of 1 become one delayed
    // event, one stored 10 and one "+10".
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Gem_count"), 10);
    EXPECT_EQ(gems()->addedResourceCountText->text, "+10");
    EXPECT_FLOAT_EQ(gems()->addedResourceCountText->alpha(), 1);
    // The pending sum is cleared once shown, otherwise the next gain text would start from 10.
    EXPECT_EQ(gems()->addedResourceCount, 0);
    // Half a second without a change is longer than the quiet period, so a second delayed event
    // here would mean the save mark had outlived its write.
    Steps(30);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::Gem), 10);
}

TEST_F(ResourceTest, TheGainTextGrowsThenFadesOut) {
    Build();
    gems()->AddResource(4, false);
    Step();
    engine::Text* text = gems()->addedResourceCountText.get();
    // The growth starts from half size, which is what the first frame shows.
    EXPECT_NEAR(text->transform().localScale().x, 0.5f, 1e-6f);
    Steps(20);  // past 0.3 s: full size, fading
    EXPECT_NEAR(text->transform().localScale().x, 1, 1e-6f);
    Steps(130);
    EXPECT_NEAR(text->alpha(), 0, 1e-6f);
}

TEST_F(ResourceTest, ASecondChangeSoonAfterAWriteWaitsForTheQuietPeriod) {
    Build();
    int delayed = 0;
    gems()->ResourceChangedDelayedEvent.Add([&](ResourceController&) { ++delayed; });
    gems()->AddResource(1, false);
    Step();  // written
    ASSERT_EQ(delayed, 1);
    const double firstWrite = engine::Time::time();
    Steps(6);  // 0.1 s later
    gems()->AddResource(1, false);
    double secondWrite = 0;
    // The cap of 30 frames turns a write that never comes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 30 && delayed < 2; ++i) {
        Step();
        if (delayed == 2) secondWrite = engine::Time::time();
    }
    ASSERT_EQ(delayed, 2);
    // The tiny tolerance absorbs rounding in the summed frame times. The upper bound leaves room
    // for one late frame: 0.2 s is 12 frames, a write on frame 13 comes at 0.217 s and passes, and
    // one on frame 14 at 0.233 s exceeds the limit of 0.225 s.
    EXPECT_GE(secondWrite - firstWrite, 0.2 - 1e-9);
    EXPECT_LT(secondWrite - firstWrite, 0.2 + 1.5 / 60.0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Gem_count"), 2);
}

TEST_F(ResourceTest, ASpendBeyondTheBalanceChangesNothing) {
    Build(4);
    int changed = 0;
    gems()->ResourceChangedEvent.Add([&](ResourceController&) { ++changed; });
    EXPECT_FALSE(gems()->TrySpendResource(5));
    EXPECT_EQ(gems()->GetResource(), 4);
    EXPECT_EQ(changed, 0);
    // A refused spend must not leave a save mark behind, or an unchanged count would be due for
    // writing.
    EXPECT_FALSE(gems()->needsSave);
    EXPECT_EQ(gems()->resourceCountText->text, "4");
}

TEST_F(ResourceTest, SpendingEverythingHidesTheRowAndMovesItToTheEnd) {
    Build(5, 2, 1);
    ASSERT_EQ(Siblings(gems()), 0);
    EXPECT_TRUE(gems()->TrySpendResource(5));
    EXPECT_EQ(gems()->GetResource(), 0);
    EXPECT_FALSE(ContentShown(gems()));
    // With three rows the last index is 2, and the ingot row moves up to 0.
    EXPECT_EQ(Siblings(gems()), 2);
    EXPECT_EQ(Siblings(rows[1]), 0);
    // A gain brings it back to its authored place.
    gems()->AddResource(1, false);
    EXPECT_EQ(Siblings(gems()), 0);
    EXPECT_TRUE(ContentShown(gems()));
    // Spends never lower the statistics, and feed no gain text.
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::Gem), 1);
}

TEST_F(ResourceTest, EmptyRowsGatherAtTheEndAtStart) {
    Build(0, 3, 0);
    EXPECT_EQ(Siblings(rows[1]), 0);
    // Both empty rows must follow the ingot row, but their order between themselves is left open.
    EXPECT_GT(Siblings(gems()), 0);
    EXPECT_GT(Siblings(rows[2]), 0);
}

TEST_F(ResourceTest, SpendsShowNoGainText) {
    Build(9);
    gems()->TrySpendResource(4);
    // The tint is set inside the spend itself, before any frame runs, and has faded back to white
    // after the 41 frames below.
    EXPECT_EQ(gems()->resourceCountText->color, engine::Color::red());
    Step();
    EXPECT_EQ(gems()->addedResourceCountText->text, "");
    Steps(40);
    EXPECT_EQ(gems()->resourceCountText->color, engine::Color::white());
}

TEST_F(ResourceTest, AChangeOfZeroRaisesAndWritesNothing) {
    Build(3);
    int changed = 0;
    gems()->ResourceChangedEvent.Add([&](ResourceController&) { ++changed; });
    gems()->ModifyResource(0);
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(gems()->needsSave);
}

TEST_F(ResourceTest, AHeldSpaceKeyMakesSpendsFreeInADevelopmentBuildOnly) {
    Build(1);
    engine::Keyboard::current().SetHeld(engine::KeyCode::Space, true);
    // The held key skips both the balance check and the deduction: 50 is granted against 1, and
    // the 1 remains.
    EXPECT_TRUE(gems()->TrySpendResource(50));
    EXPECT_EQ(gems()->GetResource(), 1);
    // Changed before Restart so that the next engine starts with it. Build then makes a new row,
    // as the old one belonged to the previous engine.
    settings.developmentBuild = false;
    Restart();
    Build(1);
    engine::Keyboard::current().SetHeld(engine::KeyCode::Space, true);
    EXPECT_FALSE(gems()->TrySpendResource(50));
}

TEST_F(ResourceTest, AMarkedCountIsWrittenWhenTheAppPausesQuitsOrTheRowGoes) {
    for (int exit = 0; exit < 3; ++exit) {
        // A stored count wins over the starting count, so a leftover 7 from the previous round
        // would make this one end at 14.
        std::filesystem::remove(data.path() / "prefs.json");
        Restart();
        Build();
        Step();
        gems()->AddResource(6, false);  // marked, inside the first quiet period
        Step();                         // written at once: nothing left marked
        gems()->AddResource(1, false);  // marked, waits for the quiet period
        ASSERT_TRUE(gems()->needsSave);
        // No frame follows the pause or the quit, so the write has to happen within the call. A
        // destroyed row gets one frame to go.
        if (exit == 0) engine->SetPaused(true);
        if (exit == 1) engine->Quit();
        if (exit == 2) {
            engine::Destroy(gems()->gameObject());
            Step();
        }
        EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Gem_count"), 7) << "exit " << exit;
        if (exit != 2) {  // pausing and quitting also put the store on disk
            // A second store reads the file itself, so a value held only in memory cannot satisfy
            // the check.
            engine::Prefs reread(data.path());
            EXPECT_EQ(reread.GetInt("o_Gem_count"), 7) << "exit " << exit;
        }
    }
}

TEST_F(ResourceTest, AnUnknownTypeHasNoRowAndSaysSo) {
    Build();
    EXPECT_EQ(manager->GetResource(static_cast<ResourceType>(7)), nullptr);
    EXPECT_EQ(log->Count(engine::LogType::Error, "no resource row of type 7"), 1);
    EXPECT_EQ(manager->GetResource(ResourceType::Ingot), rows[1]);
}

TEST_F(ResourceTest, ScatteredIconsAddTheWholeAmountWhenTheLastLands) {
    Build();
    int calls = 0, changes = 0;
    gems()->ResourceChangedEvent.Add([&](ResourceController&) { ++changes; });
    gems()->AddScatteredResource(7, {0, 0, 0}, 7, 1, [&] { ++calls; });
    // The copies exist as soon as the call returns, while the count waits for the landing.
    EXPECT_EQ(IconCopies(gems()), 7);
    Steps(30);  // 0.5 s: still bursting out
    EXPECT_EQ(gems()->GetResource(), 0);
    // Together with the 30 frames above this makes 1.5 s, more than the longest path of 0.6 + 0.25
    // + 0.5 = 1.35 s.
    Steps(60);  // burst (up to 0.6 s), delay 0.25 s, flight 0.5 s
    EXPECT_EQ(gems()->GetResource(), 7);
    // Seven icons raise one event, because the amount is added whole and not in a share per icon.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(calls, 1);
    Steps(180);  // every copy is gone two seconds after its flight began
    EXPECT_EQ(IconCopies(gems()), 0);
    EXPECT_EQ(gems()->addedResourceCountText->text, "");  // flights feed no gain text
}

// A reward still flying (its claim already saved) must not be lost when the
// app pauses, quits or the row goes; the later landing adds nothing more.
TEST_F(ResourceTest, AnAmountInFlightIsCreditedAtOnceWhenTheAppPausesQuitsOrTheRowGoes) {
    for (int exit = 0; exit < 3; ++exit) {
        std::filesystem::remove(data.path() / "prefs.json");
        Restart();
        std::filesystem::remove(data.path() / "statistics.ovrel");  // written as the last engine went
        Build();
        int calls = 0;
        // Two separate flights are pending, 20 spread over five icons and 3 on a single one.
        // Neither has landed after 10 frames, so the 23 expected below can only come from the exit
        // crediting both.
        gems()->AddScatteredResource(20, {0, 0, 0}, 5, 1, [&] { ++calls; });
        gems()->AddResource(3, {0, 0, 0}, true, {});
        Steps(10);
        ASSERT_EQ(gems()->GetResource(), 0) << "exit " << exit;
        if (exit == 0) engine->SetPaused(true);
        if (exit == 1) engine->Quit();
        if (exit == 2) {
            engine::Destroy(gems()->gameObject());
            Step();
        }
        EXPECT_EQ(engine::PlayerPrefs::GetInt("o_Gem_count"), 23) << "exit " << exit;
        // The remaining checks read through the gem row, which no longer exists after this exit.
        if (exit == 2) continue;
        EXPECT_EQ(stats->data.totalGems, 23) << "exit " << exit;
        if (exit == 0) engine->SetPaused(false);
        // Two seconds outlast the 1.35 s a scattered icon may need. An amount credited at the exit
        // and again on landing would show as more than 23.
        Steps(120);
        EXPECT_EQ(gems()->GetResource(), 23) << "the landing adds nothing, exit " << exit;
        if (exit == 0) {
            EXPECT_EQ(calls, 1) << "the landing still calls back";
        }
    }
}

TEST_F(ResourceTest, NoIconsAddNothing) {
    Build();
    int calls = 0;
    // The amount is credited by the last icon to land. With zero icons nothing lands, so the 7 is
    // dropped and the callback stays silent; a caller needs at least one icon.
    gems()->AddScatteredResource(7, {0, 0, 0}, 0, 1, [&] { ++calls; });
    Steps(120);
    EXPECT_EQ(gems()->GetResource(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(ResourceTest, AFlyingGainShowsItsAmountOnTheCopy) {
    Build();
    int calls = 0;
    gems()->AddResource(3, {1, 1, 0}, true, [&] { ++calls; });
    ASSERT_EQ(IconCopies(gems()), 1);
    // Copies are appended to Content behind its three authored children, so the first one has
    // index 3.
    engine::Transform* copy = gems()->transform().GetChild(0)->GetChild(3);
    const auto* text = copy->gameObject()->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(text->text, "+3");
    EXPECT_EQ(text->color, engine::Color::green());
    Steps(50);
    EXPECT_EQ(gems()->GetResource(), 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourceTest, ASpendFliesACopyToTheTargetAndCallsBack) {
    Build(10);
    GameObject* target = GameObject::Create("Shop");
    target->transform().SetPosition({2, 1, 0});
    engine::Transform* reached = nullptr;
    EXPECT_TRUE(gems()->TrySpendResource(
        4, &target->transform(), [&](engine::Transform* t) { reached = t; }, true));
    // The price is taken at once, 10 - 4 = 6, without waiting for the copy to arrive.
    EXPECT_EQ(gems()->GetResource(), 6);
    engine::Transform* copy = gems()->transform().GetChild(0)->GetChild(3);
    EXPECT_EQ(copy->gameObject()->GetComponentInChildren<engine::Text>(true)->text, "-4");
    Steps(60);
    // The callback receives the target's transform, not that of the flying copy.
    EXPECT_EQ(reached, &target->transform());
    // The overload with a target keeps the same balance rule: 40 against the remaining 6 is
    // refused.
    EXPECT_FALSE(gems()->TrySpendResource(40, &target->transform(), {}, false));
}

TEST_F(ResourceTest, ACounterFlashBouncesTheIcon) {
    Build();
    gems()->AddResource(2, true);
    EXPECT_EQ(gems()->resourceCountText->color, engine::Color::green());
    engine::Transform& icon = gems()->resourceIcon->transform();
    Steps(3);  // 0.05 s: shrunk
    EXPECT_NEAR(icon.localScale().x, 0.55f, 0.02f);
    // The peak is tracked frame by frame because the overshoot is brief. By the last of these
    // frames, 0.3 s after the gain, the scale is back at 1 and would not reveal it.
    float most = 0;
    for (int i = 0; i < 15; ++i) {
        Step();
        most = std::max(most, icon.localScale().x);
    }
    EXPECT_GT(most, 1.0f);  // the out-back overshoots
    EXPECT_NEAR(icon.localScale().x, 1, 1e-5f);
}

}  // namespace

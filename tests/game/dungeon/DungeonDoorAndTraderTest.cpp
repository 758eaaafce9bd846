// The door, the exit and the ticket trader with their popups: texts per
// currency, entering with every ticket held, ticket prices, and the
// analytics of a run with the dungeon number.
#include <gtest/gtest.h>

#include "app/analytics/GameEvents.h"
#include "game/dungeon/DungeonDoor.h"
#include "game/dungeon/DungeonExit.h"
#include "game/dungeon/DungeonTicketPopup.h"
#include "game/dungeon/DungeonTicketTrader.h"
#include "game/dungeon/EnterDungeonPopup.h"
#include "game/dungeon/ExitDungeonPopup.h"
#include "game/economy/StatisticManager.h"
#include "sdk/Trevic.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/game/dungeon/DungeonTestScene.h"

using namespace engine;
using game::ResourceType;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicParameters;

namespace {

// Works the dungeon's door, ticket trader and exit through their popups, and checks what the
// player sees, spends and saves. Base builds the counters and the dungeon manager first, then the
// door and the trader, then two popups on one canvas, and steps a frame so that they start. A test
// calls Interact, which opens and fills the popup, and then raises a button's click event in place
// of a real press. The exit and analytics tests skip Base and make only the parts they need.
class DungeonDoorAndTraderTest : public dungeon_test::DungeonTest {
  protected:
    void Base(int gems, int ticketCount, std::vector<int> scenes = {3, 4, 5}) {
        // Only scene 3 is registered although the list names three, so tests built on Base can
        // enter the first dungeon and no other.
        AddScene(3, "Dungeon", [] {});
        engine->Build([] { GameObject::Create("Stats")->AddComponent<game::StatisticManager>(); });
        MakeCounters(gems, 0, ticketCount);
        dungeon = MakeDungeonManager(scenes);
        engine->Build([&] {
            door = GameObject::Create("DungeonDoor")->AddComponent<game::DungeonDoor>();
            trader = GameObject::Create("DungeonTicketTrader")->AddComponent<game::DungeonTicketTrader>();
            // Different prices for the first and the later tickets, so the text and the gems spent
            // show which of the two was used.
            trader->firstTicketCost = {ResourceType::Gem, 10};
            trader->ticketCost = {ResourceType::Gem, 50};
            trader->ticketReward = {ResourceType::DungeonTicket, 1};
        });
        GameObject* canvas = popup_rig::PopupCanvas();
        // The callback creates the widgets and assigns them to the popup's fields, which is how
        // the tests reach its texts and buttons.
        enter = popup_rig::BuildPopup<game::EnterDungeonPopup>(
            "EnterDungeonPopup", canvas, true, [](game::EnterDungeonPopup& p, GameObject& panel) {
                p.buyButton = popup_rig::AddButton("Buy", &panel, {0, 0});
                p.infoText = TextIn(panel, "Info");
                p.notEnoughText = TextIn(panel, "NotEnough");
            });
        tickets = popup_rig::BuildPopup<game::DungeonTicketPopup>(
            "DungeonTicketPopup", canvas, true, [](game::DungeonTicketPopup& p, GameObject& panel) {
                p.buyButton = popup_rig::AddButton("Buy", &panel, {0, 0});
                p.notEnoughText = TextIn(panel, "NotEnough");
                p.gemCostText = TextIn(panel, "Cost");
            });
        Step();
    }
    static Text* TextIn(GameObject& panel, const char* name) {
        auto* g = GameObject::Create(name, &panel.transform());
        g->AddComponent<RectTransform>();
        return g->AddComponent<Text>();
    }
    // Reads the object's own switch, so the answer is about this widget even when the popup above
    // it is hidden.
    static bool Shown(const Component* c) { return c->gameObject()->activeSelf(); }

    game::DungeonManager* dungeon = nullptr;
    game::DungeonDoor* door = nullptr;
    game::DungeonTicketTrader* trader = nullptr;
    game::EnterDungeonPopup* enter = nullptr;
    game::DungeonTicketPopup* tickets = nullptr;
};

TEST_F(DungeonDoorAndTraderTest, TheEnterPopupNamesThePriceInItsCurrency) {
    Base(5, 0);
    // The player holds 5 gems and nothing else. A price of 5 gems is therefore just enough, which
    // fixes the comparison as "at least". The last row uses a currency value that has no name:
    // icon and name stay empty, but the amount is still shown.
    struct Case {
        ResourceType type;
        int amount;
        const char* info;
        const char* notEnough;
        bool enough;
    } cases[] = {
        {ResourceType::DungeonTicket, 1, "NEED 1 <sprite name=\"Ticket\">", "NOT ENOUGH TICKET", false},
        {ResourceType::Gem, 5, "NEED 5 <sprite name=\"Gem\">", "NOT ENOUGH GEM", true},
        {ResourceType::Ingot, 2, "NEED 2 <sprite name=\"Ingot\">", "NOT ENOUGH INGOT", false},
        {static_cast<ResourceType>(7), 3, "NEED 3 ", "NOT ENOUGH ", false},
    };
    for (const Case& c : cases) {
        door->minEnteranceCost = {c.type, c.amount};
        // The popup is not closed between cases, so Interact has to rewrite both texts and switch
        // both widgets over on a popup that is already open.
        door->Interact();
        EXPECT_TRUE(enter->isShown);
        EXPECT_EQ(enter->infoText->text, c.info);
        EXPECT_EQ(enter->notEnoughText->text, c.notEnough);
        EXPECT_EQ(Shown(enter->buyButton.get()), c.enough) << c.info;
        EXPECT_EQ(Shown(enter->notEnoughText.get()), !c.enough) << c.info;
        // The popup remembers the door that opened it, since its Buy button has to act on that
        // door.
        EXPECT_EQ(enter->dungeon.get(), door);
    }
}

TEST_F(DungeonDoorAndTraderTest, BuyingEntersWithEveryTicketHeld) {
    Base(0, 3);
    door->Interact();
    ASSERT_TRUE(Shown(enter->buyButton.get()));
    enter->buyButton->onClick.Raise();
    // The scene changes within the click itself, with no frame stepped in between.
    EXPECT_EQ(engine->activeScene().buildIndex, 3);
    // Read from disk because `dungeon` belongs to the scene just left. Three tickets at 60 s each
    // make the 180 s.
    const auto run = ovrel::SaveUtility::LoadFromDisk<game::DungeonManager::Data>("DungeonData");
    ASSERT_TRUE(run);
    EXPECT_FLOAT_EQ(run->availableDungeonTime, 180);
    EXPECT_TRUE(run->inDungeon);
}

TEST_F(DungeonDoorAndTraderTest, WithoutDungeonScenesTheDoorRefusesBeforeSpendingOrSaving) {
    Base(0, 2, {});
    // Called directly, past the popup, so the door's own check is tested. It has to come before
    // the spending: both tickets remain, no record is written and no run is marked as begun.
    door->EnterDungeon();
    EXPECT_TRUE(log->Contains("DungeonDoor: no dungeon manager with dungeon scenes"));
    EXPECT_EQ(Count(ResourceType::DungeonTicket), 2);
    EXPECT_FALSE(HasSave("DungeonData"));
    EXPECT_FALSE(dungeon->IsPlayerInDungeon());
}

TEST_F(DungeonDoorAndTraderTest, TheFirstTicketCostsTheFirstPriceAndEveryLaterOneTheRegularPrice) {
    // The gems go 65 - 10 = 55, then 55 - 50 = 5, which no longer pays for another ticket.
    Base(65, 0);
    trader->Interact();
    ASSERT_TRUE(tickets->isShown);
    EXPECT_EQ(tickets->gemCostText->text, "10");
    ASSERT_TRUE(Shown(tickets->buyButton.get()));
    tickets->buyButton->onClick.Raise();
    EXPECT_EQ(Count(ResourceType::Gem), 55);
    EXPECT_EQ(Count(ResourceType::DungeonTicket), 1);
    // The popup stays open after a purchase and shows the new price at once, without another
    // Interact.
    EXPECT_EQ(tickets->gemCostText->text, "50");
    tickets->buyButton->onClick.Raise();
    EXPECT_EQ(Count(ResourceType::Gem), 5);
    EXPECT_EQ(Count(ResourceType::DungeonTicket), 2);
    EXPECT_FALSE(Shown(tickets->buyButton.get()));
    EXPECT_TRUE(Shown(tickets->notEnoughText.get()));
    EXPECT_EQ(tickets->notEnoughText->text, "NOT ENOUGH GEM");
    // Hiding the button does not stop its event from being raised, so the purchase has to check
    // the gems itself.
    tickets->buyButton->onClick.Raise();  // nothing in hand: nothing bought
    EXPECT_EQ(Count(ResourceType::Gem), 5);
    EXPECT_EQ(Count(ResourceType::DungeonTicket), 2);
}

TEST_F(DungeonDoorAndTraderTest, TheExitPopupLeavesOnYesAndOnlyHidesOnNo) {
    // The exit leads to this scene. The test starts outside it, so its index shows whether the
    // player has left.
    AddScene(2, "Base", [] {});
    MakeDungeonManager();
    GameObject* canvas = popup_rig::PopupCanvas();
    auto* exitPopup = popup_rig::BuildPopup<game::ExitDungeonPopup>(
        "ExitDungeonPopup", canvas, true, [](game::ExitDungeonPopup& p, GameObject& panel) {
            p.yesButton = popup_rig::AddButton("Yes", &panel, {0, 0});
            p.noButton = popup_rig::AddButton("No", &panel, {200, 0});
        });
    game::DungeonExit* exit = nullptr;
    engine->Build([&] { exit = GameObject::Create("DungeonExit")->AddComponent<game::DungeonExit>(); });
    Step();
    exit->Interact();
    EXPECT_TRUE(exitPopup->isShown);
    exitPopup->noButton->onClick.Raise();
    EXPECT_FALSE(exitPopup->isShown);
    EXPECT_NE(engine->activeScene().buildIndex, 2);
    // Saying no only hid the popup, so the same exit must be able to open it again.
    exit->Interact();
    exitPopup->yesButton->onClick.Raise();
    EXPECT_EQ(engine->activeScene().buildIndex, 2);
}

TEST_F(DungeonDoorAndTraderTest, TheRunsAnalyticsCarryTheDungeonNumber) {
    std::vector<std::string> events;
    Trevic::ActionsAnalyticsCustomEventDictionary.Add(
        [&](const std::string& key, const TrevicParameters& p) { events.push_back(key + " " + p.dump()); });
    engine->Build([] { GameObject::Create("GameEvents")->AddComponent<ovrel::GameEvents>(); });
    game::DungeonManager::Data run;
    // The index counts from 0 and the event from 1, so 4 is reported as 5. Over three dungeon
    // scenes 4 % 3 = 1 picks the second, hence scene 4 below.
    run.currentDungeonIndex = 4;
    // Written before the manager is made, because the manager takes its data from the save when it
    // starts.
    WriteRun(run);
    AddScene(4, "Dungeon4", [] {});
    auto* m = MakeDungeonManager();
    Step();
    // Drops whatever was sent during start-up, so the last entry can only come from LoadDungeon.
    events.clear();
    m->LoadDungeon(1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), R"(Trevic_Custom:DungeonEntered {"DungenIndex":"5"})");
}

}  // namespace

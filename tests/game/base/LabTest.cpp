// The lab: its record, the door, the crash landing, the smoke, boarding and
// the take-off, the repair station and the workbench.
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/core/Trace.h"
#include "tests/game/base/LabTestScene.h"

namespace lab_test {
namespace {

// A game whose crash landing has played: the smoke plays from the start.
constexpr const char* kCrashed = R"({"spaceshipCrashed":true})";
constexpr const char* kFirstRecord =
    R"({"spaceshipCrashed":true,"labDoorUnlocked":false,"repairedSpaceshipPartIndexes":[]})";

engine::Animator* ShipAnimator(const game::Spaceship& ship) {
    return ship.fixedSpaceship->GetComponent<engine::Animator>();
}

// The first entry plays the crash landing once and writes the record; at the
// impact the broken ship replaces the intact one and the doll jumps to the
// player, who is back when it lands. A later load plays nothing.
TEST_F(LabTest, TheFirstEntryCrashesOnceAndAReloadDoesNot) {
    Build();
    EXPECT_EQ(Raw("LabData"), kFirstRecord);
    EXPECT_TRUE(Shown(ship->fixedSpaceship.get()));
    EXPECT_FALSE(Shown(ship->brokenSpaceship.get()));
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(ShipAnimator(*ship)->GetCurrentStateName(0), "Crash");
    Seconds(kImpact + 0.05f);
    EXPECT_TRUE(Shown(ship->brokenSpaceship.get()));
    EXPECT_FALSE(Shown(ship->fixedSpaceship.get()));
    EXPECT_TRUE(ship->explosionFX->isPlaying());
    EXPECT_EQ(ship->playerDoll->parent(), &ship->transform());
    EXPECT_TRUE(Shown(ship->playerDoll.get()));
    EXPECT_FALSE(player->activeSelf());
    Seconds(1.05f);
    EXPECT_FALSE(ship->playerDoll->gameObject()->activeSelf());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_NEAR(engine::Vector3::Distance(ship->playerDoll->position(), player->transform().position()), 0,
                1e-4f);

    Reload();
    EXPECT_FALSE(Shown(ship->fixedSpaceship.get()));
    EXPECT_TRUE(Shown(ship->brokenSpaceship.get()));
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(Raw("LabData"), kFirstRecord);
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0);
}

// A bought door is recorded once; at each later load it opens again (its
// leaf slides 2 along local -x over 1 s, then goes off) without a write.
TEST_F(LabTest, ABoughtDoorReopensAtLoadWithoutWriting) {
    Build();
    unlockPopup->SetInfo(*door);
    unlockPopup->BuyButtonOnTap();
    EXPECT_TRUE(door->IsUnlocked());
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 50);
    EXPECT_EQ(Raw("LabData"),
              R"({"spaceshipCrashed":true,"labDoorUnlocked":true,"repairedSpaceshipPartIndexes":[]})");
    // The same record, spaced as the game never writes it: a write would show.
    const std::string spaced =
        R"({ "spaceshipCrashed": true, "labDoorUnlocked": true, "repairedSpaceshipPartIndexes": [] })";
    Seed("LabData", spaced);
    Reload();
    EXPECT_TRUE(door->IsUnlocked());
    EXPECT_FALSE(door->interactionArea->gameObject()->activeSelf());
    Seconds(0.5f);
    EXPECT_LT(leaf->localPosition().x, 1);
    EXPECT_GT(leaf->localPosition().x, -1);
    EXPECT_TRUE(leaf->gameObject()->activeSelf());
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(leaf->localPosition().x, -1);
    EXPECT_FALSE(leaf->gameObject()->activeSelf());
    EXPECT_EQ(Raw("LabData"), spaced);
}

// (smoke effects, parts, repaired) -> effects stopped, by repairs made now and
// by a restored record alike; the ship reads repaired as soon as no smoke plays.
TEST_F(LabTest, RepairsStopTheNearestWholeShareOfTheSmoke) {
    struct Case {
        int effects, parts, repaired, stopped;
    } cases[] = {{3, 2, 1, 2}, {5, 4, 1, 1}, {5, 4, 2, 2}, {3, 2, 2, 3}, {2, 4, 3, 2}};
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.effects) + "," + std::to_string(c.parts) + "," + std::to_string(c.repaired);
        Fresh();
        smokeCount = c.effects;
        repairCosts.assign(static_cast<std::size_t>(c.parts), Gems(1));
        Seed("LabData", kCrashed);
        Build();
        for (int i = 0; i < c.repaired; ++i) workshop->RepairSpaceshipPart(i);
        EXPECT_EQ(Stopped(), c.stopped) << what;
        EXPECT_EQ(ship->IsSpaceshipFullyRepaired(), c.stopped == c.effects) << what;
        Reload();
        EXPECT_EQ(Stopped(), c.stopped) << what << " restored";
        EXPECT_EQ(lab->RepairedPartCount(), c.repaired) << what;
    }
}

// A restored record with more parts than the list (3 of 2) reads as all of them.
TEST_F(LabTest, ARecordOfMoreRepairsThanPartsKeepsTheListsOwnAndStopsAllSmoke) {
    Seed("LabData", R"({"spaceshipCrashed":true,"repairedSpaceshipPartIndexes":[0,1,1,7]})");
    Build();
    EXPECT_EQ(Stopped(), 3);
    EXPECT_EQ(lab->data.repairedSpaceshipPartIndexes, (std::vector<int>{0, 1}));
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 2);
}

// Fractions outside 0..1, NaN and an empty list's 0 / 0 are taken into 0..1.
TEST_F(LabTest, TheRepairRateIsTakenIntoZeroToOne) {
    struct Case {
        float fraction;
        int stopped;
    } cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0}, {-2, 0}, {0.5f, 2}, {0.25f, 1}, {7, 3}};
    for (const Case& c : cases) {
        Fresh();
        Seed("LabData", kCrashed);
        Build();
        ship->SetRepairRate(c.fraction);
        EXPECT_EQ(Stopped(), c.stopped) << c.fraction;
    }
    Fresh();
    repairCosts.clear();
    Seed("LabData", kCrashed);
    Build();
    lab->UpdateSpaceshipRepairRate();
    EXPECT_EQ(Stopped(), 0);
}

// A repair of an index already recorded or outside the list is not recorded.
TEST_F(LabTest, ARepeatedOrUnknownPartIsNotRecorded) {
    Build();
    workshop->RepairSpaceshipPart(1);
    for (const int index : {1, 2, -1}) workshop->RepairSpaceshipPart(index);
    EXPECT_EQ(lab->data.repairedSpaceshipPartIndexes, (std::vector<int>{1}));
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 3);
    EXPECT_TRUE(workshop->IsSpaceshipPartRepaired(1));
    EXPECT_FALSE(workshop->IsSpaceshipPartRepaired(0));
}

// A broken ship only toasts; a collider without the player's body does nothing.
TEST_F(LabTest, BoardingABrokenShipOnlyToasts) {
    Seed("LabData", kCrashed);
    Build();
    GameObject* stone = GameObject::Create("Stone");
    ship->OnTriggerEnter(*stone->AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(toast->isShown);
    workshop->RepairSpaceshipPart(0);  // 2 of 3 smoke stopped
    ship->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    EXPECT_TRUE(toast->isShown);
    EXPECT_EQ(toast->messageLabel->text, "Spaceship is currently broken");
    EXPECT_FALSE(ship->IsTakingOff());
    EXPECT_FALSE(ship->repairFX->isPlaying());
    Seconds(1.9f);
    EXPECT_TRUE(toast->isShown);
    Seconds(0.2f);
    EXPECT_FALSE(toast->isShown);
}

// The take-off step by step in game time (d = the sparks' duration): sparks
// at once; at 0.5 d the intact ship, the player off, the camera left where it
// is and a scale punch that ends at the start scale; at 1.5 d "Fly"; at 2.5 d
// every save is erased and the base loads again with the crash landing.
TEST_F(LabTest, TheTakeOffRunsItsStepsAndStartsANewGame) {
    Seed("LabData",
         R"({"spaceshipCrashed":true,"labDoorUnlocked":true,"repairedSpaceshipPartIndexes":[0,1]})");
    Seed("WorkbenchState", R"({"isUnlocked":true})");
    Build();
    ASSERT_TRUE(ship->IsSpaceshipFullyRepaired());
    game::ResourceManager::instance->GetResource(ResourceType::Gem)->AddResource(-30, false);
    const float d = sparks;
    engine::GameObject* fixed = ship->fixedSpaceship.get();
    auto* camera = fixed->GetComponentInChildren<engine::VirtualCamera>(true);
    const engine::Vector3 scale = fixed->transform().localScale();
    ship->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    EXPECT_TRUE(ship->repairFX->isPlaying());
    EXPECT_FALSE(Shown(fixed));
    ship->ActivateSpaceship();  // a second start while one runs does nothing
    Seconds(0.5f * d - 0.02f);
    EXPECT_FALSE(Shown(fixed));
    Seconds(0.04f);
    EXPECT_TRUE(Shown(fixed));
    EXPECT_FALSE(Shown(ship->brokenSpaceship.get()));
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(camera->follow.get(), nullptr);
    Seconds(0.25f);  // within the punch's one swing
    EXPECT_GT(fixed->transform().localScale().x, scale.x + 0.05f);
    Seconds(d - 0.29f);
    EXPECT_NE(ShipAnimator(*ship)->GetCurrentStateName(0), "Fly");
    Seconds(0.04f);
    EXPECT_EQ(ShipAnimator(*ship)->GetCurrentStateName(0), "Fly");
    EXPECT_EQ(fixed->transform().localScale(), scale);
    // What the folder holds when the old scene is gone and the new one not yet built.
    std::vector<std::string> files;
    std::string global;
    engine->sceneSwitching().Add([&](int) {
        for (const auto& e : std::filesystem::directory_iterator(data.path()))
            if (e.path().extension() == ".ovrel") files.push_back(e.path().filename().string());
        global = Raw("_GlobalBool");
    });
    Seconds(d - 0.04f);
    EXPECT_TRUE(files.empty());
    Seconds(0.04f);
    EXPECT_EQ(files, (std::vector<std::string>{"_GlobalBool.ovrel"}));
    EXPECT_EQ(global, R"({"data":[]})");
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), gems - 30);
    Step();  // the new scene's start: the crash landing of a new game
    EXPECT_EQ(Raw("LabData"), kFirstRecord);
    EXPECT_FALSE(lab->IsLabDoorUnlocked());
    EXPECT_EQ(lab->RepairedPartCount(), 0);
    EXPECT_FALSE(bench->IsUnlocked());
    Seconds(kImpact + 0.05f);
    EXPECT_EQ(ship->PlayingSmokeCount(), smokeCount);
    EXPECT_EQ(log->Count(engine::LogType::Log, "SaveToDisk dropped"), 0);
}

// A stopped ship's take-off starts once a scene, however often it is asked.
TEST_F(LabTest, TheTakeOffStartsOnceAScene) {
    Seed("LabData", R"({"spaceshipCrashed":true,"repairedSpaceshipPartIndexes":[0,1]})");
    Build();
    engine::Trace::SetEnabled(true);
    for (int i = 0; i < 3; ++i) ship->ActivateSpaceship();
    ship->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    EXPECT_EQ(log->Count(engine::LogType::Log, "take-off: sparks"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Log, "boarding refused: the take-off runs"), 3);
}

// Rows are built once a scene from the list (name, sprite tag and amount,
// icon; a tick for a repaired part), refreshed on reopening and built anew,
// ticked, after a reload. A tap spends, ticks and records; on a repaired or
// unaffordable row it does nothing.
TEST_F(LabTest, TheRepairStationBuildsItsRowsOnceAndRepairsOnTap) {
    gems = 30;
    Build();
    workshop->Interact();
    EXPECT_TRUE(repairPopup->isShown);
    std::vector<game::RepairUIController*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->desText->text, "Part0");
    EXPECT_EQ(rows[0]->costTmp->text, "<sprite name=\"Gem\">25");
    EXPECT_EQ(rows[1]->icon->sprite, "Icon1");
    EXPECT_TRUE(rows[0]->button->interactable);
    EXPECT_FALSE(rows[1]->button->interactable);
    rows[1]->OnTap();  // 40 with 30 in hand
    EXPECT_FALSE(lab->IsSpaceshipPartRepaired(1));
    rows[0]->OnTap();
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 5);
    EXPECT_TRUE(Shown(rows[0]->tick.get()));
    EXPECT_FALSE(Shown(rows[0]->buttonHolder.get()));
    EXPECT_EQ(lab->data.repairedSpaceshipPartIndexes, (std::vector<int>{0}));
    rows[0]->OnTap();  // already repaired
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 5);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);

    repairPopup->Hide();
    workshop->Interact();
    EXPECT_EQ(Rows().size(), 2u);

    Reload();
    workshop->Interact();
    rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Shown(rows[0]->tick.get()));
    EXPECT_FALSE(Shown(rows[1]->tick.get()));
    EXPECT_TRUE(Shown(rows[1]->buttonHolder.get()));
}

// After one repair the other rows keep the state they had when the popup
// opened; a tap on one that has become unaffordable does nothing.
TEST_F(LabTest, ARowThatBecameUnaffordableKeepsItsButtonAndDoesNothing) {
    gems = 50;
    Build();
    workshop->Interact();
    const std::vector<game::RepairUIController*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    rows[0]->OnTap();
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 25);
    EXPECT_TRUE(rows[1]->button->interactable);
    rows[1]->OnTap();
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 25);
    EXPECT_FALSE(lab->IsSpaceshipPartRepaired(1));
    EXPECT_TRUE(Shown(rows[1]->buttonHolder.get()));
    workshop->Interact();  // reopening refreshes it
    EXPECT_FALSE(rows[1]->button->interactable);
}

TEST_F(LabTest, TheAccessorFindsTheLab) {
    Build();
    EXPECT_EQ(game::InteractableAccessor::instance->labController.get(), lab);
    EXPECT_EQ(lab->labWorkshop.get(), workshop);
    EXPECT_EQ(lab->spaceship.get(), ship);
    EXPECT_EQ(workshop->labController.get(), lab);
}

// Without a workshop a repair is an error, and a row's tap spends nothing.
TEST_F(LabTest, ARepairWithoutAWorkshopIsAnError) {
    Build();
    repairPopup->RepairReceived(0);
    EXPECT_EQ(log->Count(engine::LogType::Error, "No workshop to repair part 0"), 1);
    workshop->Interact();
    engine::Destroy(workshop);
    Step();
    Rows().at(0)->OnTap();
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), gems);
    EXPECT_FALSE(Rows().at(0)->IsRepaired());
    EXPECT_EQ(lab->RepairedPartCount(), 0);
}

// The lab and the ship leave no handler behind when destroyed.
TEST_F(LabTest, TheLabAndTheShipRemoveTheirHandlersWhenDestroyed) {
    Build();  // the crash landing waits for its impact
    auto* handler = ship->fixedSpaceship->GetComponent<game::SpaceshipAnimationEventHandler>();
    EXPECT_FALSE(handler->SpaceshipCrashedEvent.empty());
    EXPECT_FALSE(workshop->SpaceshipPartRepairedEvent.empty());
    EXPECT_FALSE(door->UnlockedEvent.empty());
    engine::Destroy(ship);
    engine::Destroy(lab);
    Step();
    EXPECT_TRUE(handler->SpaceshipCrashedEvent.empty());
    EXPECT_TRUE(workshop->SpaceshipPartRepairedEvent.empty());
    EXPECT_TRUE(door->UnlockedEvent.empty());
}

// A bench bought earlier is unlocked at its creation without a write, keeps
// its zone and opens the workbench popup; buying writes the record once.
TEST_F(LabTest, TheWorkbenchKeepsItsRecordAndItsZone) {
    Build();
    EXPECT_FALSE(std::filesystem::exists(File("WorkbenchState")));
    bench->Interact();
    EXPECT_TRUE(unlockPopup->isShown);
    EXPECT_FALSE(benchPopup->isShown);
    unlockPopup->BuyButtonOnTap();
    EXPECT_EQ(Raw("WorkbenchState"), R"({"isUnlocked":true})");
    EXPECT_TRUE(bench->interactionArea->gameObject()->activeSelf());
    EXPECT_TRUE(bench->CanInteract());
    Seed("WorkbenchState", R"({ "isUnlocked": true })");
    Reload();
    EXPECT_TRUE(bench->IsUnlocked());
    EXPECT_TRUE(bench->interactionArea->gameObject()->activeSelf());
    unlockPopup->Hide();
    bench->Interact();
    EXPECT_TRUE(benchPopup->isShown);
    EXPECT_FALSE(unlockPopup->isShown);
    EXPECT_EQ(Raw("WorkbenchState"), R"({ "isUnlocked": true })");
}

// Crafts add amount x reward ingots: none for an amount not above 0, and a
// product beyond int32 is capped there.
TEST_F(LabTest, CraftingAddsTheRewardPerCraft) {
    Build();
    for (int i = 0; i < 3; ++i) bench->CraftIngot(1);
    EXPECT_EQ(economy_test::Count(ResourceType::Ingot), 6);
    bench->CraftIngot(0);
    bench->CraftIngot(-4);
    EXPECT_EQ(economy_test::Count(ResourceType::Ingot), 6);
    Fresh();
    Build();
    bench->craftReward.amount = 1 << 20;
    bench->CraftIngot(1 << 12);
    EXPECT_EQ(economy_test::Count(ResourceType::Ingot), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace lab_test

// The farm: slots on a grid, their states and the record "FarmData", seeds,
// boosters and what a damaged record does.
#include <gtest/gtest.h>

#include "game/base/InteractableAccessor.h"
#include "platform/engine/scene/Gizmos.h"
#include "tests/game/base/FarmTestScene.h"

namespace farm_test {
namespace {

// Reads accept an index the vector does not cover and a number the enum does not have, and give
// Locked for both. Writing index 3 into an empty record first fills 0 to 2 with 0 (Locked), so the
// vector becomes {0, 0, 0, 2}, where 2 is Active.
TEST(FarmRecord, StatesPastTheEndOrOutsideTheEnumReadLockedAndSettingPads) {
    game::FarmController::Data d;
    EXPECT_EQ(d.GetFarmSlotState(0), State::Locked);
    EXPECT_EQ(d.GetFarmSlotState(-1), State::Locked);
    d.SetFarmSlotState(3, State::Active);
    EXPECT_EQ(d.farmSlotStates, (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(d.GetFarmSlotState(3), State::Active);
    EXPECT_EQ(d.GetFarmSlotState(4), State::Locked);
    d.farmSlotStates[1] = 7;
    EXPECT_EQ(d.GetFarmSlotState(1), State::Locked);
}

class FarmSceneTest : public FarmTest {};

// The column is index % 3 and the row index / 3, spaced 2 along X and 3 along Z. Index 4 is column
// 1 of row 1, so it stands at x = 2, z = -3.
TEST_F(FarmSceneTest, SlotsAreLaidOutThreeARowAlongXAndDownZ) {
    slotCosts = {Gems(0), Gems(1), Gems(1), Gems(1), Gems(1)};
    Build();
    ASSERT_EQ(farm->GetTotalFarmSlotCount(), 5);
    const struct {
        int index;
        float x, z;
    } cases[] = {{0, 0, 0}, {1, 2, 0}, {2, 4, 0}, {3, 0, -3}, {4, 2, -3}};
    for (const auto& c : cases) {
        const engine::Vector3 p = Slot(c.index)->transform().position();
        EXPECT_FLOAT_EQ(p.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(p.z, c.z) << c.index;
        EXPECT_EQ(farm->GetFarmSlotIndex(*Slot(c.index)), c.index);
    }
    EXPECT_FALSE(Slot(2)->isBuyFromAds);
    engine::Gizmos::ClearJournal();
    farm->DrawGridGizmos();
    const auto& cubes = engine::Gizmos::journal();
    ASSERT_EQ(cubes.size(), 5u);
    EXPECT_EQ(cubes[4].kind, engine::DrawCommand::Kind::WireCube);
    EXPECT_FLOAT_EQ(cubes[4].from.x, 2);
    EXPECT_FLOAT_EQ(cubes[4].from.z, -3);
    EXPECT_FLOAT_EQ(cubes[4].scale.y, 1.5f);
}

// Of the default costs (0 gems, 30 gems, an ad, 50 gems) slot 0 alone opens by itself; the ad slot
// has amount 0 too, yet stays locked. StateDigits gives one digit for each slot on the grid,
// unlike the shorter record.
TEST_F(FarmSceneTest, WithNoFileFreeSlotsOpenAndAreSavedTheRestShowTheirPrice) {
    Build();
    EXPECT_EQ(Slot(0)->GetCurrentState(), State::Unlocked);
    EXPECT_TRUE(Slot(0)->mesh->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(Slot(0)->resourceDisplayer.get()));
    EXPECT_EQ(Slot(1)->GetCurrentState(), State::Locked);
    EXPECT_FALSE(Slot(1)->mesh->gameObject()->activeSelf());
    EXPECT_EQ(Slot(1)->resourceDisplayer->resourceAmount->text, "<sprite name=\"Gem\">30");
    EXPECT_TRUE(Slot(2)->isBuyFromAds);
    EXPECT_EQ(Saved().farmSlotStates, (std::vector<int>{1})) << "only as long as the highest opened slot";
    EXPECT_EQ(farm->StateDigits(), "1000");
}

// Asked state x current state x cost -> what the slot does.
TEST_F(FarmSceneTest, SetCurrentStateTable) {
    // A slot settles on result, which may differ from asked: a free slot turns Locked into
    // Unlocked. Once Active, the plant shows and the zone goes off together.
    struct Case {
        const char* name;
        ResourceCost cost;
        State from;
        State asked;
        State result;
        bool meshShown, signShown, plantActive, zoneOn;
    };
    const Case cases[] = {
        {"priced stays locked", Gems(30), State::Locked, State::Locked, State::Locked, false, true, false,
         true},
        {"ad stays locked", Ad(), State::Locked, State::Locked, State::Locked, false, true, false, true},
        {"free opens", Gems(0), State::Locked, State::Locked, State::Unlocked, true, false, false, true},
        {"bought opens", Gems(30), State::Locked, State::Unlocked, State::Unlocked, true, false, false, true},
        {"restored active", Gems(30), State::Locked, State::Active, State::Active, true, false, true, false},
        {"planted", Gems(30), State::Unlocked, State::Active, State::Active, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        slotCosts = {c.cost};
        Build();
        FarmSlot* s = Slot(0);
        // Done before the listener is attached, so this change is not counted as an event. A from
        // of Locked leaves the slot as Build made it, which for the free slot is already Unlocked.
        if (c.from != State::Locked) s->SetCurrentState(c.from);
        int events = 0;
        s->FarmSlotStateChangedEvent.Add([&](FarmSlot&) { ++events; });
        s->SetCurrentState(c.asked);
        EXPECT_EQ(events, 1);
        EXPECT_EQ(s->GetCurrentState(), c.result);
        EXPECT_EQ(s->mesh->gameObject()->activeSelf(), c.meshShown);
        EXPECT_EQ(Shown(s->resourceDisplayer.get()), c.signShown);
        EXPECT_EQ(s->GetGemPlant()->gameObject()->activeSelf(), c.plantActive);
        EXPECT_EQ(Shown(s->interactionArea.get()), c.zoneOn);
        if (c.meshShown && c.from == State::Locked) {
            EXPECT_FLOAT_EQ(s->mesh->localScale().x, 0) << "the mesh grows in";
            Steps(70);
            EXPECT_FLOAT_EQ(s->mesh->localScale().x, 1);
        }
    }
}

// The record keeps the highest state reached: asking for Unlocked (1) after Active (2) leaves 2
// both on disk and in the farm's own answer.
TEST_F(FarmSceneTest, StoredStatesNeverDecrease) {
    Build();
    Slot(1)->SetCurrentState(State::Active);
    EXPECT_EQ(Saved().GetFarmSlotState(1), State::Active);
    Slot(1)->SetCurrentState(State::Unlocked);
    EXPECT_EQ(Saved().GetFarmSlotState(1), State::Active);
    EXPECT_EQ(farm->GetFarmSlotState(1), State::Active);
}

TEST_F(FarmSceneTest, TheFarmIsRestoredAcrossTwoRunsInOneDataFolder) {
    Build();
    // The slot is bought for 30 of the 100 gems, and a seed is converted before Interact, which
    // plants nothing without one.
    slotPopup->SetInfo(*Slot(1));
    slotPopup->BuyButtonOnTap();
    converter->ConverSeed();
    Slot(1)->Interact();
    boosters[0]->Unlock();
    EXPECT_EQ(farm->StateDigits(), "1200");
    // Restart keeps the data folder, unlike Fresh, so the second Build reads what the first run
    // saved.
    Restart();
    Build();
    EXPECT_EQ(farm->StateDigits(), "1200");
    EXPECT_EQ(Slot(1)->GetCurrentState(), State::Active);
    EXPECT_TRUE(Slot(1)->GetGemPlant()->gameObject()->activeSelf());
    EXPECT_TRUE(boosters[0]->IsUnlocked());
    EXPECT_FALSE(boosters[1]->IsUnlocked());
    EXPECT_EQ(farm->GetTotalConvertedSeedCount(), 1);
    EXPECT_EQ(Saved().unlockedFarmSpeedBoosterIndexes, (std::vector<int>{0})) << "not appended again";
}

// Planting is limited by converted seeds, not by open slots: three seeds fill slots 0 to 2, and
// slot 3 stays Unlocked even when Interact is called past the CanInteract check. The converter
// still has room, with four open slots against three seeds.
TEST_F(FarmSceneTest, ThreeSeedsAndThreeActiveSlotsLeaveAnUnlockedSlotClosed) {
    slotCosts = {Gems(0), Gems(0), Gems(0), Gems(0)};
    Build();
    for (int i = 0; i < 3; ++i) converter->ConverSeed();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Slot(i)->CanInteract());
        Slot(i)->Interact();
    }
    EXPECT_EQ(farm->StateDigits(), "2221");
    EXPECT_FALSE(Slot(3)->CanInteract());
    Slot(3)->Interact();
    EXPECT_EQ(Slot(3)->GetCurrentState(), State::Unlocked);
    EXPECT_TRUE(converter->HasEnoughFarmSlot());
}

// Two slots take two seeds, so the second conversion closes the zone although two of the four
// default seed prices are left. After the reload the saved record has to close it, as that run
// converts nothing.
TEST_F(FarmSceneTest, TheConverterGoesOffAfterTheLastSeedAndStaysOffAfterAReload) {
    slotCosts = {Gems(0), Gems(0)};
    Build();
    converter->ConverSeed();
    EXPECT_TRUE(Shown(converter->interactionArea.get()));
    converter->ConverSeed();
    EXPECT_FALSE(Shown(converter->interactionArea.get()));
    Restart();
    Build();
    EXPECT_FALSE(Shown(converter->interactionArea.get()));
}

// Rates are summed before they are applied: 20 s * (1 - 0.25 - 0.25) = 10 s, where applying them
// one after another would give 11.25 s. Restoring neither sorts nor extends the stored list.
TEST_F(FarmSceneTest, BoostersRestoreInStoredOrderAndTwoQuartersHalveTheFillTime) {
    game::FarmController::Data d;
    d.unlockedFarmSpeedBoosterIndexes = {1, 0};
    Store(d);
    Build();
    EXPECT_TRUE(boosters[0]->IsUnlocked());
    EXPECT_TRUE(boosters[1]->IsUnlocked());
    EXPECT_FLOAT_EQ(gain->FillTime(), 10);
    EXPECT_EQ(Saved().unlockedFarmSpeedBoosterIndexes, (std::vector<int>{1, 0}));
    boosters[0]->Unlock();
    EXPECT_FLOAT_EQ(gain->FillTime(), 10) << "a second unlock adds nothing";
}

// The count falls back to 0, and the states 7 and -1 give an error each. The booster list {5, 1,
// 1, -2} loses an index past the end, a repeat and a negative one, so three errors leave {1}.
TEST_F(FarmSceneTest, ADamagedRecordIsRepairedFieldByFieldWithAnErrorEach) {
    game::FarmController::Data d;
    d.convertedSeedCount = -4;
    d.farmSlotStates = {1, 7, -1};
    d.unlockedFarmSpeedBoosterIndexes = {5, 1, 1, -2};
    Store(d);
    Build();
    EXPECT_EQ(farm->GetTotalConvertedSeedCount(), 0);
    EXPECT_EQ(log->Count(engine::LogType::Error, "convertedSeedCount"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Error, "farmSlotStates[1]"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Error, "farmSlotStates[2]"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Error, "unlockedFarmSpeedBoosterIndexes"), 3);
    EXPECT_EQ(farm->data.unlockedFarmSpeedBoosterIndexes, (std::vector<int>{1}));
    EXPECT_TRUE(boosters[1]->IsUnlocked());
    EXPECT_FALSE(boosters[0]->IsUnlocked());
    // A slot read Locked from a stored 7 saves again once bought.
    Slot(1)->SetCurrentState(State::Unlocked);
    // Stored states do not go down, so this also shows that the old 7 does not count as higher
    // than Unlocked (1).
    EXPECT_EQ(Saved().GetFarmSlotState(1), State::Unlocked);
}

// A price is looked up by the number of seeds converted so far. With one price in the list the
// second seed has none, even though a second slot is open and gems remain.
TEST_F(FarmSceneTest, SeedCostsPastTheListOfferNoSeed) {
    seedCosts = {Gems(5)};
    slotCosts = {Gems(0), Gems(0)};
    Build();
    converter->ConverSeed();
    EXPECT_FALSE(converter->GetSeedCost().has_value());
    seedPopup->SetInfo(*converter);
    EXPECT_FALSE(Shown(seedPopup->buyButton.get()));
    EXPECT_TRUE(seedPopup->notSpaceText->activeSelf());
    // Calls the handler past the hidden button: it has to refuse by itself, so the count stays 1.
    seedPopup->BuyButtonOnTap();
    EXPECT_EQ(farm->GetTotalConvertedSeedCount(), 1);
}

TEST_F(FarmSceneTest, TheAccessorFindsTheFarm) {
    Build();
    game::InteractableAccessor* accessor = nullptr;
    engine->Build([&] {
        GameObject* g = GameObject::Create("Accessor");
        // The farm is moved under the accessor's object before the component is added, so it is
        // there whenever the accessor looks for it.
        farm->transform().SetParent(&g->transform());
        accessor = g->AddComponent<game::InteractableAccessor>();
    });
    EXPECT_EQ(accessor->farmController.get(), farm);
}

}  // namespace
}  // namespace farm_test

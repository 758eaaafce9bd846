// The buying popups of the base: what they show, what a buy or an ad grants
// and that nothing is granted twice or without payment.
#include <gtest/gtest.h>

#include "app/ads/AdTestIntegration.h"
#include "app/ads/AdsManager.h"
#include "app/popups/ToastMessagePopup.h"
#include "tests/game/base/FarmTestScene.h"

namespace farm_test {
namespace {

using ovrel::AdsIntegration::AdResult;

// Opens the farm's popups on an item with SetInfo, reads which button or text they show, then
// calls the tap handlers directly and compares gems and item state. The handlers are called even
// when their button is hidden or the popup is closed, so they are held to checking for themselves.
// Unless a test sets `gems` before Build, 100 are in hand. The toast, the ads objects and the
// workbench are not part of Build and are added by further engine->Build calls.
class BasePopupsTest : public FarmTest {
  protected:
    ovrel::ToastMessagePopup* toast = nullptr;
    void BuildToast() {
        engine->Build([&] {
            toast = MakePopup<ovrel::ToastMessagePopup>("ToastMessagePopup");
            toast->messageLabel = MakeText("Message", toast->gameObject());
        });
    }
    int GemCount() const { return economy_test::Count(ResourceType::Gem); }
};

TEST_F(BasePopupsTest, ASlotOfThirtyGemsWithTwentyInHand) {
    gems = 20;
    Build();
    slotPopup->SetInfo(*Slot(1));
    EXPECT_TRUE(slotPopup->isShown);
    EXPECT_EQ(slotPopup->infoText->text, "30<sprite name=\"Gem\">");
    // Buy button, ad button and shortage text exclude each other; 20 gems against a price of 30
    // leave the text.
    EXPECT_FALSE(Shown(slotPopup->buyButton.get()));
    EXPECT_FALSE(Shown(slotPopup->adsButton.get()));
    EXPECT_TRUE(Shown(slotPopup->notEnoughText.get()));
    EXPECT_EQ(slotPopup->notEnoughText->text, "NOT ENOUGH GEM");
    slotPopup->BuyButtonOnTap();  // a tap that slipped through: nothing is granted
    EXPECT_EQ(Slot(1)->GetCurrentState(), State::Locked);
    EXPECT_EQ(GemCount(), 20);
}

TEST_F(BasePopupsTest, BuyingASlotSpendsOnceAndASecondTapGrantsNothing) {
    Build();
    slotPopup->SetInfo(*Slot(1));
    EXPECT_TRUE(Shown(slotPopup->buyButton.get()));
    slotPopup->BuyButtonOnTap();
    EXPECT_EQ(Slot(1)->GetCurrentState(), State::Unlocked);
    EXPECT_EQ(GemCount(), 70);
    EXPECT_FALSE(slotPopup->isShown);
    // Charging again would bring the count from 70 down to 40.
    slotPopup->BuyButtonOnTap();
    EXPECT_EQ(GemCount(), 70);
}

TEST_F(BasePopupsTest, AnAdPayableItemShowsOnlyTheAdButton) {
    Build();
    slotPopup->SetInfo(*Slot(2));
    EXPECT_FALSE(Shown(slotPopup->buyButton.get()));
    EXPECT_TRUE(Shown(slotPopup->adsButton.get()));
    EXPECT_FALSE(Shown(slotPopup->notEnoughText.get()));
    EXPECT_EQ(slotPopup->infoText->text, "");
    // For an ad the price text is empty and an image below it is shown in its place.
    EXPECT_TRUE(slotPopup->infoText->gameObject()
                    ->GetComponentInChildren<engine::Image>(true)
                    ->gameObject()
                    ->activeSelf());
    unlockPopup->SetInfo(*boosters[1]);
    EXPECT_EQ(unlockPopup->labelText->text, "FARM BOOSTER");
    EXPECT_EQ(unlockPopup->desText->text, "Increase Crystal Farming Speed");
    EXPECT_FALSE(Shown(unlockPopup->buyButton.get()));
    EXPECT_TRUE(Shown(unlockPopup->AdsButton.get()));
    EXPECT_EQ(unlockPopup->infoText->text, "");
}

TEST_F(BasePopupsTest, TheUnlockPopupsPriceHasASpace) {
    Build();
    unlockPopup->SetInfo(*boosters[0]);
    // The slot popup writes its price without this space, as in "30<sprite", so the two formats
    // are not interchangeable.
    EXPECT_EQ(unlockPopup->infoText->text, "40 <sprite name=\"Gem\">");
    EXPECT_TRUE(Shown(unlockPopup->buyButton.get()));
    unlockPopup->BuyButtonOnTap();
    EXPECT_TRUE(boosters[0]->IsUnlocked());
    EXPECT_EQ(GemCount(), 60);
    unlockPopup->BuyButtonOnTap();
    EXPECT_EQ(GemCount(), 60) << "an unlocked item is not charged again";
    // The opened booster brings the fill time from 20, the value without it, to 15.
    EXPECT_FLOAT_EQ(gain->FillTime(), 15);
}

// An ad answer, for a slot and for an unlockable: success opens the item
// asked for at the tap, spending nothing even with the price in hand; failure
// (or no ads manager) toasts and keeps the popup open.
TEST_F(BasePopupsTest, AdAnswers) {
    for (const bool withManager : {false, true}) {
        for (const AdResult result : {AdResult::Success, AdResult::Fail}) {
            SCOPED_TRACE(std::string(withManager ? "manager " : "no manager ") +
                         (result == AdResult::Success ? "success" : "fail"));
            Fresh();
            Build();
            BuildToast();
            if (withManager)
                engine->Build([&] {
                    GameObject* g = GameObject::Create("Ads");
                    auto* p = g->AddComponent<ovrel::AdsIntegration::AdTestIntegration>();
                    p->rewardedResult = result;
                    g->AddComponent<ovrel::AdsIntegration::AdsManager>();
                });
            // One of the four rounds grants: without a manager the result is not even used, so
            // both of those rounds must fail.
            const bool granted = withManager && result == AdResult::Success;
            slotPopup->SetInfo(*Slot(2));
            slotPopup->AdsButtonOnTap();
            Steps(10);
            unlockPopup->SetInfo(*boosters[0]);  // priced, gems in hand: still no spending
            unlockPopup->AdsButtonOnTap();
            Steps(10);
            EXPECT_EQ(Slot(2)->GetCurrentState(), granted ? State::Unlocked : State::Locked);
            EXPECT_EQ(boosters[0]->IsUnlocked(), granted);
            // The booster has a price of 40 and the gems would cover it, yet the ad pays.
            EXPECT_EQ(GemCount(), 100);
            EXPECT_EQ(slotPopup->isShown, !granted);
            EXPECT_EQ(unlockPopup->isShown, !granted);
            EXPECT_EQ(toast->isShown, !granted);
            if (!granted) {
                EXPECT_EQ(toast->messageLabel->text,
                          "Error displaying ad. Wait a little bit, then try again please.");
            }
            // A late second answer grants nothing more.
            slotPopup->AfterRewarded(AdResult::Success);
            unlockPopup->AfterRewarded(AdResult::Success);
            EXPECT_EQ(GemCount(), 100);
            // In the failed rounds the late success must not open the booster either: the request
            // ended with the first answer, and the fill time stays 20.
            EXPECT_FLOAT_EQ(gain->FillTime(), granted ? 15 : 20);
        }
    }
}

TEST_F(BasePopupsTest, TheSeedPopupReportsNoSpaceBeforeNoMoney) {
    struct Case {
        const char* name;
        int gems;
        bool slotOpen;
        bool buy, notGem, notSpace;
    } const cases[] = {
        {"space and money", 100, true, true, false, false},
        {"space, no money", 2, true, false, true, false},
        {"no space, no money", 2, false, false, false, true},
        {"no space, money", 100, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        gems = c.gems;
        // A price of 0 leaves the first slot open from the start, and 9 keeps a slot locked. With
        // slotOpen false there is thus no place for a seed. Gems and costs must be set before
        // Build.
        slotCosts = {c.slotOpen ? Gems(0) : Gems(9), Gems(9)};
        Build();
        seedPopup->SetInfo(*converter);
        EXPECT_EQ(seedPopup->gemAmountText->text, "5");
        EXPECT_EQ(Shown(seedPopup->buyButton.get()), c.buy);
        EXPECT_EQ(seedPopup->notGemText->activeSelf(), c.notGem);
        // With 2 gems and no open slot both reasons apply, and the missing space alone is
        // reported.
        EXPECT_EQ(seedPopup->notSpaceText->activeSelf(), c.notSpace);
        seedPopup->BuyButtonOnTap();
        EXPECT_EQ(farm->GetTotalConvertedSeedCount(), c.buy ? 1 : 0);
        EXPECT_EQ(GemCount(), c.buy ? c.gems - 5 : c.gems);
        // In the first case 95 gems would still pay for another seed, so it is the space that
        // stops this tap.
        seedPopup->BuyButtonOnTap();  // the open slot now has its seed
        EXPECT_EQ(farm->GetTotalConvertedSeedCount(), c.buy ? 1 : 0);
    }
}

// Adds a workbench to the farm for the crafting tests. `gems` has to be set before BuildBench,
// which calls Build itself. `cost` and `reward` are those of a single craft; the unlock cost of 50
// is read back by one test and not paid.
class WorkbenchTest : public BasePopupsTest {
  protected:
    game::Workbench* bench = nullptr;
    void BuildBench(int cost, int reward) {
        Build();
        engine->Build([&] {
            bench = GameObject::Create("Workbench")->AddComponent<game::Workbench>();
            bench->unlockCost = Gems(50);
            bench->craftCost = Gems(cost);
            bench->craftReward = {ResourceType::Ingot, reward, false};
        });
    }
};

TEST_F(WorkbenchTest, TwentyFiveGemsAndACostOfTenCraftOneOrTwo) {
    gems = 25;
    BuildBench(10, 3);
    EXPECT_EQ(bench->GetLabel(), "WORK BENCH");
    EXPECT_EQ(bench->GetDescription(), "Unlock to Produce Ingot");
    EXPECT_EQ(bench->GetUnlockCost().amount, 50);
    benchPopup->SetInfo(*bench);
    EXPECT_FLOAT_EQ(benchPopup->slider->minValue(), 1);
    // 25 gems at 10 each allow 2 whole crafts; a third would need 30.
    EXPECT_FLOAT_EQ(benchPopup->slider->maxValue(), 2);
    EXPECT_FLOAT_EQ(benchPopup->slider->value(), 1);
    EXPECT_EQ(benchPopup->ingotCostText->text, "3");
    EXPECT_EQ(benchPopup->gemCostText->text, "10");
    EXPECT_TRUE(Shown(benchPopup->buyButton.get()));
    // Moving the slider rewrites both texts: 2 crafts give 2 * 3 ingots for 2 * 10 gems.
    benchPopup->slider->SetValue(2);
    EXPECT_EQ(benchPopup->ingotCostText->text, "6");
    EXPECT_EQ(benchPopup->gemCostText->text, "20");
    benchPopup->BuyButtonOnTap();
    EXPECT_EQ(GemCount(), 5);
    EXPECT_EQ(economy_test::Count(ResourceType::Ingot), 6);
    EXPECT_FALSE(benchPopup->isShown);
}

TEST_F(WorkbenchTest, TextsRoundHalfToEven) {
    gems = 100;
    BuildBench(10, 3);
    benchPopup->SetInfo(*bench);
    // Halves are needed to tell the roundings apart: half up would turn 4.5 into 5, and cutting
    // off would turn 7.5 into 7.
    benchPopup->SliderChangeValue(2.5f);
    EXPECT_EQ(benchPopup->gemCostText->text, "25");
    EXPECT_EQ(benchPopup->ingotCostText->text, "8");  // 7.5 -> 8
    benchPopup->SliderChangeValue(1.5f);
    EXPECT_EQ(benchPopup->ingotCostText->text, "4");  // 4.5 -> 4
}

TEST_F(WorkbenchTest, ShortOrWithoutACostNothingIsCrafted) {
    for (const int cost : {10, 0, -5}) {
        SCOPED_TRACE(cost);
        Fresh();
        // Costs of 0 and -5 get 100 gems, so that the refusal comes from the cost and not from a
        // shortage.
        gems = cost > 0 ? 5 : 100;
        BuildBench(cost, 3);
        benchPopup->SetInfo(*bench);
        EXPECT_FALSE(Shown(benchPopup->buyButton.get()));
        EXPECT_TRUE(Shown(benchPopup->notEnoughText.get()));
        EXPECT_EQ(benchPopup->notEnoughText->text, "NOT ENOUGH GEM");
        EXPECT_EQ(log->Count(engine::LogType::Error, "no craft is offered"), cost > 0 ? 0 : 1);
        benchPopup->BuyButtonOnTap();
        // Spending a cost of -5 would raise the count to 105.
        EXPECT_EQ(GemCount(), gems);
        EXPECT_EQ(economy_test::Count(ResourceType::Ingot), 0);
    }
}

}  // namespace
}  // namespace farm_test

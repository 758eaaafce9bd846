// Prices: the balance check, spending, cost tables and the world price label.
#include <gtest/gtest.h>

#include <climits>

#include "game/economy/ResourceCost.h"
#include "game/economy/ResourceCostDataSO.h"
#include "game/economy/ResourceDisplayer.h"
#include "platform/engine/ui/Graphic.h"
#include "tests/game/economy/EconomyRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::ResourceCost;
using game::ResourceType;

// Build creates counters only for the currencies listed. A test leaves one out to get a currency
// without a counter, or skips Build to have no manager at all.
class ResourceCostTest : public testing_support::EngineTest {
  protected:
    void Build(std::initializer_list<std::pair<ResourceType, int>> rows) {
        engine->Build([&] { economy_test::BuildRows(rows); });
        // The starting counts are assigned after the components are added, so a frame passes
        // before any test reads a balance.
        Step();
    }
};

TEST_F(ResourceCostTest, EnoughMeansTheCountReachesTheAmountWhateverTheAdFlag) {
    Build({{ResourceType::Gem, 5}, {ResourceType::Ingot, 4}});
    struct Case {
        ResourceCost cost;
        bool enough;
    };
    // The amounts sit around the limit: with 5 gems, 0 and 5 are covered and 6 is not. The ad flag
    // does not waive the price, so 6 gems stay out of reach with it set.
    const Case cases[] = {
        {{ResourceType::Gem, 0, false}, true},   {{ResourceType::Gem, 5, false}, true},
        {{ResourceType::Gem, 6, false}, false},  {{ResourceType::Gem, 6, true}, false},
        {{ResourceType::Ingot, 4, false}, true}, {{ResourceType::Ingot, 5, true}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cost.HasEnoughResources(), c.enough)
            << game::ToString(c.cost.resourceType) << " " << c.cost.amount << " ads "
            << c.cost.isAvaiableForAds;
}

TEST_F(ResourceCostTest, SpendingTakesTheAmountOnlyWhenTheBalanceCoversIt) {
    Build({{ResourceType::Gem, 10}, {ResourceType::Ingot, 4}});
    // The cost only describes a price and the balance lives in the row, so a temporary will do and
    // the counts carry over from one spend to the next.
    ResourceCost{ResourceType::Gem, 3, false}.SpendResources();
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 7);
    ResourceCost{ResourceType::Ingot, 5, false}.SpendResources();  // 5 asked, 4 in hand
    EXPECT_EQ(economy_test::Count(ResourceType::Ingot), 4);
    ResourceCost{ResourceType::Gem, 0, false}.SpendResources();  // a free price changes nothing
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 7);
}

TEST_F(ResourceCostTest, ACurrencyWithoutACounterIsNeverEnoughAndSpendsNothing) {
    Build({{ResourceType::Gem, 10}});
    // The amount is zero on purpose. A zero price passes for a currency that has a counter, so the
    // refusal here comes from the absent counter and not from the comparison.
    const ResourceCost tickets{ResourceType::DungeonTicket, 0, false};
    EXPECT_FALSE(tickets.HasEnoughResources());
    tickets.SpendResources();
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 10);
    // The check and the spend may each report the currency, so only a minimum is required.
    EXPECT_GE(log->Count(engine::LogType::Error, "DungeonTicket"), 1);
}

TEST_F(ResourceCostTest, WithoutAResourceManagerACostIsNeverEnough) {
    const ResourceCost gems{ResourceType::Gem, 0, false};
    EXPECT_FALSE(gems.HasEnoughResources());
    gems.SpendResources();
    // One error for the check and one for the spend, and neither call may crash without a manager.
    EXPECT_EQ(log->Count(engine::LogType::Error, "No resource manager"), 2);
}

TEST_F(ResourceCostTest, ATableGivesItsCostsByIndexAndNothingOutsideIt) {
    game::ResourceCostDataSO table;
    table.name = "FarmSlotCosts";
    table.resourceCosts = {{ResourceType::Gem, 10, false}, {ResourceType::Ingot, 2, true}};
    ASSERT_NE(table.GetCost(1), nullptr);
    EXPECT_EQ(table.GetCost(1)->amount, 2);
    EXPECT_TRUE(table.GetCost(1)->isAvaiableForAds);
    // -1 lies just below the table and 2 is its size, the first index past the end. INT_MAX covers
    // the far extreme. Each miss yields null and logs one error that carries the table's name,
    // hence the count of 3.
    for (int index : {-1, 2, INT_MAX}) EXPECT_EQ(table.GetCost(index), nullptr) << index;
    EXPECT_EQ(log->Count(engine::LogType::Error, "FarmSlotCosts has no cost at index"), 3);
}

// Drives one label with both icon holders wired up; no currency rows are built, since showing a
// price does not depend on a balance.
class ResourceDisplayerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        GameObject* label = GameObject::Create("PriceLabel");
        displayer = label->AddComponent<game::ResourceDisplayer>();
        GameObject* text = GameObject::Create("Amount", &label->transform());
        displayer->resourceAmount = text->AddComponent<engine::Text>();
        // A marker text, so that the ad case can tell an untouched label from a rewritten one.
        displayer->resourceAmount->text = "authored";
        ads = GameObject::Create("AdsIcon", &label->transform());
        gem = GameObject::Create("GemIcon", &label->transform());
        // Both holders start hidden, so one found active must have been switched on by
        // DisplayResources.
        ads->SetActive(false);
        gem->SetActive(false);
        displayer->adsIconHolder = ads;
        displayer->gemIconHolder = gem;
    }
    game::ResourceDisplayer* displayer = nullptr;
    GameObject* ads = nullptr;
    GameObject* gem = nullptr;
};

TEST_F(ResourceDisplayerTest, ACurrencyPriceShowsItsSpriteTagAndAmountUnderTheCurrencyHolder) {
    struct Case {
        ResourceType type;
        int amount;
        const char* text;
    };
    // The ticket's tag is "Ticket" while its save key uses "DungeonTicket", so the tag cannot be
    // built from the currency's name alone.
    const Case cases[] = {{ResourceType::Gem, 25, "<sprite name=\"Gem\">25"},
                          {ResourceType::Ingot, 3, "<sprite name=\"Ingot\">3"},
                          {ResourceType::DungeonTicket, 1, "<sprite name=\"Ticket\">1"}};
    // The same label serves all cases, so each call has to replace the previous text and not
    // append to it.
    for (const Case& c : cases) {
        displayer->DisplayResources({c.type, c.amount, false});
        EXPECT_EQ(displayer->resourceAmount->text, c.text);
        EXPECT_TRUE(gem->activeSelf());
        EXPECT_FALSE(ads->activeSelf());
    }
}

TEST_F(ResourceDisplayerTest, AnAdPriceShowsTheAdHolderAndKeepsTheText) {
    // The flag alone selects the ad branch; the 40 ingots are not shown anywhere.
    displayer->DisplayResources({ResourceType::Ingot, 40, true});
    EXPECT_TRUE(ads->activeSelf());
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_EQ(displayer->resourceAmount->text, "authored");
}

// Needs no fixture, because the lookup is static and works without an engine or a label.
TEST(ResourceIcon, AValueOutsideTheCurrenciesHasTheEmptyTag) {
    EXPECT_EQ(game::ResourceDisplayer::GetResourceIcon(static_cast<ResourceType>(7)), "");
    EXPECT_EQ(game::ResourceDisplayer::GetResourceIcon(ResourceType::DungeonTicket),
              "<sprite name=\"Ticket\">");
}

}  // namespace

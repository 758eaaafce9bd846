// Character statistics: the value formula, bonuses, the updated event, and
// the stat manager's lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/PlayerStatManager.h"
#include "game/player/Stat.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::Stat;

// Checks how a Stat computes its value, what it reports on each change, and how the stat manager
// prepares and finds stats. Recorder keeps a copy of every event it receives, so a test can look
// at the whole sequence afterwards. Stats work as plain objects here, and only the manager test
// needs the engine fixture. A recorder is a local of its test and is subscribed by address, so it
// must stay alive while it is subscribed.
struct Recorder {
    std::vector<Stat::UpdatedEventArgs> seen;
    void OnUpdated(const Stat::UpdatedEventArgs& args) { seen.push_back(args); }
};

struct FormulaCase {
    const char* name;
    // The expected value is (startingValue + constant) * (1 + multiplierBonus), raised to minValue
    // if it falls below. The bonus is added to a base multiplier of 1, so -1 brings the multiplier
    // to zero.
    float startingValue, constant, multiplierBonus, minValue, expected;
};

class StatFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(StatFormulaTest, ValueIsBonusedStartClampedToMinimum) {
    const FormulaCase c = GetParam();
    Stat stat(c.startingValue, Stat::Type::Damage);
    // The minimum is a plain field set after construction. The two calls below recalculate the
    // value even when they add 0, and so bring the minimum into effect.
    stat.minValue = c.minValue;
    stat.AddConstant(c.constant);
    stat.AddMultiplier(c.multiplierBonus);
    EXPECT_FLOAT_EQ(stat.GetValue(), c.expected);
}

// Worked through: (10 + 5) * 1.5 = 22.5; the same 22.5 under a minimum of 30 gives 30; 10 - 20 =
// -10 gives the minimum 0; 10 * 0 = 0 gives the minimum 2.
INSTANTIATE_TEST_SUITE_P(Cases, StatFormulaTest,
                         ::testing::Values(FormulaCase{"BonusedStart", 10, 5, 0.5f, 0, 22.5f},
                                           FormulaCase{"MinimumAboveTheResult", 10, 5, 0.5f, 30, 30},
                                           FormulaCase{"NegativeResultGivesZeroMinimum", 10, -20, 0, 0, 0},
                                           FormulaCase{"ZeroMultiplierGivesMinimum", 10, 0, -1, 2, 2},
                                           FormulaCase{"EqualToTheMinimum", 4, 0, 0, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });  // equal to minimum

TEST(StatTest, ConstructionSetsValueAndRaisesNothing) {
    Stat stat(7, Stat::Type::MoveSpeed);
    EXPECT_EQ(stat.GetStatType(), Stat::Type::MoveSpeed);
    EXPECT_FLOAT_EQ(stat.GetValue(), 7);
    EXPECT_FLOAT_EQ(stat.GetStartingValue(), 7);
    EXPECT_FLOAT_EQ(stat.multiplier, 1);
    EXPECT_FLOAT_EQ(stat.constant, 0);
}

TEST(StatTest, MultiplierBonusesAddUp) {
    Stat stat(10, Stat::Type::FireRate);
    stat.Add(0.5f, Stat::ApplyAs::Multiplier);
    EXPECT_FLOAT_EQ(stat.multiplier, 1.5f);
    // Bonuses add to each other and do not compound: 1 + 0.5 + 0.5 = 2, where compounding would
    // give 2.25.
    stat.Add(0.5f, Stat::ApplyAs::Multiplier);
    EXPECT_FLOAT_EQ(stat.multiplier, 2.0f);
    EXPECT_FLOAT_EQ(stat.GetValue(), 20);
    // The constant goes in before the multiplication, so it is doubled too: (10 + 3) * 2 = 26.
    stat.Add(3, Stat::ApplyAs::Constant);
    EXPECT_FLOAT_EQ(stat.constant, 3);
    EXPECT_FLOAT_EQ(stat.GetValue(), 26);
}

TEST(StatTest, EveryChangeRaisesOldAndNewValue) {
    Stat stat(10, Stat::Type::MaxHealth);
    Recorder r;
    stat.UpdatedEvent.Add<&Recorder::OnUpdated>(&r);
    stat.AddConstant(5);
    // Only the start is replaced and the earlier constant of 5 stays, so the value becomes 20 + 5
    // = 25.
    stat.SetStartingValue(20);
    stat.AddConstant(0);  // no change still raises
    ASSERT_EQ(r.seen.size(), 3u);
    EXPECT_FLOAT_EQ(r.seen[0].oldValue, 10);
    EXPECT_FLOAT_EQ(r.seen[0].newValue, 15);
    EXPECT_EQ(r.seen[0].stat, &stat);
    EXPECT_FLOAT_EQ(r.seen[1].oldValue, 15);
    EXPECT_FLOAT_EQ(r.seen[1].newValue, 25);
    EXPECT_FLOAT_EQ(r.seen[2].oldValue, 25);
    EXPECT_FLOAT_EQ(r.seen[2].newValue, 25);
    // Removal takes the same method and object as the subscription. The change after it must leave
    // the list at three.
    stat.UpdatedEvent.Remove<&Recorder::OnUpdated>(&r);
    stat.AddConstant(1);
    EXPECT_EQ(r.seen.size(), 3u);
}

TEST(StatTest, UnknownApplyAsChangesNothing) {
    Stat stat(10, Stat::Type::Damage);
    Recorder r;
    stat.UpdatedEvent.Add<&Recorder::OnUpdated>(&r);
    // The cast makes a value outside the named ways of applying. The amount must be dropped
    // without an event, unlike adding 0, which does raise one.
    stat.Add(5, static_cast<Stat::ApplyAs>(7));
    EXPECT_TRUE(r.seen.empty());
    EXPECT_FLOAT_EQ(stat.GetValue(), 10);
    EXPECT_FLOAT_EQ(stat.constant, 0);
    EXPECT_FLOAT_EQ(stat.multiplier, 1);
}

using StatManagerTest = testing_support::EngineTest;

TEST_F(StatManagerTest, CreationRecalculatesAuthoredStatsAndLookupTakesTheFirstOfAType) {
    auto first = std::make_shared<Stat>(5, Stat::Type::Damage);
    first->minValue = 8;  // authored minimum above the start: applied at creation
    auto second = std::make_shared<Stat>(50, Stat::Type::Damage);
    Recorder r;
    // Subscribed before the build, because the recalculation under test happens while the manager
    // is being created.
    first->UpdatedEvent.Add<&Recorder::OnUpdated>(&r);
    engine::GameObject* g = engine::GameObject::Create("Stats");
    game::PlayerStatManager* manager = nullptr;
    engine->Build([&] {
        manager = g->AddComponent<game::PlayerStatManager>();
        manager->stats = {first, second};
    });
    // Setting the minimum raised nothing by itself; the single event is the manager's
    // recalculation, which lifts 5 to 8.
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_FLOAT_EQ(first->GetValue(), 8);
    // Two stats share this type, and the one listed first is found. A type without a stat gives
    // null.
    EXPECT_EQ(manager->GetStat(Stat::Type::Damage), first);
    EXPECT_EQ(manager->GetStat(Stat::Type::MaxHealth), nullptr);
    // The manager also holds this stat, which can therefore outlive the recorder, so the handler
    // is taken off before the recorder goes.
    first->UpdatedEvent.Remove<&Recorder::OnUpdated>(&r);
}

}  // namespace

/*
 * Checks weighted picking and the list helpers for random picks, shuffling and sorting by
 * distance. Randomness is kept repeatable in two ways: a fixed seed where the spread of many draws
 * matters, and a forced value where one exact outcome is expected. A forced value stays in force
 * until it is cleared, so tests that go on to real draws clear it first. The sorting tests name
 * each object after its x position and then compare names.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/random/OvrelArrayExtensions.h"
#include "kit/random/OvrelListExtensions.h"
#include "kit/random/WeightedRandomizer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ovrel::IWeighted;
using ovrel::OvrelArrayExtensions;
using ovrel::OvrelListExtensions;
using ovrel::WeightedRandomizer;

namespace {

struct Item : IWeighted {
    std::string name;
    float weight = 0;
    Item(std::string n, float w) : name(std::move(n)), weight(w) {}
    float GetWeight() const override { return weight; }
};
using Pick = WeightedRandomizer<const Item*>;

class WeightedRandomTest : public testing_support::EngineTest {
  protected:
    // Together the weights make 10, so light, heavy and big stand for 10, 30 and 60 percent, and
    // none for nothing.
    Item light{"light", 1}, heavy{"heavy", 3}, none{"none", 0}, big{"big", 6};
};

TEST_F(WeightedRandomTest, ArgumentErrorsCarryTheirMessages) {
    try {
        Pick::Select({});
        // Reached only if no exception came; the message check in the handler would otherwise be
        // skipped without notice.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "weightedList.Count is zero.");
    }
    for (int count : {0, -1}) {
        try {
            Pick::SelectMultiple({&light}, count, false);
            FAIL();
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "count must be larger than 0.");
        }
    }
    // The count is valid here, so the empty list alone causes the error, and its type differs from
    // that of a bad count.
    EXPECT_THROW(Pick::SelectMultiple({}, 1, true), std::invalid_argument);
}

// Chi-square goodness of fit over a fixed seed: weights 1, 3, 6 and 0.
TEST_F(WeightedRandomTest, PicksFollowTheirWeights) {
    Random::InitState(12345);
    const std::vector<const Item*> items{&light, &none, &heavy, &big};
    std::map<const Item*, int> counts;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++counts[Pick::Select(items)];
    EXPECT_EQ(counts[&none], 0);
    double chi2 = 0;
    // The zero-weight item is left out, because its expected count of 0 would be a divisor; it was
    // checked on its own above.
    for (const Item* it : {&light, &heavy, &big}) {
        const double expected = n * it->weight / 10.0;
        // The expected counts are 2000, 6000 and 12000. If light came out 2060 times, it would add
        // 60 * 60 / 2000 = 1.8.
        chi2 += (counts[it] - expected) * (counts[it] - expected) / expected;
    }
    EXPECT_LT(chi2, 13.82);  // 2 degrees of freedom, p = 0.001
    // Picking works in sorted order, but the caller's list must keep the order it came in.
    EXPECT_EQ(std::vector<const Item*>(items),
              (std::vector<const Item*>{&light, &none, &heavy, &big}));  // untouched
}

TEST_F(WeightedRandomTest, TheTopOfTheRangeAndAllZeroWeightsGiveTheLastSortedItem) {
    Random::Force(1.0f);
    // big is the second argument but the last by weight, so the top draw shows that the picker
    // sorts before it walks the weights.
    EXPECT_EQ(Pick::Select({&heavy, &big, &light}), &big);
    Random::ClearForced();
    Item z1{"z1", 0}, z2{"z2", 0};
    const Item* got = Pick::Select({&z1, &z2});
    // With a total of 0 the weights favour neither item; the test asks only that one of the two
    // comes back.
    EXPECT_TRUE(got == &z1 || got == &z2);
    EXPECT_EQ(Pick::Select({&none}), &none);  // a single item, whatever its weight
}

TEST_F(WeightedRandomTest, UniqueSelectionStopsWhenTheListRunsOut) {
    auto picked = Pick::SelectMultiple({&light, &heavy, &big}, 10, true);
    ASSERT_EQ(picked.size(), 3u);
    // std::unique finds neighbours only, so the pointers are sorted first. It returns the end when
    // there was no duplicate.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(std::unique(picked.begin(), picked.end()), picked.end());
    // Without uniqueness an item can be drawn again, so two items are enough for seven picks.
    EXPECT_EQ(Pick::SelectMultiple({&light, &heavy}, 7, false).size(), 7u);
}

// A unique selection never holds more than the list, so a count beyond it
// (up to INT_MAX) returns each item once and reserves no more than the list.
TEST_F(WeightedRandomTest, AUniqueSelectionWithAHugeCountReturnsEachItemOnce) {
    const std::vector<const Item*> items{&light, &heavy, &big};
    // Starts at the exact list size and one above it, then goes up to the largest int, where
    // adding one to the count would overflow.
    for (const int count : {3, 4, 1000, 1 << 30, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(count);
        std::vector<const Item*> picked;
        ASSERT_NO_THROW(picked = Pick::SelectMultiple(items, count, true));
        ASSERT_EQ(picked.size(), 3u);
        // Checks the memory as well as the result: reserving for INT_MAX pointers of 8 bytes would
        // ask for about 16 GiB.
        EXPECT_LE(picked.capacity(), 3u);
        std::sort(picked.begin(), picked.end());
        // A unique selection has no fixed order, so both sides are sorted by address before they
        // are compared.
        std::vector<const Item*> expected = items;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(picked, expected);
    }
    // Fewer than the list: that many distinct items, reserved for that many.
    auto two = Pick::SelectMultiple(items, 2, true);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_LE(two.capacity(), 2u);
    EXPECT_NE(two[0], two[1]);
    // Non-unique: the count is what it returns, whatever the list's size.
    const auto many = Pick::SelectMultiple({&light, &heavy}, 50, false);
    EXPECT_EQ(many.size(), 50u);
    EXPECT_EQ(Pick::SelectMultiple({&light}, INT_MAX, true), (std::vector<const Item*>{&light}));
}

TEST_F(WeightedRandomTest, RandomPicksFromLists) {
    std::vector<int> empty;
    int e = 42;
    EXPECT_FALSE(OvrelListExtensions::TryGetRandom(empty, e));
    // A failed pick overwrites the output with 0; the 42 does not survive.
    EXPECT_EQ(e, 0);
    EXPECT_FALSE(OvrelListExtensions::TryPopRandom(empty, e));
    std::vector<int> one{7};
    EXPECT_TRUE(OvrelListExtensions::TryPopRandom(one, e));
    EXPECT_EQ(e, 7);
    EXPECT_TRUE(one.empty());
    // 0.99 * 3 = 2.97 falls in the last slot, index 2, which holds the 3.
    Random::Force(0.99f);
    std::vector<int> three{1, 2, 3};
    EXPECT_TRUE(OvrelListExtensions::TryGetRandom(three, e));
    EXPECT_EQ(e, 3);
    // TryGetRandom leaves the list as it was, while TryPopRandom above removed what it returned.
    EXPECT_EQ(three.size(), 3u);
}

TEST_F(WeightedRandomTest, ShuffleIsAPermutationDrawnFromTheGenerator) {
    Random::Force(0.0f);  // j = i every step: nothing moves
    std::vector<int> v(10);
    std::iota(v.begin(), v.end(), 0);
    OvrelListExtensions::Shuffle(v);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    Random::ClearForced();
    // The fixed seed makes the shuffle repeatable, so the check that the order changed gives the
    // same answer on each run.
    Random::InitState(3);
    OvrelListExtensions::Shuffle(v);
    EXPECT_FALSE(std::is_sorted(v.begin(), v.end()));
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    // Sorted again, the values must be 0 to 9, so the shuffle lost and repeated nothing.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    std::vector<int> single{5};
    OvrelListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{5});
}

class SortByDistanceTest : public testing_support::EngineTest {
  protected:
    std::vector<Transform*> At(std::initializer_list<float> xs) {
        std::vector<Transform*> out;
        for (float x : xs) {
            // The name is x cut to a whole number, so an expected order can be read straight from
            // the names.
            GameObject* g = GameObject::Create(std::to_string(static_cast<int>(x)));
            g->transform().SetPosition({x, 0, 0});
            out.push_back(&g->transform());
        }
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Transform*>& v) {
        std::vector<std::string> out;
        for (auto* t : v) out.push_back(t->name());
        return out;
    }
};

TEST_F(SortByDistanceTest, SortsTheWholeListOrOnlyARange) {
    auto v = At({9, 1, 5, 3, 7});
    OvrelListExtensions::SortByDistance(v, {0, 0, 0});
    EXPECT_EQ(Names(v), (std::vector<std::string>{"1", "3", "5", "7", "9"}));
    auto w = At({9, 8, 1, 5, 3, 0});
    // Start 1 and length 4 cover 8, 1, 5 and 3. The 0 at the end is the nearest of all, yet it
    // stays in place because it lies outside the range.
    OvrelListExtensions::SortByDistance(w, {0, 0, 0}, 1, 4);
    EXPECT_EQ(Names(w), (std::vector<std::string>{"9", "1", "3", "5", "8", "0"}));
    // Measured from x = 2, the 1 is 1 away and the 9 is 7 away, so the first two change places.
    // The span sorts the vector's own elements.
    OvrelArrayExtensions::SortByDistance(std::span<Transform*>(w), {2, 0, 0}, 0, 2);
    EXPECT_EQ(Names(w), (std::vector<std::string>{"1", "9", "3", "5", "8", "0"}));
}

TEST_F(SortByDistanceTest, ARangeOutsideTheListThrowsAndSortsNothing) {
    auto v = At({3, 2, 1});
    struct Case {
        int start, length;
    };
    // In turn: a negative start, a length past the end, a range that ends at 4 of 3, a start past
    // the end even with nothing to sort, and a negative length.
    for (const Case c : {Case{-1, 2}, Case{0, 4}, Case{2, 2}, Case{4, 0}, Case{1, -1}}) {
        EXPECT_THROW(OvrelListExtensions::SortByDistance(v, {0, 0, 0}, c.start, c.length), std::out_of_range)
            << c.start << " " << c.length;
        EXPECT_EQ(Names(v), (std::vector<std::string>{"3", "2", "1"}));
    }
    // A start equal to the size is allowed as long as the range is empty.
    EXPECT_NO_THROW(OvrelListExtensions::SortByDistance(v, {0, 0, 0}, 3, 0));
}

}  // namespace

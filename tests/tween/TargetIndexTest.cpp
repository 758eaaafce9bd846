// The target index against a std::map kept beside it: after every step each
// key is found with its own list and every erased key is gone, also when
// erasing from the middle of a probe run and when the table grows. For real
// objects, the id-checked lookup answers as the plain one does throughout.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/tween/TargetIndex.h"

namespace {

using engine::Object;
using engine::tween::TargetIndex;
using engine::tween::Tween;

// Addresses only: the index never reads through its keys.
const Object* Key(std::uintptr_t i) {
    return reinterpret_cast<const Object*>(0x10000 + i * 16);
}
Tween* Mark(std::uintptr_t i) {
    return reinterpret_cast<Tween*>(0x90000000 + i * 8);
}

void ExpectSame(const TargetIndex& index, const std::map<std::uintptr_t, Tween*>& oracle,
                std::uintptr_t keys) {
    ASSERT_EQ(index.size(), oracle.size());
    for (std::uintptr_t k = 0; k < keys; ++k) {
        const TargetIndex::List* list = index.Find(Key(k));
        const auto it = oracle.find(k);
        if (it == oracle.end()) {
            EXPECT_EQ(list, nullptr) << "key " << k;
        } else {
            ASSERT_NE(list, nullptr) << "key " << k;
            EXPECT_EQ(*list, std::vector<Tween*>{it->second}) << "key " << k;
        }
    }
}

struct Case {
    const char* name;
    std::uintptr_t keys;  // keys drawn from 0..keys-1
    int steps;
    int eraseOneIn;  // of the steps, one in this many erases
};

class TargetIndexTest : public testing::TestWithParam<Case> {};

TEST_P(TargetIndexTest, MatchesAMapThroughAddsAndErases) {
    const Case c = GetParam();
    TargetIndex index;
    std::map<std::uintptr_t, Tween*> oracle;
    std::mt19937 random(7);
    for (int step = 0; step < c.steps; ++step) {
        const std::uintptr_t k = random() % c.keys;
        if (static_cast<int>(random() % static_cast<unsigned>(c.eraseOneIn)) == 0) {
            index.Erase(Key(k));
            oracle.erase(k);
        } else if (!oracle.count(k)) {
            index.Get(Key(k), static_cast<int>(k) + 1).push_back(Mark(k));
            oracle[k] = Mark(k);
        } else {
            EXPECT_EQ(index.Get(Key(k), static_cast<int>(k) + 1),
                      std::vector<Tween*>{Mark(k)});  // found, not made again
        }
        if (step % 97 == 0) ExpectSame(index, oracle, c.keys);
    }
    ExpectSame(index, oracle, c.keys);
    for (std::uintptr_t k = 0; k < c.keys; ++k) index.Erase(Key(k));
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.Find(Key(0)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tables, TargetIndexTest,
                         testing::Values(Case{"FewKeysManyErases", 12, 3000, 2},
                                         Case{"GrowsWhileErasing", 3000, 20000, 3},
                                         Case{"MostlyAdds", 5000, 8000, 20}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// An object the id check can read.
class Thing : public Object {
  public:
    const std::string& name() const override { return name_; }

  private:
    std::string name_ = "thing";
};

TEST_P(TargetIndexTest, LiveLookupMatchesThePlainOneThroughAddsAndErases) {
    const Case c = GetParam();
    std::vector<std::unique_ptr<Thing>> things;
    for (std::uintptr_t k = 0; k < c.keys; ++k) things.push_back(std::make_unique<Thing>());
    TargetIndex index;
    std::mt19937 random(11);
    const auto expectSame = [&] {
        for (std::uintptr_t k = 0; k < c.keys; ++k)
            ASSERT_EQ(index.FindLive(things[k].get()), index.Find(things[k].get())) << "key " << k;
    };
    for (int step = 0; step < c.steps; ++step) {
        const Thing* t = things[random() % c.keys].get();
        if (static_cast<int>(random() % static_cast<unsigned>(c.eraseOneIn)) == 0) {
            index.Erase(t);
        } else {
            index.Get(t, t->GetInstanceID()).push_back(Mark(0));
        }
        if (step % 97 == 0) expectSame();
    }
    expectSame();
}

TEST(TargetIndex, AnAddressReusedWhileItsOldListIsHeldIsFoundForTheNewObject) {
    const Thing reused;
    TargetIndex index;
    // The old object at this address was given with another id, and its list is still held.
    index.Get(&reused, reused.GetInstanceID() + 1000).push_back(Mark(1));
    index.Get(&reused, reused.GetInstanceID()).push_back(Mark(2));
    ASSERT_NE(index.FindLive(&reused), nullptr);
    EXPECT_EQ(*index.FindLive(&reused), (std::vector<Tween*>{Mark(1), Mark(2)}));
    index.Erase(&reused);
    EXPECT_EQ(index.FindLive(&reused), nullptr);
}

TEST(TargetIndex, NullAndUnknownTargetsHaveNoList) {
    TargetIndex index;
    EXPECT_EQ(index.Find(nullptr), nullptr);
    EXPECT_EQ(index.Find(Key(1)), nullptr);
    index.Erase(Key(1));
    index.Get(Key(2), 3).push_back(Mark(2));
    EXPECT_EQ(index.Find(Key(1)), nullptr);
    EXPECT_EQ(index.size(), 1u);
    EXPECT_EQ(index.FindLive(nullptr), nullptr);
    const Thing never;
    EXPECT_EQ(index.FindLive(&never), nullptr);
}

}  // namespace

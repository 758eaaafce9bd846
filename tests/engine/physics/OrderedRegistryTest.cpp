#include "platform/engine/physics/OrderedRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Item {
    int id;
    int GetInstanceID() const { return id; }
};

std::vector<int> Ids(engine::OrderedRegistry<Item>& registry) {
    std::vector<int> ids;
    for (const Item* item : registry.items()) ids.push_back(item->id);
    return ids;
}

// Removals in any position keep the others in the order they were added, and
// lookups by id stay right across the compaction that closes the holes.
TEST(OrderedRegistryTest, RemovalsKeepTheOrderAndTheLookups) {
    std::vector<Item> items = {{1}, {2}, {3}, {4}, {5}};
    engine::OrderedRegistry<Item> registry;
    for (Item& item : items) registry.Add(&item);
    registry.Remove(&items[1]);
    registry.Remove(&items[4]);
    registry.Remove(&items[1]);  // a second removal changes nothing
    EXPECT_EQ(registry.size(), 3u);
    EXPECT_EQ(registry.Find(2), nullptr);
    EXPECT_EQ(Ids(registry), (std::vector<int>{1, 3, 4}));
    for (const int id : {1, 3, 4}) EXPECT_EQ(registry.Find(id)->id, id);

    Item six{6};
    registry.Add(&six);
    registry.Remove(&items[0]);
    EXPECT_EQ(Ids(registry), (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(registry.Find(6), &six);
    EXPECT_EQ(registry.Find(4), &items[3]);
}

}  // namespace

// The chest's item: its bonus goes to the inventory at once, then it rises
// over the player with its model and label and vanishes.
#include <gtest/gtest.h>

#include "game/player/Item.h"
#include "platform/engine/core/Time.h"
#include "tests/game/player/TestPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::Stat;

class ItemTest : public testing_support::EngineTest {
  protected:
    // Puts a whole item under test, with a player unless the caller asks for none. The four models
    // start inactive, so a model found active later was switched on by InitializeItem. The item's
    // itemText is not set here: the item has to find the label's Text among its children.
    void Build(bool withPlayer = true) {
        engine->Build([&] {
            if (withPlayer) player = player_test::BuildPlayer({3, 0, 3});
            GameObject* g = GameObject::Create("Item");
            g->transform().SetPosition({5, 1, 5});
            item = g->AddComponent<game::Item>();
            GameObject* models = GameObject::Create("Models", &g->transform());
            item->mesh = &models->transform();
            auto model = [&](const char* name) {
                GameObject* m = GameObject::Create(name, &models->transform());
                m->SetActive(false);
                return m;
            };
            item->vest = model("Vest");
            item->gloves = model("Gloves");
            item->pants = model("Pants");
            item->shoes = model("Shoes");
            GameObject* label = GameObject::Create("Label", &g->transform());
            label->AddComponent<engine::Text>()->SetAlpha(0);
        });
        // One frame runs before a test touches the item, so the components' first-frame work is
        // already done.
        Step();
    }
    // Asks the current manager on each call, so after a Restart the stat comes from the new scene.
    std::shared_ptr<Stat> StatOf(Stat::Type type) { return game::PlayerStatManager::instance->GetStat(type); }
    int ActiveModels() const {
        int n = 0;
        for (auto* m : {item->vest.get(), item->gloves.get(), item->pants.get(), item->shoes.get()})
            n += m->activeSelf() ? 1 : 0;
        return n;
    }

    GameObject* player = nullptr;
    game::Item* item = nullptr;
};

TEST_F(ItemTest, EachTypeShowsItsModelAndLabel) {
    struct Case {
        Stat::Type type;
        float bonus;
        const char* model;
        const char* label;
    };
    // The fractional bonuses check that labels drop trailing zeros, as in +0.5 and +1.25.
    // AttackRange has no model, so for it only the label appears.
    const Case cases[] = {{Stat::Type::Damage, 5, "Pants", "+5 DMG"},
                          {Stat::Type::MaxHealth, 20, "Vest", "+20 Max HP"},
                          {Stat::Type::MoveSpeed, 0.5f, "Shoes", "+0.5 Speed"},
                          {Stat::Type::FireRate, 1.25f, "Gloves", "+1.25 Fire Rate"},
                          {Stat::Type::AttackRange, 2, nullptr, "+2 Range"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        Build();
        // Must be read ahead of InitializeItem, which adds the bonus inside the call: a Damage
        // constant of x has to read x + 5 straight after it, with no frame in between.
        const float before = StatOf(c.type)->constant;
        item->InitializeItem(c.type, c.bonus);
        EXPECT_FLOAT_EQ(StatOf(c.type)->constant, before + c.bonus) << "applied at once";
        EXPECT_EQ(item->itemText->text, c.label);
        EXPECT_EQ(ActiveModels(), c.model ? 1 : 0);
        const GameObject* model = item->GetItemMesh(c.type);
        EXPECT_EQ(model ? model->name() : "", c.model ? c.model : "");
        EXPECT_TRUE(!model || model->activeSelf());
    }
    EXPECT_EQ(game::Item::GetStatName(static_cast<Stat::Type>(42)), "");
}

// Twelve steps of 0.1 s pass 1.2 s of real time at time scale 0, yet the item arrives 2 units
// above the player, so the rise can't depend on scaled time. Another 1.1 s sees the model shrunk
// to nothing and the label at 2.5, and 2.5 s more outlasts the 2 s wait before destruction.
TEST_F(ItemTest, ItRisesOverThePlayerOnTheUnscaledClockThenVanishes) {
    Build();
    engine::Time::SetTimeScale(0);
    item->InitializeItem(Stat::Type::Damage, 5);
    EXPECT_EQ(item->transform().parent(), &player->transform());
    Steps(12, 0.1);
    EXPECT_EQ(item->transform().localPosition(), (engine::Vector3{0, 2, 0}));
    engine::Time::SetTimeScale(1);
    // The Ref turns false once the item is destroyed, while the raw item pointer would dangle, so
    // the last check goes through the Ref.
    engine::Ref<game::Item> ref(item);
    Steps(11, 0.1);
    EXPECT_EQ(item->mesh->localScale(), engine::Vector3{});
    EXPECT_NEAR(item->itemText->transform().localPosition().y, 2.5f, 1e-4f);
    Steps(25, 0.1);
    EXPECT_FALSE(ref) << "destroyed 2 s after the shrink";
}

TEST_F(ItemTest, WithoutAPlayerTheItemLogsAnErrorAndIsDestroyed) {
    Build(false);
    engine::Ref<game::Item> ref(item);
    item->InitializeItem(Stat::Type::Damage, 5);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(log->Count(engine::LogType::Error, "No player inventory"), 1);
}

}  // namespace

// The player's health, its record, and the inventory's saved bonuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/player/PlayerInventory.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "kit/saves/SaveUtility.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::PlayerInventory;
using game::PlayerUnit;
using game::Stat;

// Runs the player's health and inventory inside a built scene and checks three results against
// each other: the value in memory, the events raised and the record on disk. Build makes the stats
// object and the player, steps one frame so that both load, and only then hooks the counters
// through Listen. Rebuild repeats that over the same data folder, which is how a test sees what
// one run leaves for the next. Each build replaces the pointers to the player and its components,
// so a test must not keep an older one across Rebuild.
struct Counts {
    int updated = 0, damaged = 0, healed = 0, deaths = 0, invincible = 0;
    float lastUpdated = -1, lastHealed = -1;
    // Starts as true so that the check for false passes only if the death handler ran and found no
    // file. If death were never raised, the flag would stay true and the test would fail.
    bool fileExistedAtDeath = true;
};

class PlayerUnitTest : public testing_support::EngineTest {
  protected:
    // A stat manager with all five stats and the player object, started.
    void Build(float maxHealth = 100) {
        engine->Build([&] {
            auto* statsObject = engine::GameObject::Create("Stats");
            auto* manager = statsObject->AddComponent<game::PlayerStatManager>();
            manager->stats = {std::make_shared<Stat>(maxHealth, Stat::Type::MaxHealth),
                              std::make_shared<Stat>(10, Stat::Type::Damage),
                              std::make_shared<Stat>(5, Stat::Type::MoveSpeed),
                              std::make_shared<Stat>(8, Stat::Type::AttackRange),
                              std::make_shared<Stat>(2, Stat::Type::FireRate)};
            player = engine::GameObject::Create("Player");
            unit = player->AddComponent<PlayerUnit>();
            // The hit tests count frames against this half second, so changing it means changing
            // their step counts too.
            unit->afterDamageInvincibilityDuration = 0.5f;
            inventory = player->AddComponent<PlayerInventory>();
        });
        // The load happens in this frame, before any counter is attached. Swapping the two calls
        // would count events raised at load and break checks such as the one for zero updates
        // after a cancelled hit.
        Step();
        Listen();
    }
    // Tears the scene down and builds it again over the same data folder, as
    // a second run of the game does.
    void Rebuild(float maxHealth = 100) {
        Restart();
        // The counters belong to the fixture and outlive the scene, so they are zeroed here, or
        // totals from the first run would carry over into the second.
        counts = {};
        Build(maxHealth);
    }
    void Listen() {
        unit->CurrentHealthUpdatedEvent.Add([this](float h) {
            ++counts.updated;
            counts.lastUpdated = h;
        });
        unit->DamagedEvent.Add([this](PlayerUnit::HealthChangeArgs&) { ++counts.damaged; });
        unit->HealedEvent.Add([this](PlayerUnit::HealthChangeArgs& a) {
            ++counts.healed;
            counts.lastHealed = a.healthChange;
        });
        unit->DeathEvent.Add([this] {
            ++counts.deaths;
            // The file is looked up inside the handler because a check after the hit could not
            // tell whether the record went before or after the death event.
            counts.fileExistedAtDeath = std::filesystem::exists(HealthFile());
        });
        unit->InvincibleTriggeredEvent.Add([this] { ++counts.invincible; });
    }
    std::shared_ptr<Stat> StatOf(Stat::Type t) { return game::PlayerStatManager::instance->GetStat(t); }
    std::filesystem::path HealthFile() const { return data.path() / "PlayerHealth.ovrel"; }
    float SavedHealth() {
        auto saved = ovrel::SaveUtility::LoadFromDisk<PlayerUnit::Data>(PlayerUnit::SAVE_NAME);
        // A missing record gives -1, which no test expects as a health, so an unsaved value cannot
        // pass for a saved one.
        return saved ? saved->currentHealth : -1;
    }
    void WriteFile(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the text is on disk before the next build reads it. Any earlier content of the file is
        // replaced.
        std::ofstream(data.path() / name) << text;
    }

    engine::GameObject* player = nullptr;
    PlayerUnit* unit = nullptr;
    PlayerInventory* inventory = nullptr;
    Counts counts;
};

TEST_F(PlayerUnitTest, FirstRunStartsAtFullHealthAndSavesIt) {
    Build();
    EXPECT_TRUE(unit->loaded);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100);
    EXPECT_FLOAT_EQ(SavedHealth(), 100);
}

TEST_F(PlayerUnitTest, SavedHealthAboveTheMaximumLoadsClampedAndIsSavedBack) {
    WriteFile("PlayerHealth.ovrel", R"({"currentHealth":80})");
    // The saved 80 does not fit under a maximum of 50, so it loads as 50. The record must then
    // also read 50, not the 80 written above.
    Build(50);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 50);
    EXPECT_FLOAT_EQ(SavedHealth(), 50);
}

TEST_F(PlayerUnitTest, SavedHealthOfZeroOrLessStartsAtFullHealth) {
    for (const char* text :
         {R"({"currentHealth":0})", R"({"currentHealth":-3})", R"({"currentHealth":null})"}) {
        // Each pass overwrites the record the previous run left. A null has to end like 0 and -3,
        // with a living unit at full health.
        WriteFile("PlayerHealth.ovrel", text);
        Rebuild();
        EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100) << text;
        EXPECT_TRUE(unit->IsAlive()) << text;
    }
}

TEST_F(PlayerUnitTest, HitsWithinTheInvincibilityAreIgnored) {
    Build();
    unit->TakeDamage(30);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 70);
    EXPECT_EQ(counts.invincible, 1);
    unit->TakeDamage(30);  // same moment
    // Frames are a sixtieth of a second, so 12 of them make 0.2 s.
    Steps(12);             // 0.2 s: still inside the 0.5 s
    unit->TakeDamage(30);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 70);
    EXPECT_EQ(counts.damaged, 1);
    // With the 12 before, 32 frames or about 0.53 s have passed since the first hit, just beyond
    // its 0.5 s. The next hit lands and takes 70 to 40. Had the ignored hit at 0.2 s renewed the
    // protection, it would last until 0.7 s and this hit would be lost.
    Steps(20);
    unit->TakeDamage(30);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 40);
    EXPECT_FLOAT_EQ(SavedHealth(), 40);
}

TEST_F(PlayerUnitTest, InvincibilityWhileInvincibleExtendsWithoutTheEvent) {
    Build();
    unit->GiveInvincibility(1);
    unit->GiveInvincibility(1);
    EXPECT_EQ(counts.invincible, 1);
    // No frame passes between the calls, so the clock is the same for both. The second call adds
    // its second to the current end, giving now + 2; restarting from now would give now + 1.
    EXPECT_NEAR(unit->invincibilityEndTimestamp, engine::Time::time() + 2, 1e-6);
}

TEST_F(PlayerUnitTest, AListenerZeroingTheHitCancelsIt) {
    Build();
    // The arguments come by reference, so the listener edits the amount the unit goes on to use. A
    // zero stops the hit before it has any effect: no damage event, no health update and no
    // invincibility.
    unit->AboutToTakeDamageEvent.Add([](PlayerUnit::HealthChangeArgs& a) { a.healthChange = 0; });
    unit->TakeDamage(30);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100);
    EXPECT_EQ(counts.damaged, 0);
    EXPECT_EQ(counts.invincible, 0);
    EXPECT_EQ(counts.updated, 0);
}

TEST_F(PlayerUnitTest, AListenerCanChangeTheAmount) {
    Build();
    unit->AboutToTakeDamageEvent.Add([](PlayerUnit::HealthChangeArgs& a) { a.healthChange *= 2; });
    unit->TakeDamage(10);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 80);
}

TEST_F(PlayerUnitTest, DeathErasesTheRecordAfterTheDamageEventAndRaisesDeathOnce) {
    Build();
    ASSERT_TRUE(std::filesystem::exists(HealthFile()));
    // One counter stamps both handlers, giving damage 1 and death 2. If neither event came, both
    // stamps would stay 0 and the less-than check would fail.
    int order = 0, damagedAt = 0, deathAt = 0;
    unit->DamagedEvent.Add([&](PlayerUnit::HealthChangeArgs&) { damagedAt = ++order; });
    unit->DeathEvent.Add([&] { deathAt = ++order; });
    // A hit of 150 on 100 health stops at 0 and does not go to -50.
    unit->TakeDamage(150);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 0);
    EXPECT_FALSE(unit->IsAlive());
    EXPECT_EQ(counts.deaths, 1);
    EXPECT_FALSE(counts.fileExistedAtDeath);
    EXPECT_LT(damagedAt, deathAt);
    // One second outlasts the 0.5 s of invincibility, so the next hit is refused because the unit
    // is dead and not because it is still protected.
    Steps(60);
    unit->TakeDamage(10);
    EXPECT_EQ(counts.deaths, 1);
    EXPECT_EQ(counts.damaged, 1);
}

TEST_F(PlayerUnitTest, NothingRevivesADeadUnitOrWritesItsRecord) {
    Build();
    unit->TakeDamage(150);
    ASSERT_FALSE(std::filesystem::exists(HealthFile()));
    // The fatal hit may raise updates of its own, so the count is taken after it and compared
    // later, instead of expecting zero.
    const int updates = counts.updated;
    unit->Heal(50);
    unit->SetCurrentHealth(80);
    // On a living unit a gain in maximum health heals by that gain. Here the maximum goes from 100
    // to 120 and then to 80, and health has to stay at 0 through both.
    StatOf(Stat::Type::MaxHealth)->AddConstant(20);
    StatOf(Stat::Type::MaxHealth)->AddConstant(-40);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 0);
    EXPECT_EQ(counts.healed, 0);
    EXPECT_EQ(counts.updated, updates);
    EXPECT_FALSE(std::filesystem::exists(HealthFile()));
    // Death removed the record, so this run loads like a first one.
    Rebuild();  // the next run starts alive, at full health
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100);
}

TEST_F(PlayerUnitTest, HealIgnoresTinyAmountsAndReportsTheAmountAskedFor) {
    Build();
    unit->TakeDamage(30);
    unit->Heal(0.005f);
    EXPECT_EQ(counts.healed, 0);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 70);
    // Health can rise only from 70 to 100, yet the event carries the 1000 asked for and not the 30
    // gained.
    unit->Heal(1000);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100);
    EXPECT_EQ(counts.healed, 1);
    EXPECT_FLOAT_EQ(counts.lastHealed, 1000);
}

TEST_F(PlayerUnitTest, MaxHealthGainHealsByTheGainAndALossClamps) {
    Build();
    auto maxHealth = StatOf(Stat::Type::MaxHealth);
    unit->TakeDamage(20);  // 80
    // The maximum rises from 100 to 110, and the gain of 10 takes health from 80 to 90. It goes
    // through the healed event like any other heal.
    maxHealth->SetStartingValue(110);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 90);
    EXPECT_EQ(counts.healed, 1);
    EXPECT_FLOAT_EQ(counts.lastHealed, 10);
    unit->Heal(5);  // 95
    // Health of 95 is over the new maximum and is cut to 90. The cut is saved, but it is not a
    // heal, so the healed count stays at 2.
    maxHealth->SetStartingValue(90);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 90);
    EXPECT_EQ(counts.healed, 2);  // only the explicit heal
    EXPECT_FLOAT_EQ(SavedHealth(), 90);
}

TEST_F(PlayerUnitTest, HealthAndItemsAreKeptAcrossTwoRuns) {
    Build();
    unit->TakeDamage(30);
    inventory->AddItem(Stat::Type::MaxHealth, 20);  // max 120, heals by 20: 90
    inventory->AddItem(Stat::Type::Damage, 2);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 90);

    // The new stats start from their plain values again, so 120 and 12 can come only from the
    // saved items: 100 + 20 and 10 + 2. Health has to come back as the saved 90; healing by the
    // restored bonus would make it 110.
    Rebuild();
    EXPECT_FLOAT_EQ(StatOf(Stat::Type::MaxHealth)->GetValue(), 120);
    EXPECT_FLOAT_EQ(StatOf(Stat::Type::Damage)->GetValue(), 12);
    // The re-applied max-health bonus does not heal at load.
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 90);
    EXPECT_EQ(counts.healed, 0);
    EXPECT_FLOAT_EQ(inventory->GetLastAddedItemStat(Stat::Type::Damage), 2);
}

TEST_F(PlayerUnitTest, BonusesApplyBeforeHealthWhateverTheComponentOrder) {
    // The inventory before the unit on the object.
    engine->Build([&] {
        auto* manager = engine::GameObject::Create("Stats")->AddComponent<game::PlayerStatManager>();
        manager->stats = {std::make_shared<Stat>(100, Stat::Type::MaxHealth)};
        player = engine::GameObject::Create("Player");
        inventory = player->AddComponent<PlayerInventory>();
        // The bonus is put straight into the data before the first frame, standing in for a loaded
        // record. It reaches the stat when the inventory starts, not through the inventory's own
        // AddItem.
        inventory->data.AddItem(Stat::Type::MaxHealth, 25);
        unit = player->AddComponent<PlayerUnit>();
    });
    Step();
    EXPECT_FLOAT_EQ(StatOf(Stat::Type::MaxHealth)->GetValue(), 125);
    // There is no health record, so the unit fills up to the maximum, which must already hold the
    // bonus: 100 + 25.
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 125);
}

using InventoryTest = PlayerUnitTest;

TEST_F(InventoryTest, ItemsOfOneTypeShareAnEntryAndRaiseTheStatConstant) {
    Build();
    int added = 0;
    inventory->ItemAddedEvent.Add([&] { ++added; });
    inventory->AddItem(Stat::Type::Damage, 2);
    inventory->AddItem(Stat::Type::Damage, 3);
    // The checks below index the first entry, so a wrong size has to end the test here.
    ASSERT_EQ(inventory->data.items.size(), 1u);
    // The total sums both items, 2 + 3, while the last bonus keeps only the newer 3.
    EXPECT_FLOAT_EQ(inventory->data.items[0].totalBonus, 5);
    EXPECT_FLOAT_EQ(inventory->data.items[0].lastBonus, 3);
    EXPECT_FLOAT_EQ(StatOf(Stat::Type::Damage)->constant, 5);
    EXPECT_FLOAT_EQ(StatOf(Stat::Type::Damage)->multiplier, 1);
    EXPECT_EQ(added, 2);
    // A type that was never collected answers 0.
    EXPECT_FLOAT_EQ(inventory->GetLastAddedItemStat(Stat::Type::FireRate), 0);
    // Reading the record back shows that AddItem itself saved the items, with no separate save
    // call.
    auto saved = ovrel::SaveUtility::LoadFromDisk<PlayerInventory::Data>(PlayerInventory::SAVE_NAME);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->items.size(), 1u);
    EXPECT_FLOAT_EQ(saved->items[0].totalBonus, 5);
}

TEST_F(InventoryTest, EntriesKeepTheOrderTypesWereFirstCollected) {
    Build();
    inventory->AddItem(Stat::Type::FireRate, 1);
    inventory->AddItem(Stat::Type::Damage, 1);
    // The second item of this type joins the existing entry, so there are still two entries and
    // the type keeps its first place.
    inventory->AddItem(Stat::Type::FireRate, 1);
    ASSERT_EQ(inventory->data.items.size(), 2u);
    EXPECT_EQ(inventory->data.items[0].itemType, Stat::Type::FireRate);
    EXPECT_EQ(inventory->data.items[1].itemType, Stat::Type::Damage);
}

TEST_F(InventoryTest, ASavedEntryWithoutAStatIsSkippedWithAnErrorNamingTheType) {
    // None of the five stats has type 9. Its entry comes first on purpose for the check: the valid
    // one after it must still be applied, taking damage from 10 to 13.
    WriteFile("PlayerInventory.ovrel", R"({"items":[{"itemType":9,"totalBonus":4,"lastBonus":4},)"
                                       R"({"itemType":1,"totalBonus":3,"lastBonus":3}]})");
    Build();
    EXPECT_EQ(log->Count(engine::LogType::Error, "no stat of type 9"), 1);
    EXPECT_FLOAT_EQ(StatOf(Stat::Type::Damage)->GetValue(), 13);
}

}  // namespace

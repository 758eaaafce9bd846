// Totals of gained currencies and their record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/economy/StatisticManager.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/io/Files.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::ResourceType;
using game::StatisticManager;

class StatisticManagerTest : public testing_support::EngineTest {
  protected:
    StatisticManager* Make() {
        return engine::GameObject::Create("Statistics")->AddComponent<StatisticManager>();
    }
    std::filesystem::path File() const { return data.path() / "statistics.ovrel"; }
    // The saved gem total, or -1 without a record.
    int SavedGems() const {
        auto saved = ovrel::SaveUtility::LoadFromDisk<StatisticManager::Data>(StatisticManager::SAVE_NAME);
        return saved ? saved->totalGems : -1;
    }
};

TEST_F(StatisticManagerTest, GainsAddToTheirTotalAndRaiseTheEvent) {
    StatisticManager* stats = Make();
    std::vector<ResourceType> seen;
    stats->ResourceAddedEvent.Add([&](ResourceType t) { seen.push_back(t); });
    stats->AddResource(10, ResourceType::Gem);
    stats->AddResource(2, ResourceType::Ingot);
    stats->AddResource(1, ResourceType::DungeonTicket);
    stats->AddResource(7, static_cast<ResourceType>(5));  // no total, still raised
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::Gem), 10);
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::Ingot), 2);
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::DungeonTicket), 1);
    EXPECT_EQ(stats->GetTotalResourceAmount(static_cast<ResourceType>(5)), 1);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(StatisticManagerTest, TheRecordIsWrittenEveryTwoSecondsOfGameTimeOnly) {
    StatisticManager* stats = Make();
    stats->AddResource(5, ResourceType::Gem);
    Steps(110);  // 1.83 s
    EXPECT_EQ(SavedGems(), -1);
    Steps(15);  // past 2 s
    EXPECT_EQ(SavedGems(), 5);

    // Written again two seconds later even without a change.
    std::filesystem::remove(File());
    Steps(125);
    EXPECT_EQ(SavedGems(), 5);

    // A stopped clock writes nothing.
    std::filesystem::remove(File());
    engine::Time::SetTimeScale(0);
    Steps(600);
    EXPECT_EQ(SavedGems(), -1);
    engine::Time::SetTimeScale(1);
    Steps(125);
    EXPECT_EQ(SavedGems(), 5);
}

TEST_F(StatisticManagerTest, TotalsAreLoadedAtCreation) {
    std::ofstream(File()) << R"({"totalGems":12,"totalIngots":3})";
    StatisticManager* stats = Make();
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::Gem), 12);
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::Ingot), 3);
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::DungeonTicket), 0);
}

// One wrong-typed member rejects the record and the manager starts from zero,
// writing its totals over the file two seconds later: the rejected file is
// kept first, byte for byte, so the 50 gems are not lost for good.
TEST_F(StatisticManagerTest, ARejectedRecordIsKeptBesideItBeforeTheDefaultsAreWritten) {
    const std::string text = R"({"totalGems":50,"totalIngots":"3","totalDungeonTickets":1})";
    std::ofstream(File(), std::ios::binary) << text;
    StatisticManager* stats = Make();
    EXPECT_EQ(stats->GetTotalResourceAmount(ResourceType::Gem), 0);
    Steps(130);  // past the two-second save
    EXPECT_EQ(SavedGems(), 0);
    const auto kept = engine::files::ReadAll(data.path() / "statistics.corrupt");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, text);
    EXPECT_EQ(log->Count(engine::LogType::Error, "statistics.corrupt"), 1);
}

TEST_F(StatisticManagerTest, AGainJustBeforeTheAppClosesIsKept) {
    for (int exit = 0; exit < 3; ++exit) {
        Restart();
        std::filesystem::remove(File());
        StatisticManager* stats = Make();
        Step();
        stats->AddResource(3, ResourceType::Gem);
        if (exit == 0) engine->SetPaused(true);
        if (exit == 1) engine->Quit();
        if (exit == 2) {
            engine::Destroy(stats->gameObject());
            Step();
        }
        EXPECT_EQ(SavedGems(), 3) << "exit " << exit;
    }
}

TEST_F(StatisticManagerTest, NothingIsWrittenAfterEveryRecordWasErased) {
    StatisticManager* stats = Make();
    stats->AddResource(9, ResourceType::Gem);
    ovrel::SaveUtility::EraseAllData();
    Steps(300);
    engine->SetPaused(true);  // neither the pause nor the destroy writes
    engine->SetPaused(false);
    engine::Destroy(stats->gameObject());
    Step();
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The next scene's manager starts from nothing and writes again.
    AddScene(2, "Base", [] {});
    engine->LoadScene(2);
    StatisticManager* next = Make();
    EXPECT_EQ(next->GetTotalResourceAmount(ResourceType::Gem), 0);
    next->AddResource(1, ResourceType::Gem);
    engine->Quit();
    EXPECT_EQ(SavedGems(), 1);
}

}  // namespace

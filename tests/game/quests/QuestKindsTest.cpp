// Each quest kind's progress at start and on update, from the world's own
// records, and what a kind reports when its source is missing.
#include <gtest/gtest.h>

#include <functional>

#include "game/quests/EnterDungeonQuestSO.h"
#include "game/quests/FarmSlotQuestSO.h"
#include "game/quests/LabDoorQuestSO.h"
#include "game/quests/RepairSpaceshipQuestSO.h"
#include "game/quests/ResourceQuestSO.h"
#include "game/quests/SeedQuestSO.h"
#include "game/quests/WorkbenchQuestSO.h"
#include "tests/game/quests/QuestTestScene.h"

namespace quest_test {
namespace {

using game::ResourceType;

// Runs quests of each kind against a built base and compares the progress they report with an
// expected list. A case first writes saved records, then Start builds the scene with its quest,
// then the case acts on the scene; the reports gathered on the way must match in number, order and
// value. The second fixture builds no sources at all and checks the error and the zero that a
// quest gives instead.
class QuestKindsTest : public QuestTest {
  protected:
    std::vector<int> reports;
    // Builds the base with `quest` as the only initial quest and records its reports.
    void Start(const std::shared_ptr<game::QuestSO>& quest) {
        initial = {quest};
        reports.clear();
        // The listener goes on before the build because the quest makes its first report while
        // starting, and that report is the first entry of every expected list.
        quest->QuestProgressUpdatedEvent.Add([this](int p) { reports.push_back(p); });
        BuildQuests();
    }
    game::ResourceController* Row(ResourceType t) const {
        // Looked up on each call, since every case builds a new scene and a stored pointer would
        // belong to an old one.
        return game::ResourceManager::instance->GetResource(t);
    }
};

TEST_F(QuestKindsTest, EachKindAtStartAndOnUpdate) {
    struct Case {
        const char* name;
        // A function and not a ready quest, so that each quest is made after the scene has been
        // reset for its case.
        std::function<std::shared_ptr<game::QuestSO>()> make;
        std::function<void()> before;  // the records before the load
        // These read the fixture's pointers only when called, after the build has set them for the
        // current scene.
        std::function<void()> update;  // what happens in the scene
        std::vector<int> expected;     // reports: at start, then on update
    };
    const Case cases[] = {
        {"enter dungeon, never entered",
         [] { return MakeQuest<game::EnterDungeonQuestSO>("Enter", 1); },
         [] {},
         [this] { dungeon->data.lastTotalDungeonTime = 60; },
         {0}},
        {"enter dungeon after a run",
         [] { return MakeQuest<game::EnterDungeonQuestSO>("Enter", 1); },
         [] {
             game::DungeonManager::Data d;
             // A run time above zero in the record counts as having entered. In the case before,
             // the same value set during play brings no further report, so this kind reads it only
             // at the start.
             d.lastTotalDungeonTime = 60;
             ovrel::SaveUtility::SaveToDisk(game::DungeonManager::SAVE_NAME, d);
         },
         [] {},
         {1}},
        {"resource: spending never lowers the total",
         [] { return MakeQuest<game::ResourceQuestSO>("Gems", 50); },
         [] {
             game::StatisticManager::Data d;
             d.totalGems = 12;
             ovrel::SaveUtility::SaveToDisk(game::StatisticManager::SAVE_NAME, d);
         },
         [this] {
             // The saved total of 12 is the first report and these 10 gems make it 22. Neither the
             // ingots nor the spending adds a report.
             Row(ResourceType::Gem)->AddResource(10, false);
             Row(ResourceType::Ingot)->AddResource(3, false);  // another currency: no report
             Row(ResourceType::Gem)->TrySpendResource(40);
         },
         {12, 22}},
        {"seeds, read after the farm has counted",
         [] { return MakeQuest<game::SeedQuestSO>("Seed", 2); },
         [] {
             game::FarmController::Data d;
             // The first report has to show this saved seed. Converting one more in the scene then
             // gives 2.
             d.convertedSeedCount = 1;
             farm_test::FarmTest::Store(d);
         },
         [this] { converter->ConverSeed(); },
         {1, 2}},
        {"farm slots: only Active ones",
         [] { return MakeQuest<game::FarmSlotQuestSO>("Plant", 2); },
         [] {
             game::FarmController::Data d;
             d.convertedSeedCount = 2;
             // One of the two stored slots counts as active, so the quest starts at 1.
             d.farmSlotStates = {2, 1};
             farm_test::FarmTest::Store(d);
         },
         [this] {
             // Unlocking a slot does cause a report, but the count stays at 1. Only the activation
             // that follows takes it to 2.
             Slot(2)->SetCurrentState(game::FarmSlot::State::Unlocked);
             Slot(1)->SetCurrentState(game::FarmSlot::State::Active);
         },
         {1, 1, 2}},
        {"lab door",
         [] { return MakeQuest<game::LabDoorQuestSO>("Door", 1); },
         [] {},
         [this] { door->Unlock(); },
         {0, 1}},
        {"lab door restored",
         [] { return MakeQuest<game::LabDoorQuestSO>("Door", 1); },
         [] {
             game::LabController::Data d;
             d.spaceshipCrashed = true;
             // An unlock restored from the record is reported at the start, with no unlock event
             // during play.
             d.labDoorUnlocked = true;
             ovrel::SaveUtility::SaveToDisk(game::LabController::SAVE_NAME, d);
         },
         [] {},
         {1}},
        {"spaceship: every part",
         [] { return MakeQuest<game::RepairSpaceshipQuestSO>("Ship", 1); },
         [] {},
         [this] {
             // Progress is all or nothing: the first repaired part still reports 0, and only the
             // second, which completes the ship, reports 1.
             workshop->RepairSpaceshipPart(1);
             workshop->RepairSpaceshipPart(0);
         },
         {0, 0, 1}},
        {"workbench",
         [] { return MakeQuest<game::WorkbenchQuestSO>("Bench", 1); },
         [] {},
         [this] { bench->Unlock(); },
         {0, 1}},
        {"workbench restored",
         [] { return MakeQuest<game::WorkbenchQuestSO>("Bench", 1); },
         [] {
             game::Workbench::Data d;
             d.isUnlocked = true;
             ovrel::SaveUtility::SaveToDisk(game::Workbench::SAVE_NAME, d);
         },
         [] {},
         {1}},
    };
    for (const Case& c : cases) {
        // The reset must come first, so that the records written next are the only ones this case
        // loads.
        Fresh();
        c.before();
        const std::shared_ptr<game::QuestSO> quest = c.make();
        // Errors are compared with the count before the start, so that only those from this case's
        // build and update can fail it.
        const int errors = log->CountOf(engine::LogType::Error);
        Start(quest);
        c.update();
        EXPECT_EQ(reports, c.expected) << c.name;
        EXPECT_EQ(log->CountOf(engine::LogType::Error), errors) << c.name;
        // All cases share one report list, so a finished quest must not be able to write into the
        // next case's results.
        quest->QuestProgressUpdatedEvent.Clear();
    }
}

// A claim drops the kind's handler from its source before the reward flies.
TEST_F(QuestKindsTest, AClaimLeavesNoHandlerOnTheSource) {
    auto quest = MakeQuest<game::ResourceQuestSO>("Gems", 5);
    Start(quest);
    // Counted while the quest is running, so its own handler is included. After the claim, exactly
    // that one must be gone.
    const std::size_t before = stats->ResourceAddedEvent.size();
    // Five gems reach the goal of 5 at once, and the steps below give the claim a little over a
    // second to happen.
    Row(ResourceType::Gem)->AddResource(5, false);
    Steps(65);
    EXPECT_EQ(quests->CompletedCount(), 1);
    EXPECT_EQ(stats->ResourceAddedEvent.size(), before - 1);
    quest->QuestProgressUpdatedEvent.Clear();
}

class MissingSourceTest : public testing_support::EngineTest {};

TEST_F(MissingSourceTest, AKindWithoutItsSourceSaysWhichAndReportsZero) {
    const struct {
        std::shared_ptr<game::QuestSO> quest;
        // Each message begins with its quest's name, and every name is different, so a message can
        // be counted in the whole log without matching another case.
        const char* missing;
    } cases[] = {
        {MakeQuest<game::EnterDungeonQuestSO>("Enter"), "Quest Enter: no DungeonManager"},
        {MakeQuest<game::ResourceQuestSO>("Gems"), "Quest Gems: no StatisticManager"},
        {MakeQuest<game::SeedQuestSO>("Seed"), "Quest Seed: no FarmController"},
        {MakeQuest<game::FarmSlotQuestSO>("Plant"), "Quest Plant: no FarmController"},
        {MakeQuest<game::LabDoorQuestSO>("Door"), "Quest Door: no LabController"},
        {MakeQuest<game::RepairSpaceshipQuestSO>("Ship"), "Quest Ship: no LabController"},
        {MakeQuest<game::WorkbenchQuestSO>("Bench"), "Quest Bench: no Workbench"},
        {MakeQuest<game::SeedQuestSO>("NoAccessor"), "Quest NoAccessor: no InteractableAccessor"},
    };
    GameObject* accessor = nullptr;
    engine->Build([&] {
        accessor = GameObject::Create("InteractableAccessor");
        // The accessor exists but leads to no sources, so the first seven quests get past it and
        // complain about their own source.
        accessor->AddComponent<game::InteractableAccessor>();
    });
    for (const auto& c : cases) {
        if (c.quest->name == "NoAccessor") {
            // The last case needs the accessor itself to be gone. It must stay last, since the
            // others would then report the missing accessor too.
            engine::Destroy(accessor);
            Step();
        }
        std::vector<int> reports;
        c.quest->QuestProgressUpdatedEvent.Add([&](int p) { reports.push_back(p); });
        c.quest->StartQuest();
        // Exactly one report of 0 is wanted; a quest that stayed silent would fail as well.
        EXPECT_EQ(reports, std::vector<int>{0}) << c.missing;
        EXPECT_EQ(log->Count(engine::LogType::Error, c.missing), 1) << c.missing;
        // The handler refers to a list that ends with this pass, while the quest lives on in the
        // table, so it is removed first.
        c.quest->QuestProgressUpdatedEvent.Clear();
    }
}

}  // namespace
}  // namespace quest_test

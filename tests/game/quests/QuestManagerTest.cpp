// The quest chain: the walk from the initial quests over the claimed ones,
// adding, claiming with its reward and record, the end of the chain, and
// what a second load of the base finds.
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/io/Files.h"
#include "sdk/Trevic.h"
#include "tests/game/quests/QuestTestScene.h"

namespace quest_test {
namespace {

using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicParameters;

// Runs the quest manager in a built base against small graphs of hand-driven quests and reads the
// outcome from the current list, the cards, the panel's alpha and the save record. A test prepares
// the quests and `initial`, may write claims to disk, builds, then steps frames: the chain starts
// one frame after the managers, and a claim follows a second after its goal is met. The quest
// objects belong to the test and live through Fresh and Restart, so their event sizes and start
// counts show what an earlier load left on them.
class QuestChainTest : public QuestTest {
  protected:
    std::map<std::string, std::shared_ptr<ManualQuest>> q;

    // A unlocks B and C, B unlocks D, C unlocks `cUnlocks`.
    void MakeGraph(const std::vector<std::string>& cUnlocks = {}) {
        for (const char* n : {"A", "B", "C", "D"}) q[n] = MakeQuest(n);
        q["A"]->questUnlocks = {q["B"], q["C"]};
        q["B"]->questUnlocks = {q["D"]};
        // Each name must be one of the four made above: for another, q[n] would insert a null
        // quest, and the destructor goes through every entry.
        for (const auto& n : cUnlocks) q["C"]->questUnlocks.push_back(q[n]);
        initial = {q["A"]};
    }
    // Unlocks are shared pointers, so a cycle such as A to C to A would keep its quests alive for
    // good. The base destructor cuts the links of the initial quests, this one those of the whole
    // graph.
    ~QuestChainTest() override {
        for (auto& [name, quest] : q) quest->questUnlocks.clear();
    }
    int completions = 0;
    void CountCompletions() {
        quests->AllQuestsCompletedEvent.Add([this] { ++completions; });
    }
};

TEST_F(QuestChainTest, TheWalkSkipsClaimedQuestsAndAddsTheirUnlocksInOrder) {
    // The expected order is that of a depth-first walk: with A and B claimed, B gives way to its
    // unlock D before the walk reaches C, hence D, C.
    const struct {
        std::vector<std::string> claimed;
        std::vector<std::string> current;
        bool chainEnded;
    } cases[] = {
        {{}, {"A"}, false},
        {{"A"}, {"B", "C"}, false},
        {{"A", "B"}, {"D", "C"}, false},
        {{"A", "C"}, {"B"}, false},
        {{"A", "B", "D"}, {"C"}, false},  // a claimed dead end early in the walk
        {{"A", "B", "C", "D"}, {}, true},
    };
    MakeGraph();
    for (const auto& c : cases) {
        // Claims are written after Fresh and before the build that loads them. A claim on B left
        // from the third case would break the fourth, which expects B as current.
        Fresh();
        MarkClaimed(c.claimed);
        BuildBase();
        // The manager exists from BuildBase on and the chain starts in the following Step, so a
        // handler added between the two still catches an end reached on loading.
        CountCompletions();
        Step();
        EXPECT_EQ(CurrentNames(), c.current) << testing::PrintToString(c.claimed);
        EXPECT_EQ(Cards().size(), c.current.size());
        EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, c.chainEnded ? 0 : 1);
        EXPECT_EQ(completions, c.chainEnded ? 1 : 0) << testing::PrintToString(c.claimed);
        completions = 0;
    }
}

TEST_F(QuestChainTest, AQuestAlreadyCurrentIsNotAddedTwice) {
    MakeGraph({"D"});  // C unlocks D too: D is reached twice
    MarkClaimed({"A", "B", "C"});
    BuildQuests();
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"D"}));
    quests->AddQuest(q["D"]);
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"D"}));
    EXPECT_EQ(q["D"]->starts, 1);
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_EQ(q["D"]->QuestClamiedEvent.size(), 1u);
}

TEST_F(QuestChainTest, AnUnlockCycleEndsTheWalk) {
    MakeGraph({"A"});  // C unlocks A again
    // From A the walk goes to B, D and C, and C leads back to A. It has to remember where it has
    // been, or it would not return.
    MarkClaimed({"A", "B", "C", "D"});
    BuildQuests();
    EXPECT_TRUE(CurrentNames().empty());
    // Claiming round a cycle: A claimed unlocks C, whose claim finds A claimed.
    Fresh();
    // Claiming A passes over B and D and leaves C. Claiming C then finds everything claimed, so
    // nothing is added; two seeded claims and two made here give the count of 4.
    MarkClaimed({"B", "D"});
    BuildQuests();
    ASSERT_EQ(CurrentNames(), (std::vector<std::string>{"A"}));
    q["A"]->Set(1);
    Steps(70);
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"C"}));
    q["C"]->Set(1);
    Steps(70);
    EXPECT_TRUE(CurrentNames().empty());
    EXPECT_EQ(quests->CompletedCount(), 4);
}

TEST_F(QuestChainTest, AGoalMetOnAddingIsClaimedASecondLaterWithItsRewardAndRecord) {
    std::vector<std::string> events;
    Trevic::ActionsAnalyticsCustomEventDictionary.Add(
        [&](const std::string& key, const TrevicParameters& p) { events.push_back(key + " " + p.dump()); });
    auto a = MakeQuest("Gather", 5, 25);
    a->value = 7;
    initial = {a};
    BuildQuests();
    ASSERT_EQ(Cards().size(), 1u);
    game::QuestDisplayer* card = Cards()[0];
    EXPECT_EQ(card->progress->text, "7/5");
    EXPECT_EQ(card->description->text, "Do Gather");
    EXPECT_EQ(icon->sprite, "GatherIcon");
    EXPECT_TRUE(card->pickUp->isPlaying());
    Steps(50);
    EXPECT_FLOAT_EQ(card->slider->value(), 1) << "the slider stops at its maximum";
    EXPECT_EQ(quests->CompletedCount(), 0) << "not before a second";
    EXPECT_EQ(Cards().size(), 1u);
    const int gemsBefore = economy_test::Count(game::ResourceType::Gem);
    Steps(12);
    EXPECT_EQ(quests->CompletedCount(), 1);
    EXPECT_TRUE(CurrentNames().empty());
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(engine::files::ReadAll(data.path() / "CompletedQuests.ovrel").value_or(""),
              R"({"data":[{"value":true,"key":"Gather"}]})");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), R"(Trevic_Custom:QuestCompleted {"QuestName":"Gather"})");
    // min(25, 20) icons burst out; the 25 gems are added once, when the last lands.
    const game::ResourceController* gems =
        game::ResourceManager::instance->GetResource(game::ResourceType::Gem);
    // The subtracted child is the row's own icon from GiveRowsIcons; the others are the icons in
    // flight.
    EXPECT_EQ(gems->transform().childCount() - 1, 20);
    EXPECT_EQ(economy_test::Count(game::ResourceType::Gem), gemsBefore);
    Steps(120);
    EXPECT_EQ(economy_test::Count(game::ResourceType::Gem), gemsBefore + 25);
    EXPECT_EQ(stats->data.totalGems, 25);
    EXPECT_EQ(a->QuestClamiedEvent.size(), 0u) << "the manager stopped listening";
    EXPECT_EQ(a->QuestProgressUpdatedEvent.size(), 0u) << "the card is gone";
}

TEST_F(QuestChainTest, TheLastClaimEndsTheChainAndTheNextLoadEndsItAgain) {
    auto a = MakeQuest("Only");
    a->value = 1;
    initial = {a};
    BuildQuests();
    CountCompletions();
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 1);
    Steps(62);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(quests->AllQuestsCompletedEvent.size(), 1u) << "the panel stopped listening";

    // Unlike Fresh, Restart has to keep the save record, or the quest would start again and
    // `starts` would be 2.
    Restart();
    BuildQuests();
    EXPECT_TRUE(CurrentNames().empty());
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(a->starts, 1) << "a claimed quest does not start again";
    EXPECT_TRUE(Cards().empty());
}

TEST_F(QuestChainTest, WithoutAPanelQuestsStartAndReportButNothingClaimsThem) {
    // Without a panel `holder` stays null, so Cards() must not be called in this test.
    withPanel = false;
    auto a = MakeQuest("Unseen", 3);
    initial = {a};
    int reports = 0;
    // Added before the build to catch the report of 0 from StartQuest; Set(4) makes the second.
    a->QuestProgressUpdatedEvent.Add([&](int) { ++reports; });
    BuildQuests();
    a->Set(4);
    Steps(180);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Unseen"}));
    EXPECT_EQ(quests->CompletedCount(), 0);
    // The handler refers to a local of this body, while `initial` keeps the quest until the
    // fixture is destroyed.
    a->QuestProgressUpdatedEvent.Clear();
}

TEST_F(QuestChainTest, ASecondLoadHoldsOneOfEachHandlerAndNothingOfTheFirst) {
    auto gems = MakeQuest<game::ResourceQuestSO>("Gems", 50);
    initial = {gems};
    BuildQuests();
    Restart();
    BuildQuests();
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Gems"}));
    // Both loads use this one quest object, so a handler the first load did not remove would show
    // as a 2.
    EXPECT_EQ(gems->QuestClamiedEvent.size(), 1u);
    EXPECT_EQ(gems->QuestProgressUpdatedEvent.size(), 1u);
    EXPECT_EQ(gems->QuestCompletedEvent.size(), 1u);
    EXPECT_EQ(stats->ResourceAddedEvent.size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<game::QuestManager>().size(), 1u);
    game::ResourceManager::instance->GetResource(game::ResourceType::Gem)->AddResource(10, false);
    EXPECT_EQ(Cards()[0]->progress->text, "10/50");
}

}  // namespace
}  // namespace quest_test

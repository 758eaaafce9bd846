// The tutorial: its start at the first quest, the three steps and their
// record "Tutorial", the arrow and the ground pointer, and its clean end.
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/PlayerMovementController.h"
#include "platform/engine/io/Files.h"
#include "platform/tween/Tweens.h"
#include "tests/game/quests/QuestTestScene.h"

namespace quest_test {
namespace {

using game::ResourceType;
using State = game::FarmSlot::State;

// Takes the tutorial through its three steps, gathering gems, converting a seed and planting it,
// in the built scene of QuestTest. A test either seeds the save files before the build, so that
// the tutorial starts in a given step, or drives the gems, the converter and the slots afterwards.
// The step index shows in the tutorial's data and in its record, and 3 or more means done. A
// finished tutorial is destroyed, so the raw pointer to it must not be used after that.
class TutorialTest : public QuestTest {
  protected:
    std::shared_ptr<game::ResourceQuestSO> gemQuest;

    TutorialTest() {
        withTutorial = true;
        gemQuest = MakeQuest<game::ResourceQuestSO>("Gems", 30);
        initial = {gemQuest};
    }
    std::string Record() const {
        return engine::files::ReadAll(data.path() / "Tutorial.ovrel").value_or("none");
    }
    // Call it after Fresh and before the build that loads the files. A negative index writes no
    // tutorial record, as on a first run. In `slots`, 1 stands for an open slot without a plant
    // and 2 for a planted one.
    static void Seed(int tutorialIndex, int gems, int seeds, std::vector<int> slots) {
        if (tutorialIndex >= 0) {
            game::TutorialManager::Data t;
            t.tutorialIndex = tutorialIndex;
            ovrel::SaveUtility::SaveToDisk(game::TutorialManager::SAVE_NAME, t);
        }
        game::StatisticManager::Data s;
        s.totalGems = gems;
        ovrel::SaveUtility::SaveToDisk(game::StatisticManager::SAVE_NAME, s);
        game::FarmController::Data f;
        f.convertedSeedCount = seeds;
        f.farmSlotStates = std::move(slots);
        farm_test::FarmTest::Store(f);
    }
    bool TutorialLive() const { return !engine->FindObjectsOfType<game::TutorialManager>(true).empty(); }
    const engine::Transform* Target() const { return tutorial->tutorialTarget.get(); }
};

TEST_F(TutorialTest, StartsAtTheFirstQuestOnlyAndAimsAtTheCrystalWithThatQuestsGoal) {
    BuildBase();  // one frame: the tutorial has started, the chain not yet
    EXPECT_EQ(Target(), nullptr);
    EXPECT_EQ(pointer->transform().parent(), &game::PlayerAccessor::instance->transform());
    EXPECT_FALSE(pointer->activeSelf()) << "no target yet";
    Step();
    ASSERT_EQ(Target(), &crystal->transform());
    EXPECT_EQ(tutorial->gemTutorialTarget, 30);
    EXPECT_EQ(quests->QuestAddedEvent.size(), 1u) << "only the panel still listens";
    const engine::Vector3 a = arrow->transform().position();
    EXPECT_FLOAT_EQ(a.x, 10);
    EXPECT_FLOAT_EQ(a.z, 10);
    EXPECT_NEAR(a.y, 5, 0.05f);
    // The tutorial let go of the event at the first quest, so this one does not touch its step.
    quests->AddQuest(MakeQuest("Second"));
    EXPECT_EQ(tutorial->data.tutorialIndex, 0);
    EXPECT_EQ(Record(), "none") << "nothing is written before a step is done";
}

TEST_F(TutorialTest, DoneStepsAreSkippedInTheSameStartEachSaved) {
    // The start goes through as many steps as the saved totals allow. The case "a seed bought" has
    // no record: 30 gems meet the goal of 30 and give 1, one converted seed gives 2, and a slot at
    // 1 is not planted, so it stops at 2.
    const struct {
        const char* name;
        int index, gems, seeds;
        std::vector<int> slots;
        int expected;  // 3: the tutorial is gone
        const char* target;
    } cases[] = {
        {"fresh", -1, 0, 0, {}, 0, "CenterCrystal"},
        {"gems gathered", -1, 30, 0, {}, 1, "SeedConverter"},
        {"a seed bought", -1, 30, 1, {1}, 2, "FarmSlot0"},
        {"a seed planted", -1, 30, 1, {2}, 3, nullptr},
        {"planted in another slot", 2, 0, 2, {1, 2}, 3, nullptr},
        {"seed step, none bought", 1, 0, 0, {}, 1, "SeedConverter"},
        {"a done record", 3, 0, 0, {}, 3, nullptr},
        {"past done", 7, 0, 0, {}, 7, nullptr},
    };
    for (const auto& c : cases) {
        Fresh();
        Seed(c.index, c.gems, c.seeds, c.slots);
        BuildQuests();
        const bool done = c.expected >= 3;
        EXPECT_EQ(TutorialLive(), !done) << c.name;
        const std::string saved = "{\"tutorialIndex\":" + std::to_string(c.expected) + "}";
        // The record is compared where the index moved, with a missing record taken as 0. The case
        // "fresh" stays at 0 and has no file to compare.
        if (c.expected != std::max(c.index, 0)) {
            EXPECT_EQ(Record(), saved) << c.name;
        }
        Step();
        if (done) {
            EXPECT_FALSE(TutorialLive()) << c.name;
            // The arrow lies outside the tutorial and outlives it, so a tween left running would
            // go on moving it.
            EXPECT_FALSE(engine::tween::Tweens::IsTweening(&arrow->transform())) << c.name;
            continue;
        }
        ASSERT_NE(Target(), nullptr) << c.name;
        EXPECT_EQ(Target()->gameObject()->name(), c.target) << c.name;
    }
}

TEST_F(TutorialTest, EachStepAdvancesOnItsOwnConditionAndIsSavedAtOnce) {
    BuildQuests();
    game::ResourceController* gems = game::ResourceManager::instance->GetResource(ResourceType::Gem);
    gems->AddResource(25, false);
    gems->TrySpendResource(20);
    EXPECT_EQ(tutorial->data.tutorialIndex, 0);
    gems->AddResource(5, false);  // 30 gained in all: spending does not undo it
    // Read with no frame in between: the step is saved within the event that completes it.
    EXPECT_EQ(Record(), R"({"tutorialIndex":1})");
    EXPECT_EQ(Target(), &converter->transform());
    converter->ConverSeed();
    EXPECT_EQ(Record(), R"({"tutorialIndex":2})");
    EXPECT_EQ(Target(), &Slot(0)->transform());
    Slot(1)->SetCurrentState(State::Unlocked);
    EXPECT_EQ(tutorial->data.tutorialIndex, 2) << "bought is not planted";
    Slot(1)->SetCurrentState(State::Active);  // any slot, not only the one pointed at
    EXPECT_EQ(Record(), R"({"tutorialIndex":3})");
    Step();
    EXPECT_FALSE(TutorialLive());
    EXPECT_FALSE(engine::tween::Tweens::IsTweening(&arrow->transform()));
}

TEST_F(TutorialTest, TheArrowBobsAboveTheTargetAndFacesAwayFromTheCamera) {
    BuildQuests();
    const float base = arrow->transform().position().y;
    EXPECT_NEAR(base, 5, 0.05f);
    // The arrow rises from 5 to 6 in 60 steps and comes down at the same pace, so 30 and 90 steps
    // both give 5.5.
    Steps(30);
    EXPECT_NEAR(arrow->transform().position().y, 5.5f, 0.05f) << "linear";
    Steps(30);
    EXPECT_NEAR(arrow->transform().position().y, 6, 0.05f);
    Steps(30);
    EXPECT_NEAR(arrow->transform().position().y, 5.5f, 0.05f) << "and back";
    const engine::Vector3 camera = engine::Camera::main()->transform().forward();
    const engine::Vector3 f = arrow->transform().forward();
    EXPECT_NEAR(f.x, -camera.x, 1e-4f);
    EXPECT_NEAR(f.y, -camera.y, 1e-4f);
    EXPECT_NEAR(f.z, -camera.z, 1e-4f);
}

TEST_F(TutorialTest, ThePointerTurnsToTheTargetAndShowsOnlyBeyondThreeUnits) {
    BuildQuests();
    game::PlayerMovementController* movement = game::PlayerAccessor::instance->movement.get();
    GameObject* model = pointer->transform().GetChild(0)->gameObject();
    // The target is the crystal at (10, 0, 10). From z 7.5 it is 2.5 away and the model is hidden;
    // from 6.9 it is 3.1 away and the model shows.
    const struct {
        engine::Vector3 player;
        bool shown;
    } cases[] = {{{0, 0, -10}, true}, {{10, 0, 7.5f}, false}, {{10, 0, 6.9f}, true}, {{10, 0, 10}, false}};
    engine::Vector3 facing{};
    for (const auto& c : cases) {
        movement->transform().SetPosition(c.player);
        movement->position = c.player;
        Step();
        // The frame may have changed the position, so it is set again and LateUpdate is called by
        // hand; the checks then hold for exactly this place.
        movement->position = c.player;
        tutorial->LateUpdate();
        EXPECT_TRUE(pointer->activeSelf());
        EXPECT_EQ(model->activeSelf(), c.shown) << c.player.z;
        const engine::Vector3 f = pointer->transform().forward();
        // At distance 0 there is no direction to normalize, and dividing by that length would give
        // NaN.
        EXPECT_FALSE(std::isnan(f.x) || std::isnan(f.y) || std::isnan(f.z)) << c.player.z;
        const engine::Vector3 d{10 - c.player.x, 0, 10 - c.player.z};
        if (d.magnitude() > 0) {
            EXPECT_NEAR(f.x, d.x / d.magnitude(), 1e-3f) << c.player.z;
            EXPECT_NEAR(f.z, d.z / d.magnitude(), 1e-3f) << c.player.z;
            // Kept for the case at distance 0, which therefore has to come after another one.
            facing = f;
        } else {
            EXPECT_NEAR(f.x, facing.x, 1e-3f) << "at distance 0 it keeps its facing";
            EXPECT_NEAR(f.z, facing.z, 1e-3f);
        }
    }
}

TEST_F(TutorialTest, DestroyedItLeavesNoHandlerBehind) {
    BuildBase();  // started: it waits for the first quest
    const std::size_t added = quests->QuestAddedEvent.size();
    engine::Destroy(tutorial->gameObject());
    Step();
    EXPECT_EQ(quests->QuestAddedEvent.size(), added - 1);
    for (int step = 0; step < 3; ++step) {
        Fresh();
        // The saved values must not complete the step under test: no gems for step 0, no converted
        // seed for step 1, an open but unplanted slot for step 2.
        Seed(step, 0, step >= 2 ? 1 : 0, step >= 2 ? std::vector<int>{1} : std::vector<int>{});
        BuildQuests();  // in its step, listening to the step's source
        ASSERT_EQ(tutorial->data.tutorialIndex, step);
        // Counted while the tutorial still listens. In step 1, for example, the converter must
        // lose one handler and the other two sources none.
        const std::size_t gains = stats->ResourceAddedEvent.size();
        const std::size_t seeds = converter->SeedCovertedEvent.size();
        const std::size_t slot = Slot(0)->FarmSlotStateChangedEvent.size();
        engine::Destroy(tutorial->gameObject());
        Step();
        EXPECT_EQ(stats->ResourceAddedEvent.size(), gains - (step == 0 ? 1 : 0)) << step;
        EXPECT_EQ(converter->SeedCovertedEvent.size(), seeds - (step == 1 ? 1 : 0)) << step;
        EXPECT_EQ(Slot(0)->FarmSlotStateChangedEvent.size(), slot - (step == 2 ? 1 : 0)) << step;
    }
}

}  // namespace
}  // namespace quest_test

// The quest card's texts and slider, and the panel's and card's handlers
// when they are destroyed before their quest is done.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/quests/QuestTestScene.h"

namespace quest_test {
namespace {

class QuestPanelTest : public QuestTest {};

TEST_F(QuestPanelTest, TheSliderEasesToProgressOverGoalAndIsFullForAGoalOfZeroOrLess) {
    const struct {
        int goal, progress;
        const char* text;
        float slider;
    } cases[] = {
        {4, 2, "2/4", 0.5f}, {5, 7, "7/5", 1}, {0, 0, "0/0", 1}, {-2, 3, "3/-2", 1}, {3, 0, "0/3", 0},
    };
    for (const auto& c : cases) {
        Fresh();
        auto quest = MakeQuest("Q", c.goal);
        quest->value = c.progress;  // reported at start; a met goal is claimed a second later
        initial = {quest};
        withPanel = true;
        BuildQuests();
        ASSERT_EQ(Cards().size(), 1u);
        game::QuestDisplayer* card = Cards()[0];
        EXPECT_EQ(card->progress->text, c.text);
        Steps(10);
        if (c.slider > 0) {
            EXPECT_GT(card->slider->value(), 0.0f) << "eased, not set";
        }
        Steps(10);
        EXPECT_FLOAT_EQ(card->slider->value(), c.slider) << c.text;
        EXPECT_FALSE(std::isnan(card->slider->value()));
    }
}

TEST_F(QuestPanelTest, ACardOrPanelDestroyedEarlyLeavesNoHandler) {
    auto quest = MakeQuest("Q", 3);
    initial = {quest};
    BuildQuests();
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(quest->QuestProgressUpdatedEvent.size(), 1u);
    EXPECT_EQ(quest->QuestCompletedEvent.size(), 1u);
    engine::Destroy(Cards()[0]->gameObject());
    Step();
    EXPECT_EQ(quest->QuestProgressUpdatedEvent.size(), 0u);
    EXPECT_EQ(quest->QuestCompletedEvent.size(), 0u);
    engine::Destroy(panel);
    Step();
    EXPECT_EQ(quests->QuestAddedEvent.size(), 0u);
    EXPECT_EQ(quests->AllQuestsCompletedEvent.size(), 0u);
}

}  // namespace
}  // namespace quest_test

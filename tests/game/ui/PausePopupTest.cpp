// The pause popup: its stat lines, the pause it holds through the timer
// manager, and what runs while the game stands still.
#include <gtest/gtest.h>

#include "app/popups/PopupAnimator.h"
#include "app/popups/PopupManager.h"
#include "app/popups/ToastMessagePopup.h"
#include "game/NumberText.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerStatManager.h"
#include "game/ui/PausePopup.h"
#include "game/ui/SettingsPopupOpener.h"
#include "game/ui/TimerManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::PausePopup;
using game::Stat;

TEST(PauseStatText, NumbersAreTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The text has just enough digits to read back as the same float: a third needs 0.33333334,
    // while 0.1 needs no more than 0.1. A million is written out without an exponent, and minus
    // zero loses its sign.
    const Case cases[] = {{100, "100"},       {2.5f, "2.5"},     {0.1f, "0.1"},
                          {110, "110"},       {1e6f, "1000000"}, {1.0f / 3, "0.33333334"},
                          {-0.0f, "0"},       {0, "0"},          {12.75f, "12.75"},
                          {0.0001f, "0.0001"}};
    for (const auto& c : cases) EXPECT_EQ(game::FormatNumber(c.value), c.text) << c.value;
    // The first number is the total with the bonus already in it, so 110 + (10) means 100 raised
    // by 10, not 120.
    EXPECT_EQ(PausePopup::StatLine("HP", 110, 10), "HP: 110 + (10)");
    EXPECT_EQ(PausePopup::StatLine("DMG", 5, 0), "DMG: 5");
    EXPECT_EQ(PausePopup::StatLine("DMG", 5, -1), "DMG: 5") << "only a bonus above 0 is shown";
}

class PausePopupTest : public testing_support::EngineTest {
  protected:
    // Puts up the whole scene that the popup reads from: the popup and timer managers, the stats,
    // and a player whose inventory supplies the bonuses. The last Step gives it all a first frame
    // before a test shows anything.
    PausePopupTest() {
        engine->Build([&] {
            GameObject::Create("PopupManager")->AddComponent<ovrel::PopupManager>();
            timer = GameObject::Create("TimerManager")->AddComponent<game::TimerManager>();
            auto* stats = GameObject::Create("Stats")->AddComponent<game::PlayerStatManager>();
            // These are the base values that the expected lines start from. FireRate has to stay
            // last, because the missing stat test removes it with pop_back.
            stats->stats = {std::make_shared<Stat>(100, Stat::Type::MaxHealth),
                            std::make_shared<Stat>(5, Stat::Type::Damage),
                            std::make_shared<Stat>(4, Stat::Type::MoveSpeed),
                            std::make_shared<Stat>(6, Stat::Type::AttackRange),
                            std::make_shared<Stat>(2, Stat::Type::FireRate)};
            GameObject* player = GameObject::Create("Player");
            inventory = player->AddComponent<game::PlayerInventory>();
            player->AddComponent<game::PlayerAccessor>();
        });
        GameObject* canvas = popup_rig::PopupCanvas();
        pause = popup_rig::BuildPopup<PausePopup>(
            "PausePopup", canvas, true, [&](PausePopup& p, GameObject& panel) {
                // The animator sits on the panel, not on the popup's root, so a test reaches it
                // through GetComponentInChildren and reads the panel's scale.
                panel.AddComponent<ovrel::PopupAnimator>();
                auto line = [&](const char* name) {
                    return GameObject::Create(name, &panel.transform())->AddComponent<engine::Text>();
                };
                p.hpText = line("HP");
                p.damageText = line("DMG");
                p.fireRateText = line("FireRate");
                p.speedText = line("Speed");
            });
        toast = popup_rig::BuildPopup<ovrel::ToastMessagePopup>("Toast", canvas);
        Step();
    }
    // Reads the clock the game runs on, so a test sees the effect of the pause as well as the
    // count of requests behind it.
    float timeScale() const { return engine->time().timeScale; }

    game::TimerManager* timer = nullptr;
    game::PlayerInventory* inventory = nullptr;
    PausePopup* pause = nullptr;
    ovrel::ToastMessagePopup* toast = nullptr;
};

TEST_F(PausePopupTest, StatLinesShowTheValuesAndTheLastBonus) {
    inventory->AddItem(Stat::Type::MaxHealth, 4);
    inventory->AddItem(Stat::Type::MaxHealth, 6);
    inventory->AddItem(Stat::Type::FireRate, 0.5f);
    pause->Show();
    // The two items add up, 100 + 4 + 6 = 110, but the brackets show the last one and not their
    // sum of 10.
    EXPECT_EQ(pause->hpText->text, "HP: 110 + (6)");
    EXPECT_EQ(pause->damageText->text, "DMG: 5");
    EXPECT_EQ(pause->fireRateText->text, "Fire Rate: 2.5 + (0.5)");
    EXPECT_EQ(pause->speedText->text, "Speed: 4");
}

TEST_F(PausePopupTest, TheExampleLinesReadExactly) {
    inventory->AddItem(Stat::Type::MaxHealth, 10);
    inventory->AddItem(Stat::Type::FireRate, 0.5f);
    // Called without Show, so the lines are filled without pausing the game.
    pause->SetStat();
    EXPECT_EQ(pause->hpText->text, "HP: 110 + (10)");
    EXPECT_EQ(pause->damageText->text, "DMG: 5");
    EXPECT_EQ(pause->fireRateText->text, "Fire Rate: 2.5 + (0.5)");
}

TEST_F(PausePopupTest, ShowPausesOnceAndHideResumes) {
    pause->Show();
    EXPECT_EQ(timeScale(), 0);
    // The timer manager counts the requests to hold the clock, and time runs again when the count
    // is back at 0.
    EXPECT_EQ(timer->timerBlockers, 1);
    // Were this counted as a second request, the single Hide below would leave the game standing
    // still.
    pause->Show();
    EXPECT_EQ(timer->timerBlockers, 1) << "a second show while open makes no second request";
    pause->Hide();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(timer->timerBlockers, 0);
}

TEST_F(PausePopupTest, HideResumesAlsoWhenNotShownAndTheCountNeverGoesBelowZero) {
    // Hiding a popup that is not up has no request to give back; the count must stop at 0, since a
    // negative one would swallow the next pause.
    pause->Hide();
    EXPECT_EQ(timer->timerBlockers, 0);
    EXPECT_EQ(timeScale(), 1);
    timer->Pause();  // someone else holds the clock
    pause->Show();
    // One request from the Pause above and one from the popup.
    EXPECT_EQ(timer->timerBlockers, 2);
    ovrel::PopupManager::instance->HideAllPopups();
    EXPECT_EQ(timer->timerBlockers, 1);
    EXPECT_EQ(timeScale(), 0) << "the other request still holds the clock";
    // The popup is already hidden, but its Hide gives back a request all the same, so this second
    // call takes away the one made by Pause and time runs again.
    ovrel::PopupManager::instance->HideAllPopups();
    EXPECT_EQ(timer->timerBlockers, 0);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(PausePopupTest, WhilePausedAToastStaysUpAndThePopupStillAnimatesAndFades) {
    pause->Show();
    toast->ShowAnimated("Time is up!", 2);
    // Five seconds of frames against a toast of two seconds. At time scale 0 no game time passes,
    // so its wait does not move on.
    Steps(5 * 60);
    EXPECT_TRUE(toast->isShown) << "the toast waits on game time, which stands still";
    EXPECT_FLOAT_EQ(pause->GetComponentInChildren<ovrel::PopupAnimator>()->transform().localScale().y, 1.0f);
    EXPECT_EQ(pause->visibility->canvas->alpha, 1) << "the fade runs on unscaled time";
    pause->Hide();
    // Game time runs again and the toast's two seconds start to count: 125 frames are about 2.08
    // s, just past them.
    Steps(2 * 60 + 5);
    EXPECT_FALSE(toast->isShown);
}

TEST_F(PausePopupTest, TheOpenerButtonShowsThePausePopupAndLetsGoWhenDestroyed) {
    GameObject* canvas = popup_rig::PopupCanvas("Hud", 10);
    engine::Button* button = popup_rig::AddButton("Settings", canvas, {0, 0});
    auto* opener = button->gameObject()->AddComponent<game::SettingsPopupOpener>();
    // Goes through the event system instead of raising onClick, so the press has to hit the button
    // at this point. Down and up at the same place make the click.
    engine::EventSystem::current().PointerDown(0, {50, 50});
    engine::EventSystem::current().PointerUp(0, {50, 50});
    Step();
    EXPECT_TRUE(pause->isShown);
    // Destroys the opener component and not the button, which lives on and must be left with no
    // listener.
    engine::Destroy(opener);
    Step();
    EXPECT_TRUE(button->onClick.empty());
}

TEST_F(PausePopupTest, AMissingStatIsReportedAndItsLineLeftAlone) {
    game::PlayerStatManager::instance->stats.pop_back();  // no fire rate
    // A known text is put in first, so that a line cleared or rewritten without a stat would show
    // up.
    pause->fireRateText->text = "before";
    pause->SetStat();
    EXPECT_EQ(pause->fireRateText->text, "before");
    // Just the missing stat is reported, once; the other lines still have theirs.
    EXPECT_EQ(log->Count(engine::LogType::Error, "PausePopup | No FireRate stat to show"), 1);
}

}  // namespace

// The toast: shown for a number of seconds of game time, replaced by a second
// message, held while the game's clock stands still.
#include <gtest/gtest.h>

#include "app/popups/ToastMessagePopup.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using ovrel::ToastMessagePopup;

// Fixture with one hidden toast under its own canvas. Listeners count how often it was shown and
// hidden, which tells a replaced message from one that ran out.
class ToastTest : public testing_support::EngineTest {
  protected:
    ToastTest() {
        toast = popup_rig::BuildPopup<ToastMessagePopup>(
            "Toast", popup_rig::PopupCanvas(), true, [](ToastMessagePopup& t, GameObject& panel) {
                GameObject* label = GameObject::Create("Message", &panel.transform());
                label->AddComponent<engine::RectTransform>()->Stretch();
                // The label is assigned while the popup is being built, so it is in place before
                // the toast awakes.
                t.messageLabel = label->AddComponent<engine::Text>();
            });
        toast->PopupShownEvent.Add([this] { ++shown; });
        toast->PopupHiddenEvent.Add([this] { ++hidden; });
        Step();
    }
    // Steps whole seconds of 1/60 s frames.
    void Seconds(double s) { Steps(static_cast<int>(s * 60 + 0.5)); }

    ToastMessagePopup* toast = nullptr;
    int shown = 0, hidden = 0;
};

TEST_F(ToastTest, ShowsTheMessageForTheGivenSecondsThenHides) {
    toast->ShowAnimated("Time is up!", 2);
    EXPECT_EQ(toast->messageLabel->text, "Time is up!");
    EXPECT_TRUE(toast->isShown);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(toast->routine.running());
    // 1.9 s are 114 frames and the 0.2 s below add 12, which makes 2.1 s. The end of the 2 s
    // message falls between the two checks, with a margin of 0.1 s on either side.
    Seconds(1.9);
    EXPECT_TRUE(toast->isShown);
    Seconds(0.2);
    EXPECT_FALSE(toast->isShown);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(toast->routine);
}

TEST_F(ToastTest, ASecondMessageReplacesTheFirstAndRestartsTheDuration) {
    toast->ShowAnimated("first", 2);
    Seconds(1.5);
    toast->ShowAnimated("second", 2);
    EXPECT_EQ(toast->messageLabel->text, "second");
    // Now 3 s have passed since the first message, beyond its 2 s, but only 1.5 s since the
    // second. The 0.6 s that follow take the second to 2.1 s.
    Seconds(1.5);
    EXPECT_TRUE(toast->isShown) << "the first message's end does not hide the second";
    EXPECT_EQ(hidden, 0);
    Seconds(0.6);
    EXPECT_FALSE(toast->isShown);
    EXPECT_EQ(hidden, 1);
    // Replacing a message raises the shown event again without a hidden event in between.
    EXPECT_EQ(shown, 2);
}

TEST_F(ToastTest, StaysUpWhileTheClockStandsStill) {
    toast->ShowAnimated("paused", 2);
    // At scale 0 the 300 frames below add no game time, so the full 2 s are still to come when the
    // clock runs again.
    engine::Time::SetTimeScale(0);
    Seconds(5);
    EXPECT_TRUE(toast->isShown);
    engine::Time::SetTimeScale(1);
    Seconds(2.1);
    EXPECT_FALSE(toast->isShown);
}

TEST_F(ToastTest, DestroyedWhileUpEndsQuietly) {
    toast->ShowAnimated("bye", 1);
    engine::Destroy(toast->gameObject());
    // These frames go past the moment at which the toast would have hidden itself. A routine that
    // outlived its popup would show up in the counter or as an exception.
    Seconds(2);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(ToastTest, WithoutALabelItSaysSoAndStillShows) {
    toast->messageLabel = nullptr;
    // The missing label is reported once and does not keep the popup from being shown.
    toast->ShowAnimated("no label", 1);
    EXPECT_TRUE(toast->isShown);
    EXPECT_EQ(log->Count(engine::LogType::Error, "has no message label"), 1);
}

}  // namespace

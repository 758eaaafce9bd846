// The popup's scale animations: y scale only, on unscaled time, out-back with
// overshoot 1.5 on the way in and in-cubic on the way out.
#include <gtest/gtest.h>

#include "app/popups/BasePopup.h"
#include "app/popups/PopupAnimator.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// An empty popup type: the animations need a popup's show and hide events and nothing more.
struct AnimatedPopup : ovrel::BasePopup<AnimatedPopup> {};

// Frames of 1/64 s, so quarter and eighth seconds are whole frames.
constexpr double kFrame = 1.0 / 64;

// Expected curve for t from 0 to 1 and overshoot s. At t = 0.5 and s = 1.5, u is -0.5 and the
// result is 1 - 0.3125 + 0.375 = 1.0625, already past the end value.
float OutBack(float t, float s) {
    const float u = t - 1;
    return 1 + (s + 1) * u * u * u + s * u * u;
}

class PopupAnimationTest : public testing_support::EngineTest {
  protected:
    PopupAnimationTest() {
        popup = popup_rig::BuildPopup<AnimatedPopup>("Animated", popup_rig::PopupCanvas(), true,
                                                     [this](AnimatedPopup&, GameObject& p) {
                                                         p.AddComponent<ovrel::PopupAnimator>();
                                                         panel = &p;
                                                     });
        // x and z get values other than 1, so a tween that wrote the whole scale would be noticed.
        scale().SetLocalScale({2, 1, 3});
        Step(kFrame);
    }
    engine::Transform& scale() { return panel->transform(); }
    float y() { return panel->transform().localScale().y; }
    void Frames(int n) { Steps(n, kFrame); }

    AnimatedPopup* popup = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(PopupAnimationTest, AppearGrowsTheHeightWithOvershootOnUnscaledTime) {
    // Stops scaled time, so progress below can come from unscaled time alone.
    engine::Time::SetTimeScale(0);
    popup->Show();
    EXPECT_FLOAT_EQ(y(), 0.01f) << "the start value is set at once";
    // 8 frames of 1/64 s are 0.125 s, half of an animation lasting 0.25 s.
    Frames(8);
    EXPECT_NEAR(y(), 0.01f + 0.99f * OutBack(0.5f, 1.5f), 1e-4) << "half way, on unscaled time";
    float peak = 0;
    // Sampled frame by frame, because the overshoot is gone again by the last frame.
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        peak = std::max(peak, y());
    }
    EXPECT_GT(peak, 1.0f) << "out-back swings past the end";
    EXPECT_FLOAT_EQ(y(), 1.0f);
    EXPECT_EQ(scale().localScale().x, 2);
    EXPECT_EQ(scale().localScale().z, 3);
    EXPECT_FALSE(engine::tween::Tweens::IsTweening(&panel->transform()));
}

TEST_F(PopupAnimationTest, DisappearShrinksToAQuarterWithInCubicAndStaysThere) {
    popup->Show();
    // 20 frames are about 0.31 s, so the appear animation has ended before the popup is hidden.
    Frames(20);
    engine::Time::SetTimeScale(0);
    popup->Hide();
    EXPECT_FLOAT_EQ(y(), 1.0f);
    Frames(8);
    // In-cubic at half time is 0.5 cubed, 0.125, of the way from 1 down to 0.25: 1 - 0.09375 =
    // 0.90625.
    EXPECT_NEAR(y(), 1 - 0.75f * 0.125f, 1e-4);
    Frames(8);
    EXPECT_FLOAT_EQ(y(), 0.25f);
    Frames(30);
    EXPECT_FLOAT_EQ(y(), 0.25f) << "a hidden popup keeps its quarter height until shown again";
    EXPECT_EQ(scale().localScale().x, 2);
    EXPECT_EQ(scale().localScale().z, 3);
}

TEST_F(PopupAnimationTest, ShowingAgainRestartsFromTheStart) {
    popup->Show();
    // Ten of 16 frames, so the second Show interrupts a running animation.
    Frames(10);
    popup->Show();
    EXPECT_FLOAT_EQ(y(), 0.01f);
    Frames(4);
    popup->Hide();
    EXPECT_FLOAT_EQ(y(), 1.0f) << "hiding mid-appear starts the disappear from 1";
    // A full disappear. An appear still running would write the same y scale and spoil the end
    // value.
    Frames(16);
    EXPECT_FLOAT_EQ(y(), 0.25f) << "the stopped appear does not fight the disappear";
}

TEST_F(PopupAnimationTest, PopupDestroyedMidAnimationEndsQuietly) {
    popup->Show();
    Frames(4);
    engine::Destroy(popup->gameObject());
    Frames(20);
    // The tween must go away with its target, or it would keep writing to a destroyed transform.
    EXPECT_EQ(engine::tween::TweenManager::current().activeCount(), 0u);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(PopupAnimationTest, AnimatorDestroyedBeforeItsPopupLetsGoOfItsEvents) {
    const std::size_t shown = popup->PopupShownEvent.size(), hidden = popup->PopupHiddenEvent.size();
    engine::Destroy(panel->GetComponent<ovrel::PopupAnimator>());
    Frames(1);
    EXPECT_EQ(popup->PopupShownEvent.size(), shown - 1);
    EXPECT_EQ(popup->PopupHiddenEvent.size(), hidden - 1);
    popup->Show();
    Frames(20);
    // The height is 1 from the setup. A running animator would have set it to 0.01 on Show, but
    // after 20 frames it would also end at 1.
    EXPECT_FLOAT_EQ(y(), 1.0f) << "nothing animates any more";
}

TEST_F(PopupAnimationTest, AnimatorWithoutAPopupLogsAnError) {
    GameObject* stray = GameObject::Create("Stray");
    stray->AddComponent<engine::RectTransform>();
    stray->AddComponent<ovrel::PopupAnimator>();
    // The message names the object, so a misplaced animator can be found in the scene.
    EXPECT_EQ(log->Count(engine::LogType::Error, "PopupAnimator on Stray"), 1);
}

}  // namespace

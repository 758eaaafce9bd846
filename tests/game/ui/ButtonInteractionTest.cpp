// Button press feedback: the scale on press and release (unscaled clock),
// the sound and vibration on release only, and what it does without a
// target or a control.
#include <gtest/gtest.h>

#include "app/audio/GlobalAudioManager.h"
#include "game/ui/ButtonInteraction.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// The defaults describe a working button: a rectangular parent, a control, and the scale applied
// to the button itself. A test names just the field it changes, as in {.withControl = false}.
struct Options {
    bool affectsParent = false;
    bool parentIsRect = true;
    bool withControl = true;
};

class ButtonInteractionTest : public testing_support::EngineTest {
  protected:
    // Tracing has to be on before the first press, because Clips and Haptics count trace lines in
    // the log and do not ask the audio or vibration code. The closing Step runs one frame, so a
    // test starts after the components' first frame.
    void Build(Options o = {}) {
        engine::Trace::SetEnabled(true);
        engine->Build([&] {
            auto* audio = GameObject::Create("Audio")->AddComponent<ovrel::GlobalAudioManager>();
            ovrel::ClipConfig tap;
            tap.Name = "UI_Tap";
            tap.tag = ovrel::ClipTag::UI_Tap;
            tap.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"UI_Tap", 0.1f});
            tap.ignorePause = true;
            audio->clipConfigs = {tap};
            panel = GameObject::Create("Panel");
            if (o.parentIsRect) panel->AddComponent<engine::RectTransform>();
            GameObject* g = GameObject::Create("Button", &panel->transform());
            g->AddComponent<engine::RectTransform>();
            g->AddComponent<engine::Image>();
            if (o.withControl) control = g->AddComponent<engine::Button>();
            interaction = g->AddComponent<game::ButtonInteraction>();
            interaction->affectsParent = o.affectsParent;
            button = g;
        });
        Step();
    }
    void Down() { interaction->OnPointerDown({}); }
    void Up() { interaction->OnPointerUp({}); }
    // Reads x alone, so the checks take the scale to be the same on each axis.
    float ScaleOf(GameObject* g) const { return g->transform().localScale().x; }
    int Clips() const { return log->Count(engine::LogType::Log, "trace: clip played: UI_Tap"); }
    int Haptics() const { return log->Count(engine::LogType::Log, "trace: haptic: MediumImpact"); }

    GameObject* panel = nullptr;
    GameObject* button = nullptr;
    // Stays null when withControl is false, so a test built that way must not touch it.
    engine::Button* control = nullptr;
    game::ButtonInteraction* interaction = nullptr;
};

TEST_F(ButtonInteractionTest, PressShrinksReleaseRestoresAndOnlyTheReleaseGivesFeedback) {
    struct Case {
        bool interactable;
        bool release;
        float scale;
        int feedback;
    };
    // Row by row: a press alone ends at 0.95 with no feedback; press and release ends at 1 with
    // one clip and one vibration; a control that is not interactable stays at 1 and silent,
    // released or not.
    const Case cases[] = {
        {true, false, 0.95f, 0}, {true, true, 1, 1}, {false, false, 1, 0}, {false, true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << " release " << c.release);
        // Each case needs its own log: the second leaves one clip trace behind, and the third
        // expects 0.
        Restart();
        Build();
        control->interactable = c.interactable;
        Down();
        Steps(10);
        if (c.release) {
            EXPECT_EQ(Clips(), 0) << "nothing on the press";
            Up();
            Steps(10);
        }
        EXPECT_FLOAT_EQ(ScaleOf(button), c.scale);
        EXPECT_EQ(Clips(), c.feedback);
        EXPECT_EQ(Haptics(), c.feedback);
    }
}

TEST_F(ButtonInteractionTest, TheScaleRunsOnTheUnscaledClockWhilePaused) {
    Build();
    // At time scale 0 a tween on game time would stay at 1, so a scale below 1 after three frames
    // shows that the unscaled clock drives it.
    engine::Time::SetTimeScale(0);
    Down();
    Steps(3);
    EXPECT_LT(ScaleOf(button), 1);
    Steps(10);
    EXPECT_FLOAT_EQ(ScaleOf(button), 0.95f);
    Up();
    Steps(10);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    EXPECT_EQ(Clips(), 1);
}

TEST_F(ButtonInteractionTest, WithAffectsParentThePanelScalesAndADestroyedButtonLeavesItNoTween) {
    Build({.affectsParent = true});
    Down();
    Steps(2);
    // Two frames in, the shrink is still running, which is the moment needed for destroying the
    // button under a live tween.
    const float midway = ScaleOf(panel);
    EXPECT_LT(midway, 1);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    engine::Destroy(button);
    Steps(1);
    EXPECT_FALSE(engine::tween::Tweens::IsTweening(&panel->transform()));
    const float left = ScaleOf(panel);
    Steps(10);
    // The panel need not return to 1, it must just stop. The comparison is exact because a
    // surviving tween would go on moving it towards 0.95.
    EXPECT_EQ(ScaleOf(panel), left);
}

TEST_F(ButtonInteractionTest, WithoutATargetItSkipsTheScaleButGivesItsFeedback) {
    // The panel gets no RectTransform here, so the interaction finds no target to scale, while the
    // control is present and the release still counts.
    Build({.affectsParent = true, .parentIsRect = false});
    EXPECT_FALSE(interaction->target);
    Down();
    Up();
    Steps(10);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1);
    EXPECT_EQ(Clips(), 1);
    EXPECT_EQ(Haptics(), 1);
}

TEST_F(ButtonInteractionTest, WithoutAControlItLogsAnErrorAndDoesNothing) {
    Build({.withControl = false});
    // The error comes from the build and its first frame, before any press, and the presses that
    // follow are ignored without a crash.
    EXPECT_EQ(log->Count(engine::LogType::Error, "Panel/Button has no selectable control"), 1);
    Down();
    Up();
    Steps(10);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    EXPECT_EQ(Clips(), 0);
    EXPECT_EQ(Haptics(), 0);
}

}  // namespace

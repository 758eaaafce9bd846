// Animator playback in time: update modes, speed, loops, Play and the
// animation events sent to the receivers on the animator's object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Animator.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Writes down each event with the frame it came in.
class EventRecorder : public MonoBehaviour, public AnimationEventReceiver {
  public:
    // Both lists grow together: events[i] came in frame frames[i].
    std::vector<std::string> events;
    std::vector<long> frames;
    // Called with each event before it is written down.
    std::function<void(std::string_view)> onEvent;
    // The hook runs last, so an event that makes the hook switch states or destroy the object is
    // already on record.
    void OnAnimationEvent(std::string_view name) override {
        events.emplace_back(name);
        frames.push_back(Time::frameCount());
        if (onEvent) onEvent(name);
    }
};

// The members are initialised in this order, after the base fixture: the components need the
// character. The recorder sits on the animator's own object because events go to receivers there
// and not to children.
class AnimatorPlaybackTest : public testing_support::EngineTest {
  protected:
    GameObject* character = GameObject::Create("character");
    Animator* animator = character->AddComponent<Animator>();
    EventRecorder* recorder = character->AddComponent<EventRecorder>();
};

using Events = std::vector<std::string>;

// With a 2 s clip, expected is 0.5 s times the clock's rate, speed and multiplier, divided by 2.
// The "state multiplier 3" case gives 0.5 * 3 / 2 = 0.75. The time scale counts only in Normal
// mode.
struct TimeCase {
    const char* what;
    AnimatorUpdateMode mode;
    float timeScale;
    float speed;
    float multiplier;  // the state's speed parameter
    float expected;    // normalized time after 0.5 s of frames
};

class AnimatorTimeTest : public AnimatorPlaybackTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(AnimatorTimeTest, StateTimeAdvancesByTheClockOfTheModeTimesTheRates) {
    const TimeCase& c = GetParam();
    // The parameter is named when the state is added, and its value is read from the animator by
    // that name, so SetFloat has to use the same string.
    animator->AddState(0, "Walk", 2.0f, true, "WalkSpeed");
    animator->SetFloat("WalkSpeed", c.multiplier);
    animator->updateMode = c.mode;
    animator->speed = c.speed;
    Time::SetTimeScale(c.timeScale);
    Steps(30);  // 0.5 s
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expected, 1e-4f) << c.what;
}

// The wrapping case expects 1.5, not 0.5: a looping state's normalized time keeps its whole part,
// which counts finished loops. A negative speed holds the state at 0 and does not run it backwards
// to -0.25.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorTimeTest,
    ::testing::Values(TimeCase{"scaled", AnimatorUpdateMode::Normal, 1, 1, 1, 0.25f},
                      TimeCase{"scaled, half speed", AnimatorUpdateMode::Normal, 0.5f, 1, 1, 0.125f},
                      TimeCase{"scaled, paused", AnimatorUpdateMode::Normal, 0, 1, 1, 0},
                      TimeCase{"unscaled, paused", AnimatorUpdateMode::UnscaledTime, 0, 1, 1, 0.25f},
                      TimeCase{"animator speed 2", AnimatorUpdateMode::Normal, 1, 2, 1, 0.5f},
                      TimeCase{"state multiplier 3", AnimatorUpdateMode::Normal, 1, 1, 3, 0.75f},
                      TimeCase{"both rates, wrapping", AnimatorUpdateMode::UnscaledTime, 0, 2, 3, 1.5f},
                      TimeCase{"negative speed stands", AnimatorUpdateMode::Normal, 1, -1, 1, 0}));

// A parameter named as a state's rate reads 1 until it is set, since a default of 0 would freeze
// the state. 15 frames are 0.25 s, half of the clip. After 75 frames an unclamped time would be
// 2.5, but a state that does not loop stays at 1.
TEST_F(AnimatorPlaybackTest, AnUnsetMultiplierPlaysAtOneAndAHeldStateStopsAtItsEnd) {
    animator->AddState(0, "Death", 0.5f, false, "DeathSpeed");
    EXPECT_FLOAT_EQ(animator->GetFloat("DeathSpeed"), 1);
    Steps(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    Steps(60);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
}

TEST_F(AnimatorPlaybackTest, ARateParameterCanBeGivenToAnAuthoredState) {
    animator->AddState(0, "Walk", 1);
    animator->SetStateSpeedParameter(0, "Walk", "MoveSpeed");
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1);
    // 0.25 s at double rate covers half of the 1 s clip, which shows that the parameter named
    // after AddState is really used.
    animator->SetFloat("MoveSpeed", 2);
    Steps(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Layer 0 has no "Run", so the call logs one error.
    animator->SetStateSpeedParameter(0, "Run", "MoveSpeed");
    EXPECT_EQ(log->CountOf(LogType::Error), 1);
}

TEST_F(AnimatorPlaybackTest, PlayStartsTheStateFromItsBeginningWithNoTransition) {
    animator->AddState(0, "Movement", 1);
    animator->AddState(0, "Attack", 2);
    // The last argument is the start offset as a fraction of the target clip, and the new state is
    // current at once, not when the fade ends.
    animator->CrossFade("Attack", 0.25f, 0, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    Steps(30);
    // Attack is already current, at 0.5 + 0.5 s / 2 s = 0.75. Play must still restart it from 0
    // and clear the duration left by the cross fade.
    animator->Play(Animator::StringToHash("Attack"), 0);
    const AnimatorStateInfo s = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(s.IsName("Attack"));
    EXPECT_FLOAT_EQ(s.normalizedTime, 0);
    EXPECT_FLOAT_EQ(animator->GetLastTransitionDuration(0), 0);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Attack");
    animator->Play("Movement");  // layer -1: the first that has it
    EXPECT_EQ(animator->GetCurrentStateName(0), "Movement");
    EXPECT_EQ(animator->GetCurrentStateName(3), "");
}

TEST_F(AnimatorPlaybackTest, PlayOfAnUnknownStateLogsAndKeepsTheState) {
    animator->AddState(0, "Idle", 1);
    animator->Play("Attack", 0);
    // The state exists but layer 2 does not, which is an error of its own and brings the count to
    // 2.
    animator->Play("Idle", 2);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_EQ(log->CountOf(LogType::Error), 2);
}

TEST_F(AnimatorPlaybackTest, AStoppedOrDisabledAnimatorStandsStill) {
    animator->AddState(0, "Walk", 1);
    animator->SetEnabled(false);
    Steps(10);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    animator->SetEnabled(true);
    // The component is enabled again here, so this half tests the inactive object alone.
    character->SetActive(false);
    Steps(10);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

// Events are added out of order and must come sorted by time. A frame sends each event between its
// old and new time: the first covers 0 to 0.3 s, the second 0.3 to 0.6 s and so only "after".
TEST_F(AnimatorPlaybackTest, EventsComeInTimeOrderSeveralInOneLongFrame) {
    animator->AddState(0, "Swing", 1, false);
    animator->AddEvent(0, "Swing", "late", 0.25f);
    animator->AddEvent(0, "Swing", "early", 0.1f);
    animator->AddEvent(0, "Swing", "after", 0.5f);
    Step(0.3);  // passes 0.1 and 0.25
    EXPECT_EQ(recorder->events, (Events{"early", "late"}));
    Step(0.3);
    EXPECT_EQ(recorder->events, (Events{"early", "late", "after"}));
}

TEST_F(AnimatorPlaybackTest, ALoopingStateSendsItsEventsEveryLoop) {
    animator->AddState(0, "Run", 0.5f);
    animator->AddEvent(0, "Run", "step", 0.25f);
    Steps(90);  // 1.5 s: three loops
    EXPECT_EQ(recorder->events, (Events{"step", "step", "step"}));
    // The loop takes 30 frames and the event lies 15 frames in, so it comes at 15, 15 + 30 and 15
    // + 60.
    EXPECT_EQ(recorder->frames, (std::vector<long>{15, 45, 75}));
}

// Both events end up at 0.5 s, the clip's last moment, which is reached at frame 30. They keep the
// order they were added in, and the 90 frames spent standing at the end do not send them again.
TEST_F(AnimatorPlaybackTest, AHeldStateSendsItsEndEventOnce) {
    animator->AddState(0, "HoldItem", 0.5f, false);
    animator->AddEvent(0, "HoldItem", "end", 0.5f);
    animator->AddEvent(0, "HoldItem", "past", 7);  // clamped to the clip's end
    Steps(120);
    EXPECT_EQ(recorder->events, (Events{"end", "past"}));
    EXPECT_EQ(recorder->frames.front(), 30);
}

// An event at time 0 is not sent by Play itself but by the next frame: frame 1 for the first run,
// and frame 4 after Play is called behind frame 3.
TEST_F(AnimatorPlaybackTest, AnEventAtTheStartComesWhenTheStatePlaysAndAgainAfterPlay) {
    animator->AddState(0, "Idle", 1, false);
    animator->AddEvent(0, "Idle", "begin", 0);
    Steps(3);
    animator->Play("Idle");
    Steps(3);
    EXPECT_EQ(recorder->frames, (std::vector<long>{1, 4}));
}

TEST_F(AnimatorPlaybackTest, AStateFadedOutSendsNothingMore) {
    animator->AddState(0, "Attack", 1);
    animator->AddState(0, "Idle", 1);
    animator->AddEvent(0, "Attack", "hit", 0.5f);
    Steps(20);
    // The fade starts at frame 20 and lasts 0.25 of Idle's 1 s, up to frame 35. The hit would be
    // due at frame 30, in the middle of the fade, and still must not come: a state loses its
    // events as soon as it is left.
    animator->CrossFade("Idle", 0.25f, 0);
    Steps(60);
    EXPECT_TRUE(recorder->events.empty());
}

// The state starts at 0.5 s, so the event at 0.2 s is skipped and not caught up on. The one
// exactly at the offset counts as reached and is sent.
TEST_F(AnimatorPlaybackTest, NoEventBeforeACrossFadesStartOffset) {
    animator->AddState(0, "Idle", 1);
    animator->AddState(0, "Attack", 1, false);
    animator->AddEvent(0, "Attack", "wind-up", 0.2f);
    animator->AddEvent(0, "Attack", "offset", 0.5f);
    animator->AddEvent(0, "Attack", "hit", 0.8f);
    animator->CrossFade("Attack", 0.25f, 0, 0.5f);
    Steps(60);
    EXPECT_EQ(recorder->events, (Events{"offset", "hit"}));
}

TEST_F(AnimatorPlaybackTest, AnUnscaledAnimatorSendsItsEventsAtTimeScaleZero) {
    animator->AddState(0, "HoldItem", 1, false);
    animator->AddEvent(0, "HoldItem", "StopHoldingItem", 1);
    Time::SetTimeScale(0);
    Steps(120);
    EXPECT_TRUE(recorder->events.empty());
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The clip needs 60 frames of unscaled time; one more leaves room for rounding in the summed
    // frame times.
    Steps(61);
    EXPECT_EQ(recorder->events, (Events{"StopHoldingItem"}));
}

// One frame passes both events, and the receiver changes state while they are being sent. The
// animator must notice this between two events and drop "second", which belongs to the state just
// left.
TEST_F(AnimatorPlaybackTest, AReceiverThatSwitchesTheStateEndsTheOldStatesEvents) {
    animator->AddState(0, "Combo", 1, false);
    animator->AddState(0, "Idle", 1);
    animator->AddEvent(0, "Combo", "first", 0.1f);
    animator->AddEvent(0, "Combo", "second", 0.2f);
    recorder->onEvent = [&](std::string_view) { animator->CrossFade("Idle", 0.1f, 0); };
    Step(0.3);
    EXPECT_EQ(recorder->events, (Events{"first"}));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorPlaybackTest, EveryReceiverOnTheObjectGetsTheEventAndNoneLogsAnError) {
    auto* second = character->AddComponent<EventRecorder>();
    auto* child = GameObject::Create("child", &character->transform())->AddComponent<EventRecorder>();
    animator->AddState(0, "Swing", 1, false);
    animator->AddEvent(0, "Swing", "hit", 0.1f);
    Steps(10);
    EXPECT_EQ(recorder->events, (Events{"hit"}));
    EXPECT_EQ(second->events, (Events{"hit"}));
    EXPECT_TRUE(child->events.empty());  // only the animator's own object

    auto* lonely = GameObject::Create("lonely")->AddComponent<Animator>();
    lonely->AddState(0, "Swing", 1, false);
    lonely->AddEvent(0, "Swing", "hit", 0.1f);
    // Adding an event to a state that does not exist logs at once. The error is counted before the
    // steps so that the missing receiver's message cannot mix with it.
    lonely->AddEvent(0, "Missing", "hit", 0.1f);
    EXPECT_EQ(log->CountOf(LogType::Error), 1);
    Steps(10);
    EXPECT_TRUE(log->Contains("animation event \"hit\" has no receiver on lonely"));
}

TEST_F(AnimatorPlaybackTest, ADestroyedAnimatorSendsNothingMore) {
    animator->AddState(0, "Run", 0.1f);
    animator->AddEvent(0, "Run", "step", 0.05f);
    // Counted in a local because the recorder is destroyed with the character and cannot be read
    // afterwards. Left running, the 0.1 s loop would send 5 events in 30 frames.
    int sent = 0;
    recorder->onEvent = [&](std::string_view) {
        ++sent;
        Destroy(character);
    };
    Steps(30);
    EXPECT_EQ(sent, 1);
}

}  // namespace

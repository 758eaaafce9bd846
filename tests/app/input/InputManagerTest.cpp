/*
 * Scripted fingers press, move and lift on a simulated touchscreen, frames are stepped, and the
 * gesture the input manager makes of them is checked. The outcome is read in two places: the
 * events collected by the recorder, and the input manager's own state after a frame. Build has to
 * come first in a test, because the scene pointers are null until then. Positions and deltas in
 * the touch data are fractions of the screen width, while fingerScreenPos stays in pixels.
 */
#include "app/input/InputManager.h"

#include <gtest/gtest.h>

#include "tests/app/input/InputRig.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using ovrel::TouchState;

// Adds nothing to the rig; it gives these tests a suite name of their own.
class InputManagerTest : public input_rig::InputTest {};

TEST_F(InputManagerTest, StartsOnTheDownFrameAndContinuesFromTheNext) {
    Build();
    screen().Down(0, {540, 1000});
    Step();
    // The down frame yields the start event alone. A continue in the same frame would show up here
    // as a second entry.
    EXPECT_EQ(recorder.kinds, std::vector<char>({'S'}));
    EXPECT_EQ(input->touchState, TouchState::Start);
    Step();
    EXPECT_EQ(recorder.kinds, std::vector<char>({'S', 'C'}));
    EXPECT_EQ(input->touchState, TouchState::Continue);
    Step();
    // Two continues after three frames: one for each frame after the first, although the finger
    // has not moved.
    EXPECT_EQ(recorder.Count('C'), 2);
    EXPECT_EQ(input->fingerScreenPos, (Vector3{540, 1000, 0}));
}

TEST_F(InputManagerTest, EndLastsOneFrameThenNone) {
    Build();
    screen().Down(0, {540, 1000});
    Steps(3);
    // The move and the lift reach the same frame, so no continue reports x = 600. The end event
    // has to pick it up itself.
    screen().Move(0, {600, 1000});
    screen().Up(0);
    Step();
    ASSERT_EQ(recorder.kinds.back(), 'E');
    EXPECT_EQ(input->touchState, TouchState::End);
    EXPECT_NEAR(recorder.data.back().currentPos.x, 600 / width(), 1e-6)
        << "the end carries the last position";
    // The finger is released in the end frame already, while touchState still reads End for that
    // one frame.
    EXPECT_FALSE(input->activeFinger.has_value());
    Step();
    EXPECT_EQ(input->touchState, TouchState::None);
    EXPECT_EQ(input->touchData, ovrel::TouchData{});
    EXPECT_EQ(recorder.Count('E'), 1);
}

TEST_F(InputManagerTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
    Build();
    screen().Down(0, {500, 1000});
    Steps(2);
    screen().Down(1, {900, 1500});
    Steps(2);
    screen().Move(1, {950, 1600});
    screen().Up(1);
    Steps(2);
    EXPECT_EQ(recorder.Count('S'), 1);
    EXPECT_EQ(recorder.Count('E'), 0) << "lifting the second finger ends nothing";
    // Dereferencing the optional needs a finger in it, which holds here because finger 0 is still
    // down.
    EXPECT_EQ(input->activeFinger->index(), 0);
    EXPECT_EQ(input->fingerScreenPos, (Vector3{500, 1000, 0}));
}

// A finger resting on the button above the surface and a finger dragging on
// the surface, in either order and with either id: the gesture is the
// surface finger's alone, whatever the other finger does.
TEST_F(InputManagerTest, TheGestureFollowsTheFingerThatPressedTheSurface) {
    enum class Leaves { Up, Cancel };
    struct Case {
        const char* name;
        int surface;      // the finger that drags on the surface
        int other;        // the finger on the button
        bool otherFirst;  // the button is pressed before the drag begins
        Leaves leaves;    // how the button finger leaves, mid-drag
    };
    const std::vector<Case> cases{
        {"button finger 0 first, lifted", 1, 0, true, Leaves::Up},
        {"button finger 0 first, cancelled", 1, 0, true, Leaves::Cancel},
        {"button finger 1 after the drag began, lifted", 0, 1, false, Leaves::Up},
        {"button finger 1 after the drag began, cancelled", 0, 1, false, Leaves::Cancel},
        {"button finger 1 first, lifted", 0, 1, true, Leaves::Up},
        {"button finger 0 after the drag began, lifted", 1, 0, false, Leaves::Up},
    };
    // The button hangs from the top edge, so its touch points are measured down from the screen
    // height.
    const float top = static_cast<float>(settings.screenHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine and scene. The recorder belongs to the fixture and
        // outlives them, so it is emptied by hand, or the events of the last case would be counted
        // again.
        Restart();
        recorder = {};
        Build();
        // The button is 200 pixels square in the top left corner. With a height of 2340 these
        // points are (50, 2290) and (80, 2260), so the sliding finger stays on the button.
        const Vector2 onButton{50, top - 50}, buttonSlide{80, top - 80};
        auto pressButton = [&] {
            screen().Down(c.other, onButton);
            Step();
        };
        // The press gets a frame of its own, so the order of the two fingers is settled before the
        // surface finger arrives.
        if (c.otherFirst) pressButton();
        screen().Down(c.surface, {500, 1000});
        Step();
        // Fatal, because the lines below read recorder.data[0] and dereference activeFinger.
        ASSERT_EQ(recorder.kinds, std::vector<char>({'S'}));
        ASSERT_TRUE(input->activeFinger.has_value());
        EXPECT_EQ(input->activeFinger->index(), c.surface);
        EXPECT_NEAR(recorder.data[0].initialPos.x, 500 / width(), 1e-6);
        if (!c.otherFirst) pressButton();
        EXPECT_EQ(button->presses, 1);

        // Both fingers move; the gesture reads the surface finger only.
        screen().Move(c.surface, {560, 1100});
        screen().Move(c.other, buttonSlide);
        Step();
        EXPECT_EQ(input->touchState, TouchState::Continue);
        EXPECT_EQ(input->fingerScreenPos, (Vector3{560, 1100, 0}));
        // From (500, 1000) to (560, 1100) is 60 by 100 pixels. Both are divided by the width,
        // 1080, giving about 0.056 and 0.093.
        EXPECT_NEAR(input->touchData.absoluteDelta.x, 60 / width(), 1e-6);
        EXPECT_NEAR(input->touchData.absoluteDelta.y, 100 / width(), 1e-6);

        // The button finger leaves mid-drag: the drag goes on.
        if (c.leaves == Leaves::Up) {
            screen().Up(c.other);
        } else {
            screen().Cancel(c.other);
        }
        // Two frames leave time for a late end event caused by the button finger to show up before
        // the drag moves on.
        Steps(2);
        screen().Move(c.surface, {600, 1200});
        Step();
        EXPECT_EQ(recorder.Count('E'), 0);
        EXPECT_EQ(input->touchState, TouchState::Continue);
        EXPECT_EQ(input->activeFinger->index(), c.surface);
        EXPECT_EQ(input->fingerScreenPos, (Vector3{600, 1200, 0}));

        // The surface finger lifts: the gesture ends once, at its position.
        screen().Up(c.surface);
        // The first frame delivers the end; the further ones show that it is not repeated and that
        // the state falls back to None.
        Steps(3);
        EXPECT_EQ(recorder.Count('S'), 1);
        EXPECT_EQ(recorder.Count('E'), 1);
        EXPECT_EQ(recorder.kinds.back(), 'E');
        EXPECT_NEAR(recorder.data.back().currentPos.x, 600 / width(), 1e-6);
        EXPECT_NEAR(recorder.data.back().currentPos.y, 1200 / width(), 1e-6);
        EXPECT_EQ(input->touchState, TouchState::None);
        // The input manager warns when a pointer press finds no finger, so a clean log means both
        // presses were matched to one.
        EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
    }
}

TEST_F(InputManagerTest, LiftingTheGestureFingerWhileTheButtonFingerRestsEndsTheGesture) {
    Build();
    const float top = static_cast<float>(settings.screenHeight);
    screen().Down(0, {50, top - 50});
    Step();
    screen().Down(1, {500, 1000});
    // The second frame brings a continue, so the gesture is well under way before its finger
    // lifts.
    Steps(2);
    screen().Up(1);
    Steps(2);
    EXPECT_EQ(recorder.Count('E'), 1) << "the button finger still down keeps nothing alive";
    EXPECT_EQ(input->touchState, TouchState::None);
    // A new press of the surface starts a new gesture with its own finger.
    screen().Down(2, {300, 300});
    Step();
    EXPECT_EQ(recorder.Count('S'), 2);
    // Finger 0 still rests on the button, yet the new gesture takes finger 2, the one that pressed
    // the surface.
    EXPECT_EQ(input->activeFinger->index(), 2);
}

TEST_F(InputManagerTest, PressOnAButtonAboveTheSurfaceStartsNoGesture) {
    Build();
    screen().Down(0, {50, static_cast<float>(settings.screenHeight) - 50});
    // Three frames, so that a delayed start or a continue would be caught as well.
    Steps(3);
    EXPECT_EQ(button->presses, 1);
    EXPECT_TRUE(recorder.kinds.empty());
    EXPECT_EQ(input->touchState, TouchState::None);
}

TEST_F(InputManagerTest, TapLiftedWithinAFrameStartsAndEndsWithoutContinue) {
    Build();
    // Down and up applied in the same frame.
    screen().Down(0, {300, 300});
    // No frame is stepped between down and up, so the press is over before the input manager has
    // seen it held. It must still yield a complete start and end pair.
    screen().Up(0);
    Steps(3);
    EXPECT_EQ(recorder.kinds, std::vector<char>({'S', 'E'}));

    // Lifted in the next frame, before the input manager's update.
    recorder = {};
    screen().Down(0, {300, 300});
    Step();
    // The start came in the frame before. This frame would bring the first continue, but the lift
    // turns it into the end.
    screen().Up(0);
    Steps(3);
    EXPECT_EQ(recorder.kinds, std::vector<char>({'S', 'E'}));
}

TEST_F(InputManagerTest, PositionsAreDividedByTheScreenWidthOnBothAxes) {
    Build();
    // The far corner of a 1080 by 2340 screen: x is 1080 / 1080 = 1 and y is 2340 / 1080 = 2.1667.
    // Dividing both by the width keeps distances equal on both axes, so y can exceed 1.
    screen().Down(0, {1080, 2340});
    Step();
    ASSERT_EQ(recorder.kinds.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.data[0].initialPos.x, 1.0f);
    EXPECT_NEAR(recorder.data[0].initialPos.y, 2.1667f, 1e-4);
    EXPECT_EQ(recorder.data[0].initialPos.z, 0);
}

TEST_F(InputManagerTest, FocusLossEndsTheTouchOnce) {
    Build();
    screen().Down(0, {500, 500});
    Steps(3);
    engine->SetFocused(false);
    // Checked without a step in between: the loss of focus raises the end event at once, not in
    // the next frame.
    EXPECT_EQ(recorder.Count('E'), 1);
    engine->SetFocused(true);
    // The second loss finds no gesture running and must not raise another end.
    engine->SetFocused(false);
    Steps(3);
    EXPECT_EQ(recorder.Count('E'), 1);
    EXPECT_EQ(input->touchState, TouchState::None);
    EXPECT_EQ(recorder.Count('S'), 1) << "the finger still down starts nothing new";
}

TEST_F(InputManagerTest, FocusLineOfATouchScriptEndsTheTouch) {
    Build();
    screen().Down(0, {500, 500});
    Steps(2);
    // Here the loss of focus comes through the touchscreen, as a scripted input, and is checked
    // after a frame.
    screen().Focus(false);
    Step();
    EXPECT_EQ(recorder.Count('E'), 1);
}

TEST_F(InputManagerTest, WithoutSmoothingFrameDeltaIsTheMovementSinceTheLastFrame) {
    Build(0);
    screen().Down(0, {100, 500});
    Step();
    for (int i = 1; i <= 5; ++i) {
        screen().Move(0, {100.0f + 10.0f * static_cast<float>(i), 500});
        Step();
        // Each frame moves the finger 10 pixels, so frameDelta stays at 10 / 1080 while
        // absoluteDelta grows from the press point, up to 50 / 1080 in the fifth frame.
        EXPECT_NEAR(input->touchData.frameDelta.x, 10 / width(), 1e-6) << i;
        EXPECT_NEAR(input->touchData.absoluteDelta.x, 10.0f * static_cast<float>(i) / width(), 1e-6);
    }
}

TEST_F(InputManagerTest, WithSmoothingFrameDeltaLagsBehindTheFinger) {
    Build(0.1f);
    screen().Down(0, {100, 500});
    Step();
    float previous = 0;
    for (int i = 1; i <= 5; ++i) {
        screen().Move(0, {100.0f + 10.0f * static_cast<float>(i), 500});
        Step();
        // With smoothing, frameDelta is the gap between the finger and a position trailing behind
        // it. At a steady 10 pixels a frame that gap widens, so each value must exceed the one
        // before.
        EXPECT_GT(input->touchData.frameDelta.x, previous) << "the lag builds up while the finger moves";
        previous = input->touchData.frameDelta.x;
    }
    // Without smoothing the value would be 10 / 1080. Half as much again shows that the lag has
    // really built up.
    EXPECT_GT(previous, 10 / width() * 1.5f);
    // Held still, the trailing position catches up.
    Steps(120);
    EXPECT_NEAR(input->touchData.frameDelta.x, 0, 1e-4);
}

TEST_F(InputManagerTest, PointerDownWithoutAFingerWarns) {
    Build();
    // Called directly, without touching the screen, to reach the branch where no finger matches
    // the press.
    input->OnPointerDown(0);
    EXPECT_EQ(log->Count(engine::LogType::Warning, "OnPointerDown is called but there is no finger!"), 1);
    EXPECT_EQ(input->touchState, TouchState::None);
    // With no active finger, generating touch data gives the default value and needs no finger to
    // read from.
    EXPECT_EQ(input->GenerateTouchData(), ovrel::TouchData{});
}

}  // namespace

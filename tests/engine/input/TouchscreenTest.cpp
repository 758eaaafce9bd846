/*
 * Drives a simulated touchscreen by frames and checks what a reader of fingers sees. Calls such as
 * Down, Move and Up give the input, and the next Step makes it visible as a phase, a position or a
 * pointer event. A Finger taken from the active list is a handle on one touch: it can be read
 * after the touch has ended and does not switch to the finger's next touch. The list of active
 * fingers is filled only while tracking is on, so the fixture turns it on before each test.
 */
#include "platform/engine/input/Touchscreen.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::TouchPhase;
using engine::Touchscreen;
using engine::Vector2;

class TouchscreenTest : public testing_support::EngineTest {
  protected:
    Touchscreen& screen() { return engine->service<Touchscreen>(); }
    // Without this activeFingers stays empty and the calls to front() would have no element to
    // read.
    void SetUp() override { screen().EnableTracking(); }
};

TEST_F(TouchscreenTest, PhasesFollowTheFingerFromDownToGone) {
    screen().Down(0, {100, 200});
    Step();
    ASSERT_EQ(screen().activeFingers().size(), 1u);
    // A copy, not a reference: the list is empty by the end of the test, while this handle is
    // still read.
    const engine::Finger finger = screen().activeFingers().front();
    EXPECT_EQ(finger.currentTouch().phase, TouchPhase::Began);
    EXPECT_EQ(finger.screenPosition(), (Vector2{100, 200}));

    // No input came for this frame, so the phase falls from Began to Stationary by itself.
    Step();
    EXPECT_EQ(finger.currentTouch().phase, TouchPhase::Stationary);

    screen().Move(0, {150, 200});
    Step();
    EXPECT_EQ(finger.currentTouch().phase, TouchPhase::Moved);
    EXPECT_EQ(finger.screenPosition(), (Vector2{150, 200}));

    Step();
    EXPECT_EQ(finger.currentTouch().phase, TouchPhase::Stationary) << "a finger held still stays down";

    screen().Up(0);
    Step();
    EXPECT_TRUE(finger.currentTouch().valid);
    EXPECT_EQ(finger.currentTouch().phase, TouchPhase::Ended);
    EXPECT_EQ(screen().activeFingers().size(), 1u) << "still listed in the frame it is lifted";

    Step();
    EXPECT_FALSE(finger.currentTouch().valid);
    EXPECT_TRUE(screen().activeFingers().empty());
    EXPECT_EQ(finger.screenPosition(), (Vector2{150, 200})) << "the last position stays readable";
}

TEST_F(TouchscreenTest, CancelEndsTheTouchAsCancelled) {
    screen().Down(3, {10, 10});
    Step();
    const engine::Finger finger = screen().activeFingers().front();
    // The index is the number passed to Down, not the place in the list, which holds one finger
    // here.
    EXPECT_EQ(finger.index(), 3);
    screen().Cancel(3);
    Step();
    EXPECT_EQ(finger.currentTouch().phase, TouchPhase::Canceled);
}

// A cancel ends the touch exactly as a lift does: in the frame it lands, the
// finger still listed there and gone in the next.
TEST_F(TouchscreenTest, ALiftOrACancelEndsTheTouchInItsOwnFrame) {
    struct Case {
        bool cancel;
        TouchPhase phase;
    };
    // Both cases use finger 1, so the first must be fully gone before the second puts it down
    // again.
    for (const Case c : {Case{false, TouchPhase::Ended}, Case{true, TouchPhase::Canceled}}) {
        SCOPED_TRACE(c.cancel ? "cancel" : "lift");
        screen().Down(1, {40, 40});
        // Lets the touch get past its first frame, so that its end cannot fall together with
        // Began.
        Steps(3);
        const engine::Finger finger = screen().activeFingers().front();
        // Taken before the input: the end must show after exactly one Step.
        const long endFrame = frame() + 1;
        if (c.cancel) {
            screen().Cancel(1);
        } else {
            screen().Up(1);
        }
        Step();
        EXPECT_EQ(frame(), endFrame);
        EXPECT_TRUE(finger.currentTouch().valid);
        EXPECT_EQ(finger.currentTouch().phase, c.phase);
        EXPECT_EQ(screen().activeFingers().size(), 1u);
        Step();
        EXPECT_FALSE(finger.currentTouch().valid);
        EXPECT_TRUE(screen().activeFingers().empty());
    }
}

// Finger 0 goes down twice. The handle from the first touch turns invalid and keeps (10, 10),
// while the list gives a new handle at (500, 500).
TEST_F(TouchscreenTest, AnOldHandleDoesNotReadTheFingersNextTouch) {
    screen().Down(0, {10, 10});
    Step();
    const engine::Finger first = screen().activeFingers().front();
    screen().Up(0);
    Step();
    screen().Down(0, {500, 500});
    Step();
    EXPECT_FALSE(first.currentTouch().valid);
    EXPECT_EQ(first.screenPosition(), (Vector2{10, 10}));
    EXPECT_EQ(screen().activeFingers().front().screenPosition(), (Vector2{500, 500}));
}

TEST_F(TouchscreenTest, TrackingOffHidesFingersButPointerEventsStillFlow) {
    screen().DisableTracking();
    // Counts presses through the pointer handler interface, a path that does not pass through the
    // finger list.
    struct Catcher : engine::MonoBehaviour, engine::IPointerDownHandler {
        int downs = 0;
        void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
    };
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Canvas and area are both stretched, so the touch at (100, 100) falls on the area.
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    engine::GameObject* area = engine::GameObject::Create("Area", &canvas->transform());
    area->AddComponent<engine::RectTransform>()->Stretch();
    area->AddComponent<engine::Image>();
    auto* catcher = area->AddComponent<Catcher>();

    screen().Down(0, {100, 100});
    Step();
    EXPECT_TRUE(screen().activeFingers().empty());
    EXPECT_EQ(catcher->downs, 1);
}

TEST_F(TouchscreenTest, ScheduledInputWaitsForItsTime) {
    // 29 frames give about 0.483 s, too early; the 30th reaches 0.5 s, and input is delivered once
    // its time is reached, not a frame later.
    screen().Schedule(0.5, {engine::TouchInput::Kind::Down, 0, {1, 1}});
    Steps(29);  // 29/60 s
    EXPECT_TRUE(screen().activeFingers().empty());
    Step();  // 30/60 s
    EXPECT_EQ(screen().activeFingers().size(), 1u);
    // Delivered input leaves the queue, so it cannot fire again.
    EXPECT_EQ(screen().pending(), 0u);
}

TEST_F(TouchscreenTest, FocusInputReachesTheApplication) {
    // Focus travels as input like a touch does, so the application is checked after a Step.
    screen().Focus(false);
    Step();
    EXPECT_FALSE(engine->app().focused);
    screen().Focus(true);
    Step();
    EXPECT_TRUE(engine->app().focused);
}

// Three of the four calls are wrong. Move and Up on finger 4 each warn, hence the count of 2; the
// second Down on finger 1 warns once and does not move the finger, which stays at (1, 1).
TEST_F(TouchscreenTest, MisuseIsReportedAndIgnored) {
    screen().Move(4, {1, 1});
    screen().Up(4);
    screen().Down(1, {1, 1});
    screen().Down(1, {2, 2});
    Step();
    EXPECT_EQ(log->Count(engine::LogType::Warning, "finger 4, which is not down"), 2);
    EXPECT_EQ(log->Count(engine::LogType::Warning, "finger 1, which is already down"), 1);
    ASSERT_EQ(screen().activeFingers().size(), 1u);
    EXPECT_EQ(screen().activeFingers().front().screenPosition(), (Vector2{1, 1}));
}

}  // namespace

/*
 * Touches go through the input manager to the joystick, and the tests check its output, its cradle
 * and stick, and its indicator. The order matters: the joystick ignores touches until the level
 * has started, and then takes the first continue event to place the cradle and later ones to
 * deflect the stick. Output is therefore seen from the third frame of a touch at the earliest,
 * which is why Drag steps twice before it moves the finger. Ending the level, switching the
 * joystick off and lifting the finger all lead back to the resting state.
 */
#include "app/input/JoystickManager.h"

#include <gtest/gtest.h>

#include "tests/app/input/InputRig.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class JoystickManagerTest : public input_rig::InputTest {
  protected:
    // A joystick with a range of 0.1 screen widths and an output of 0.8 at
    // full deflection, so the curve is visible in the results.
    void BuildJoystick(bool fadeOut = false) {
        // Smoothing is 0, so the touch data follows the finger without lag and the expected values
        // can be worked out exactly.
        Build(0, [fadeOut](ovrel::JoystickManager& j) {
            j.fadeOutAtRelease = fadeOut;
            // 0.1 of a width of 1080 is 108 pixels from the centre to the edge.
            j.stickRange = 0.1f;
            j.stickResetSmoothing = 10;
            j.screenRestPosition = {0.5f, 0.2f};
            // A straight line from (0, 0) to (1, 0.8): half deflection gives 0.4 and full
            // deflection 0.8.
            j.inputCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.8f);
        });
    }
    void StartLevel() {
        game->StartGame();
        Step();
    }
    // Puts finger 0 down at `from`, lets the joystick take the first
    // continue, then moves it to `to`.
    void Drag(Vector2 from, Vector2 to) {
        screen().Down(0, from);
        // The first frame is the start event, the second the first continue, which puts the cradle
        // under the finger.
        Steps(2);
        screen().Move(0, to);
        Step();
    }
    float range() const { return 0.1f * width(); }  // pixels
    bool indicatorShown() const { return joystick->directionIndicator->gameObject()->activeSelf(); }
    float indicatorAngle() const {
        const float z = joystick->directionIndicator->localRotation().eulerAngles().z;
        // Euler angles come back as 0 to 360. Values above 180 are shifted to negative ones, so
        // 270 reads as -90 and 225 as -135.
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(JoystickManagerTest, RestsAtItsRestPositionWithTheIndicatorHidden) {
    BuildJoystick();
    EXPECT_FALSE(joystick->isActive);
    // x from the screen width, y from the screen height.
    EXPECT_EQ(joystick->absoluteStickRestPosition, (Vector2{0.5f * 1080, 0.2f * 2340}));
    EXPECT_EQ(joystick->cradle->position(), (Vector3{540, 468, 0}));
    EXPECT_FALSE(indicatorShown());
}

TEST_F(JoystickManagerTest, TouchesBeforeTheLevelStartsMoveNothing) {
    BuildJoystick();
    Drag({300, 300}, {300, 600});
    // The drag spans 300 pixels, far past the range, so a joystick that reacted at all would show
    // it here.
    EXPECT_EQ(joystick->screenDelta, Vector2{});
    EXPECT_EQ(joystick->cradle->position(), (Vector3{540, 468, 0}));
    EXPECT_FALSE(indicatorShown());
}

TEST_F(JoystickManagerTest, FirstContinueMovesTheCradleUnderTheFingerOnly) {
    BuildJoystick();
    StartLevel();
    screen().Down(0, {300, 700});
    Step();
    EXPECT_EQ(joystick->cradle->position(), (Vector3{540, 468, 0})) << "the start event is not used";
    Step();
    EXPECT_EQ(joystick->cradle->position(), (Vector3{300, 700, 0}));
    // Cradle and stick are both centred on the finger at this point, so there is no offset and no
    // output yet.
    EXPECT_EQ(joystick->stick->localPosition(), Vector3{});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(joystick->screenDelta, Vector2{});
}

TEST_F(JoystickManagerTest, DragBeyondTheRangeIsClampedToItsEdge) {
    BuildJoystick();
    StartLevel();
    // The finger goes 216 pixels up, to y = 916. The stick stops after 108, at y = 808, and the
    // output is the curve's end value.
    Drag({300, 700}, {300, 700 + 2 * range()});
    EXPECT_FLOAT_EQ(joystick->screenDelta.x, 0);
    EXPECT_FLOAT_EQ(joystick->screenDelta.y, 0.8f) << "inputCurve(1)";
    EXPECT_NEAR(joystick->stick->position().y, 700 + range(), 1e-3);
    EXPECT_NEAR(joystick->stick->position().x, 300, 1e-3);
}

TEST_F(JoystickManagerTest, DragWithinTheRangeFollowsTheCurve) {
    BuildJoystick();
    StartLevel();
    // 54 of 108 pixels is a deflection of 0.5.
    Drag({300, 700}, {300 + 0.5f * range(), 700});
    EXPECT_NEAR(joystick->screenDelta.x, 0.4f, 1e-5);  // 0.8 x 0.5
    EXPECT_NEAR(joystick->screenDelta.y, 0, 1e-6);
}

TEST_F(JoystickManagerTest, FingerHeldStillGivesZeroAndLeavesTheStick) {
    BuildJoystick();
    StartLevel();
    Drag({300, 700}, {330, 700});
    const Vector3 stick = joystick->stick->position();
    // Back at the press point the offset from the cradle is zero. The output drops to zero, but
    // the stick keeps the position it had after the drag.
    screen().Move(0, {300, 700});
    Steps(3);
    EXPECT_EQ(joystick->screenDelta, Vector2{});
    EXPECT_EQ(joystick->stick->position(), stick);
}

// A drag direction and the indicator angle expected for it: 0 is up, and positive angles turn
// counterclockwise.
struct AngleCase {
    Vector2 direction;
    float degrees;
};

class JoystickAngleTest : public JoystickManagerTest, public testing::WithParamInterface<AngleCase> {};

TEST_P(JoystickAngleTest, IndicatorPointsAlongTheDrag) {
    BuildJoystick();
    StartLevel();
    const Vector2 from{540, 1000};
    // The longest case, the diagonal, is about 71 pixels, which stays inside the range of 108.
    Drag(from, from + GetParam().direction * 50);
    EXPECT_NEAR(indicatorAngle(), GetParam().degrees, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Directions, JoystickAngleTest,
                         testing::Values(AngleCase{{0, 1}, 0}, AngleCase{{-1, 0}, 90}, AngleCase{{1, 0}, -90},
                                         AngleCase{{-1, 1}, 45}, AngleCase{{1, -1}, -135}));

TEST_F(JoystickManagerTest, DeadZoneBelowOneThousandthOfTheRange) {
    // No level is started: the curve is applied by a direct call and does not depend on the
    // joystick being active.
    BuildJoystick();
    // 0.0009 is just under the limit of 0.001, so it counts as no input.
    EXPECT_EQ(joystick->ApplyInputCurve({0.0009f, 0}), Vector2{});
    EXPECT_EQ(joystick->ApplyInputCurve({0, 0}), Vector2{});
    // The curve gets the length, 0.5, and returns 0.4. The direction then restores the minus sign.
    const Vector2 out = joystick->ApplyInputCurve({0, -0.5f});
    EXPECT_NEAR(out.y, -0.4f, 1e-6) << "direction kept, magnitude from the curve";
}

TEST_F(JoystickManagerTest, EndingTheLevelDuringADragResets) {
    BuildJoystick();
    StartLevel();
    Drag({300, 700}, {300, 800});
    ASSERT_NE(joystick->screenDelta, Vector2{});
    game->EndGame(true);
    // No frame is stepped after EndGame, so the reset has to happen within that call.
    EXPECT_EQ(joystick->screenDelta, Vector2{});
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(joystick->isActive);
    screen().Move(0, {300, 900});
    Steps(2);
    EXPECT_EQ(joystick->screenDelta, Vector2{});
}

TEST_F(JoystickManagerTest, SetActiveFalseRunsTheRelease) {
    BuildJoystick();
    StartLevel();
    Drag({300, 700}, {300, 800});
    joystick->SetActive(false);
    EXPECT_EQ(joystick->screenDelta, Vector2{});
    // The release also sets firstTouch again, as for a joystick that has not been touched yet.
    EXPECT_TRUE(joystick->firstTouch);
    joystick->SetActive(true);
    EXPECT_TRUE(joystick->isActive);
}

TEST_F(JoystickManagerTest, SwitchedOffMidDragItReturnsToRestWhileTheFingerStaysDown) {
    BuildJoystick(false);
    StartLevel();
    Drag({300, 700}, {300, 800});
    ASSERT_NE(joystick->stick->localPosition(), Vector3{});
    joystick->SetActive(false);
    EXPECT_FALSE(indicatorShown());
    // The finger keeps moving; the joystick ignores it and glides home.
    screen().Move(0, {400, 900});
    // Far more frames than the glide needs, so the cradle and stick have settled to within 0.01
    // pixels.
    Steps(240);
    EXPECT_EQ(joystick->screenDelta, Vector2{});
    EXPECT_NEAR(joystick->cradle->position().x, 540, 0.01);
    EXPECT_NEAR(joystick->cradle->position().y, 468, 0.01);
    EXPECT_NEAR(joystick->stick->localPosition().magnitude(), 0, 0.01);
    EXPECT_FALSE(indicatorShown());
}

TEST_F(JoystickManagerTest, WithoutFadeOutTheCradleGlidesBackToRest) {
    BuildJoystick(false);
    StartLevel();
    Drag({300, 700}, {300, 800});
    screen().Up(0);
    Steps(2);
    EXPECT_FALSE(indicatorShown());
    const float halfway = Vector3::Distance(joystick->cradle->position(), {540, 468, 0});
    // The cradle starts about 334 pixels from its rest position. Still being over a pixel away
    // after two frames shows that it glides and does not jump.
    EXPECT_GT(halfway, 1);
    Steps(240);
    EXPECT_NEAR(joystick->cradle->position().x, 540, 0.01);
    EXPECT_NEAR(joystick->cradle->position().y, 468, 0.01);
    EXPECT_NEAR(joystick->stick->localPosition().magnitude(), 0, 0.01) << "the stick recentres too";
}

TEST_F(JoystickManagerTest, WithFadeOutTheCradleStaysAndTheJoystickFades) {
    BuildJoystick(true);
    StartLevel();
    Drag({300, 700}, {300, 800});
    EXPECT_EQ(joystickVisibility->alpha.targetValue, 1);
    screen().Up(0);
    Steps(120);
    EXPECT_EQ(joystickVisibility->alpha.targetValue, 0);
    // With fading, the cradle stays where the finger went down; the stick alone returns to the
    // centre.
    EXPECT_EQ(joystick->cradle->position(), (Vector3{300, 700, 0}));
    EXPECT_NEAR(joystick->stick->localPosition().magnitude(), 0, 0.01);
}

TEST_F(JoystickManagerTest, DestroyedJoystickIsNeverCalledAgain) {
    BuildJoystick();
    // Counts taken before the destruction, so the checks below hold whatever else is subscribed.
    const std::size_t continues = input->TouchContinueEvent.size();
    const std::size_t started = game->LevelStartedEvent.size();
    engine::Destroy(joystick->gameObject());
    // The frame lets the destruction take effect before the events are counted.
    Step();
    EXPECT_EQ(input->TouchContinueEvent.size(), continues - 1);
    EXPECT_EQ(input->TouchEndEvent.size(), 1u) << "only the recorder is left";
    EXPECT_EQ(game->LevelStartedEvent.size(), started - 1);
    EXPECT_EQ(game->LevelEndedEvent.size(), 0u);
    // Runs through a whole level with a touch, raising the events the joystick had subscribed to.
    // A handler left behind would be called here.
    game->StartGame();
    screen().Down(0, {300, 700});
    Steps(3);
    screen().Up(0);
    Steps(2);
    game->EndGame(false);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

}  // namespace

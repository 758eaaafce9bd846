// Punches of rotation and scale, and local rotation to Euler angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/RotateTween.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using engine::tween::PunchTween;
using engine::tween::RotateTween;

namespace {

class PunchAndRotateTweenTest : public testing_support::EngineTest {
  protected:
    Transform& Make() { return GameObject::Create("Target")->transform(); }
};

// The signed angle in degrees, from -180 to 180, by which q turns about a unit axis. The probe is
// perpendicular only when the axis is a world axis, as in the calls here.
float AngleAbout(Quaternion q, Vector3 axis) {
    // The signed turn of a unit vector perpendicular to the axis.
    const Vector3 probe = std::abs(axis.y) > 0.9f ? Vector3::right() : Vector3::up();
    const Vector3 turned = q * probe;
    const float cross = Vector3::Dot(Vector3::Cross(probe, turned), axis);
    return std::atan2(cross, Vector3::Dot(probe, turned)) * Mathf::Rad2Deg;
}

// Samples the punch's share of its full strength over its run. vibrato sets the number of forward
// swings, and elasticity scales the backward ones: halving it from 1 to 0.5 halves the deepest
// from -0.2896 to -0.1448. A vibrato of 0 gives the same swings as 1.
TEST(PunchShake, IsZeroAtBothEndsSwingsVibratoTimesAndBacksOffByElasticity) {
    EXPECT_EQ(PunchTween::Shake(0, 3, 1), 0);
    EXPECT_EQ(PunchTween::Shake(1, 3, 1), 0);
    struct Case {
        int vibrato;
        float elasticity;
        int forwardSwings;
        float deepestBack;  // the most negative share seen
    };
    for (const Case c :
         {Case{3, 1, 3, -0.7519f}, Case{3, 0, 3, 0}, Case{1, 0.5f, 1, -0.1448f}, Case{0, 1, 1, -0.2896f}}) {
        int swings = 0;
        bool up = false;
        float deepest = 0, highest = 0;
        for (int i = 1; i < 10000; ++i) {
            const float s = PunchTween::Shake(static_cast<float>(i) / 10000, c.vibrato, c.elasticity);
            EXPECT_LE(std::abs(s), 1.0f);
            // Counts only the step from not-up to up, so a swing spanning many samples counts
            // once. The small threshold keeps rounding around zero from counting as a swing.
            if (s > 1e-4f && !up) ++swings;
            up = s > 1e-4f;
            deepest = std::min(deepest, s);
            highest = std::max(highest, s);
        }
        EXPECT_EQ(swings, c.forwardSwings) << c.vibrato;
        EXPECT_GT(highest, 0.5f) << c.vibrato;
        // Without elasticity the share must not dip below zero at all, so this case is compared
        // exactly.
        if (c.elasticity == 0)
            EXPECT_EQ(deepest, 0) << c.vibrato;
        else
            EXPECT_NEAR(deepest, c.deepestBack, 0.002f) << c.vibrato;
    }
}

TEST_F(PunchAndRotateTweenTest, APunchedRotationShakesAndEndsOnTheStartRotation) {
    Transform& t = Make();
    t.SetRotation(Quaternion::Euler(0, 40, 0));
    const Quaternion start = t.rotation();
    PunchTween::PunchRotation(t, {0, 0, 5}, 0.7f, 3, 1)->SetEase(tween::Ease::InSine);
    float most = 0;
    for (int i = 0; i < 41; ++i) {
        Step();
        // Multiplying by the inverse of the start takes the 40 degree heading out and leaves only
        // the turn the punch has added.
        most = std::max(most,
                        std::abs(AngleAbout(t.rotation() * Quaternion::Inverse(start), Vector3::forward())));
    }
    EXPECT_GT(most, 2.0f);
    // The share stays within 1, so the 5 degree punch can't be exceeded except by rounding.
    EXPECT_LE(most, 5.01f);
    Steps(3);
    EXPECT_LT(Quaternion::Angle(t.rotation(), start), 0.01f);
}

// Both the spin and the punch write the same rotation in each frame. A punch that wrote its start
// rotation plus an offset would wipe out the spin made since, and the final angle would fall short
// of 60 degrees.
TEST_F(PunchAndRotateTweenTest, APunchAddsToASpinGoingOnMeanwhile) {
    Transform& t = Make();
    auto punch = PunchTween::PunchRotation(t, {0, 0, -4}, 0.7f, 3, 1);
    punch->SetEase(tween::Ease::InSine);
    // 60 frames of spinning 1 degree a frame about its own vertical axis.
    float spun = 0;
    for (int i = 0; i < 60; ++i) {
        t.SetLocalRotation(t.localRotation() * Quaternion::AngleAxis(1, Vector3::up()));
        spun += 1;
        Step();
    }
    // The 0.7 second punch takes about 42 of the 60 frames, so the last frames spin without it.
    EXPECT_FALSE(punch->IsActive());
    EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Euler(0, spun, 0)), 0.05f);
}

TEST_F(PunchAndRotateTweenTest, KillingAPunchWithCompleteLeavesTheRestPoseAndANewOneStartsFromThere) {
    Transform& t = Make();
    auto first = PunchTween::PunchRotation(t, {0, 0, 5}, 0.7f, 3, 1);
    Steps(10);
    // Makes sure the target really is tilted, as otherwise the check after the kill would prove
    // nothing.
    EXPECT_GT(Quaternion::Angle(t.rotation(), Quaternion::identity()), 0.1f);
    // Completing on the kill takes the tilt away. Were it left in place, the second punch would
    // start from a tilted pose and come to rest there.
    first->Kill(true);
    EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::identity()), 0.01f);
    auto second = PunchTween::PunchRotation(t, {0, 0, -3}, 0.7f, 3, 1);
    Steps(50);
    EXPECT_FALSE(second->IsActive());
    EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(PunchAndRotateTweenTest, APunchedScaleAddsToOtherScalingAndEndsOnIt) {
    Transform& t = Make();
    t.SetLocalScale({2, 2, 2});
    PunchTween::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 2, 0.5f);
    float most = 0;
    for (int i = 0; i < 20; ++i) {
        Step();
        most = std::max(most, t.localScale().x);
    }
    EXPECT_GT(most, 2.2f);
    // Added to the current, possibly punched, scale. The punch must take back only its own share,
    // which leaves x at 2 + 1 = 3 and y at 2.
    t.SetLocalScale(t.localScale() + Vector3{1, 0, 0});  // something else grows x meanwhile
    Steps(20);
    EXPECT_NEAR(t.localScale().x, 3, 1e-4f);
    EXPECT_NEAR(t.localScale().y, 2, 1e-4f);
}

TEST_F(PunchAndRotateTweenTest, ALocalRotationToEulerAnglesTurnsTheFullWay) {
    Transform& t = Make();
    std::vector<float> seen;
    auto r = RotateTween::LocalRotate(t, {270, 0, 0}, 1);
    r->SetEase(tween::Ease::Linear);
    int done = 0;
    r->OnComplete([&] { ++done; });
    Steps(30);  // half way: 135 degrees, past the 90 the short way would stop at
    // The half-way reading tells the direction: the short way to the same pose would read about
    // -45 here.
    EXPECT_NEAR(AngleAbout(t.localRotation(), Vector3::right()), 135, 1.0f);
    Steps(31);
    EXPECT_EQ(done, 1);
    // 270 and -90 degrees about x are the same rotation, so this check alone could not tell which
    // way the turn went.
    EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(270, 0, 0)), 0.01f);
}

TEST_F(PunchAndRotateTweenTest, ALidOpensToMinusNinetyFromItsRestPoseAndDiesWithItsTransform) {
    GameObject* lid = GameObject::Create("Lid");
    lid->transform().SetLocalRotation(Quaternion::Euler(0, 30, 0));
    auto r = RotateTween::LocalRotate(lid->transform(), {-90, 30, 0}, 0.7f);
    Step();
    Step();
    // Read while the lid is already moving: startEuler still gives the rest pose, not the current
    // one.
    EXPECT_NEAR(r->startEuler().y, 30, 1e-3f);
    EXPECT_NEAR(r->startEuler().x, 0, 1e-3f);
    Steps(45);
    // Compared as rotations, because different Euler angles can describe the same one.
    EXPECT_LT(Quaternion::Angle(lid->transform().localRotation(), Quaternion::Euler(-90, 30, 0)), 0.01f);

    auto again = RotateTween::LocalRotate(lid->transform(), {0, 0, 0}, 1);
    Step();
    Destroy(lid);
    Steps(3);
    // Only a few frames of the 1 second turn have passed, so it can be inactive only because its
    // transform is gone.
    EXPECT_FALSE(again->IsActive());
}

}  // namespace

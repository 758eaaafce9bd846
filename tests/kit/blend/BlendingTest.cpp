// Smoothing toward targets and the geometric helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kit/blend/Blendables.h"
#include "kit/blend/BlendedMovementAnimator.h"
#include "kit/blend/OvrelUtilities.h"
#include "tests/support/EngineFixture.h"

namespace {

using ovrel::OvrelUtilities;
using testing_support::EngineTest;

TEST(Decay, ApproachesExponentiallyAndSnapsWithinTolerance) {
    // The share covered is 1 - exp(-rate * time). Here rate * time is 10 * 0.1 = 1, so 63.212% of
    // the way from 0 to 10 gives 6.3212.
    EXPECT_NEAR(OvrelUtilities::Decay(0, 10, 10, 0.1f), 10 * (1 - std::exp(-1.0)), 1e-4);
    EXPECT_NEAR(OvrelUtilities::Decay(0, 10, 10, 0.1f), 6.3212f, 1e-4);
    EXPECT_EQ(OvrelUtilities::Decay(3, 10, 10, 0), 3.0f) << "no time, no movement";
    // The start is one float step above 10. As no time passes, nothing but the snap can bring it
    // to exactly 10.
    EXPECT_EQ(OvrelUtilities::Decay(10.000001f, 10, 10, 0), 10.0f) << "approximately equal snaps";
    EXPECT_EQ(OvrelUtilities::Decay(0, 10, 1000, 1), 10.0f) << "the factor is clamped to 1";
    // The absolute tolerance is eight of the smallest positive (subnormal) floats.
    const float tiny = std::numeric_limits<float>::denorm_min();
    // Zero time isolates the snap again: a gap of 7 is under the tolerance of 8 and jumps to the
    // target, while a gap of exactly 8 stays put, so the comparison is strict.
    EXPECT_EQ(OvrelUtilities::Decay(0, 7 * tiny, 1, 0), 7 * tiny);
    EXPECT_EQ(OvrelUtilities::Decay(0, 8 * tiny, 1, 0), 0.0f);
}

TEST(Decay, SplittingTimeIntoFramesGivesTheSameResult) {
    float once = OvrelUtilities::Decay(0, 1, 3, 0.5f);
    float split = 0;
    // The part left after each frame multiplies: exp(-0.3) five times is exp(-1.5), about 0.223,
    // the same as one step of half a second. Both ways end near 0.777.
    for (int i = 0; i < 5; ++i) split = OvrelUtilities::Decay(split, 1, 3, 0.1f);
    EXPECT_NEAR(once, split, 1e-5);
    // Each component decays on its own: x rises to 6.3212, y already sits at its target, and z
    // falls to 3.6788.
    const engine::Vector3 v = OvrelUtilities::Decay({0, 5, 10}, {10, 5, 0}, 10, 0.1f);
    EXPECT_NEAR(v.x, 6.3212f, 1e-4);
    EXPECT_EQ(v.y, 5.0f);
    EXPECT_NEAR(v.z, 10 - 6.3212f, 1e-4);
}

TEST(Geometry, ParabolicLerpClosestPointShortestRotationAndColours) {
    // The straight midpoint is (2, 1, 0). With 2 as the third argument the arc adds 1 to y at its
    // middle.
    const engine::Vector3 mid = OvrelUtilities::ParabolicLerp({0, 0, 0}, {4, 2, 0}, 2, 0.5f);
    EXPECT_NEAR(mid.x, 2, 1e-5);
    EXPECT_NEAR(mid.y, 1 + 1, 1e-5) << "one unit above the midpoint";
    // The direction comes first, then a point on the line. From (0, 1, 0) to (5, 7, 3) there are 5
    // units along x, which gives (5, 1, 0).
    const engine::Vector3 p = OvrelUtilities::ClosestPointOnLine({1, 0, 0}, {0, 1, 0}, {5, 7, 3});
    EXPECT_EQ(p, (engine::Vector3{5, 1, 0}));

    const engine::Quaternion from = engine::Quaternion::Euler(0, 10, 0);
    const engine::Quaternion to = engine::Quaternion::Euler(0, 50, 0);
    // A quaternion and its negative are the same rotation, but a plain product with the negated
    // start has a negative w, the 320 degree way round. Both starts must give the 40 degree turn.
    const engine::Quaternion negFrom{-from.x, -from.y, -from.z, -from.w};
    for (const auto& f : {from, negFrom}) {
        const engine::Quaternion r = OvrelUtilities::ShortestRotation(f, to);
        EXPECT_NEAR(engine::Quaternion::Angle(r, engine::Quaternion::Euler(0, 40, 0)), 0, 0.05f);
        EXPECT_GT(r.w, 0) << "the short way";
    }

    // Inputs outside 0 to 1 are clamped: -1 gives pure red and 2 gives pure green.
    EXPECT_EQ(OvrelUtilities::LerpFromRedToGreen(-1), (engine::Color{1, 0, 0, 1}));
    const engine::Color g = OvrelUtilities::LerpFromRedToGreen(2);
    EXPECT_NEAR(g.r, 0, 1e-5);
    EXPECT_NEAR(g.g, 1, 1e-5);
    EXPECT_EQ(g.a, 1);
}

using Blendables = EngineTest;

TEST_F(Blendables, NegativeSmoothingBecomesZeroAndStopsTheValue) {
    // A frame of real length, so the value staying at 0 is due to the smoothing and not to a lack
    // of time.
    Step(0.1);
    ovrel::BlendableFloat f;
    f.smoothing = -5;
    f.targetValue = 1;
    f.Blend(1);
    EXPECT_EQ(f.smoothing, 0.0f);
    EXPECT_EQ(f.currentValue, 0.0f);
}

TEST_F(Blendables, QuaternionReachesItsTargetInOneFrameOfATenthAtSmoothingTen) {
    Step(0.1);
    ovrel::BlendableQuaternion q;
    // Smoothing 10 times 0.1 s is a full step of 1. An exponential blend would cover about 63% and
    // still be some 33 degrees short.
    q.smoothing = 10;
    q.targetValue = engine::Quaternion::Euler(0, 90, 0);
    q.Blend(1);
    EXPECT_NEAR(engine::Quaternion::Angle(q.currentValue, q.targetValue), 0, 0.01f);
}

TEST_F(Blendables, UnscaledBlendablesMoveAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    // With the scale at 0 this step adds no scaled time but does add unscaled time, and that is
    // the one difference between the two floats.
    Step(0.1);
    ovrel::BlendableFloat scaled, unscaled;
    scaled.targetValue = unscaled.targetValue = 1;
    unscaled.useUnscaledTime = true;
    scaled.Blend(1);
    unscaled.Blend(1);
    EXPECT_EQ(scaled.currentValue, 0.0f);
    EXPECT_GT(unscaled.currentValue, 0.5f);
}

TEST_F(Blendables, InsideUnitCircleStaysOnThePlaneWithinTheRadius) {
    for (int i = 0; i < 500; ++i) {
        const engine::Vector3 v = OvrelUtilities::InsideUnitCircle(3);
        // The circle lies in the xz plane, so y is exactly 0. The small margin on 3 * 3 = 9 allows
        // for float rounding.
        ASSERT_EQ(v.y, 0.0f);
        ASSERT_LE(v.x * v.x + v.z * v.z, 9.0f + 1e-4f);
    }
}

TEST_F(Blendables, MovementAnimatorDrivesMotionFromMeasuredSpeed) {
    auto* g = engine::GameObject::Create("walker");
    auto* animator = g->AddComponent<engine::Animator>();
    auto* still = g->AddComponent<ovrel::BlendedMovementAnimator>();
    still->maxSpeed = 2;
    Steps(60);
    EXPECT_EQ(animator->GetFloat("Motion"), 0.0f);
    // 3/60 of a unit a step is 3 units a second at 60 steps a second. Against a maxSpeed of 2 that
    // is 1.5, which must be cut to 1.
    for (int i = 0; i < 120; ++i) {
        g->transform().SetPosition(g->transform().position() + engine::Vector3{3.0f / 60.0f, 0, 0});
        Step();
    }
    EXPECT_NEAR(animator->GetFloat("Motion"), 1.0f, 1e-3) << "faster than maxSpeed counts as full motion";
    // Starts the fade from exactly full motion; the walker no longer moves, so the value must run
    // down to 0.
    still->motion.currentValue = 1;
    Steps(120);
    EXPECT_NEAR(animator->GetFloat("Motion"), 0.0f, 1e-3);
    // OnValidate raises a value that is too small to the floor of 0.1.
    still->maxSpeed = 0.01f;
    still->OnValidate();
    EXPECT_FLOAT_EQ(still->maxSpeed, 0.1f);
}

TEST_F(Blendables, MovementAnimatorIgnoresAReparentingJump) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    b->transform().SetPosition({100, 0, 0});
    auto* g = engine::GameObject::Create("walker", &a->transform());
    auto* animator = g->AddComponent<engine::Animator>();
    auto* m = g->AddComponent<ovrel::BlendedMovementAnimator>();
    m->useLocalPosition = true;
    Step();
    // The walker stays at the world origin while its local x goes from 0 to -100. Measured as
    // movement, that jump in one step would read as full motion.
    g->transform().SetParent(&b->transform(), true);  // same world place, new local position
    Step();
    EXPECT_EQ(animator->GetFloat("Motion"), 0.0f);
}

}  // namespace

/*
 * Checks curve evaluation at the keys, between them and outside their range, for the ready-made
 * curves and for keys whose tangents are computed afterwards. Each test builds its own curve, sets
 * the tangents where needed and compares values worked out by hand.
 */
#include "platform/engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, LinearCurveIsAStraightLineHeldAtItsEnds) {
    const auto c = AnimationCurve::Linear(0, 0, 2, 1);
    // The line climbs 1 over 2 units of time, so 0.5 gives 0.25. Times before the first key or
    // after the last one take that key's value.
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(5.0f), 1.0f);
}

TEST(AnimationCurveTest, EaseInOutHasFlatEndsAndMeetsTheMiddle) {
    const auto c = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    // A flat start keeps the curve below the diagonal and a flat end keeps it above. The cubic
    // 3t^2 - 2t^3, for example, gives 0.028 at 0.1 and 0.972 at 0.9.
    EXPECT_LT(c.Evaluate(0.1f), 0.1f);
    EXPECT_GT(c.Evaluate(0.9f), 0.9f);
}

TEST(AnimationCurveTest, SmoothTangentsPassThroughEveryKeySmoothly) {
    AnimationCurve c({{1, 1}, {0, 0}, {0.5f, 0.6f}});  // unsorted on purpose
    c.SetSmoothTangents();
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.6f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    // The slope is continuous across the inner key.
    const float h = 1e-3f;
    const float left = (c.Evaluate(0.5f) - c.Evaluate(0.5f - h)) / h;
    const float right = (c.Evaluate(0.5f + h) - c.Evaluate(0.5f)) / h;
    EXPECT_NEAR(left, right, 0.01f);
    // The slope at the inner key is that of the line between its two neighbours, here 1. The
    // segments themselves have slopes 0.6 / 0.5 = 1.2 and 0.4 / 0.5 = 0.8, so a curve with
    // straight pieces would fail both checks.
    EXPECT_NEAR(right, 1.0f, 0.01f);  // (1 - 0) / (1 - 0)
}

TEST(AnimationCurveTest, LinearTangentsMakeAPolyline) {
    AnimationCurve c({{0, 0}, {1, 1}, {2, 0}});
    c.SetLinearTangents();
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    // Halfway down from 1 to 0. Straight pieces give exactly 0.5 here.
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 0.5f);
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    // A curve without keys evaluates to 0. With one key it is that key's value at any time, before
    // or after it.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
    AnimationCurve one;
    one.AddKey({2, 7});
    EXPECT_FLOAT_EQ(one.Evaluate(0), 7);
    EXPECT_FLOAT_EQ(one.Evaluate(9), 7);
}

}  // namespace

// Every ease over its whole range stays within the bounds of its own formula,
// and a tween told to loop zero times plays once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

// The lowest value of the back ease-in (s + 1) t^3 - s t^2, at t = 2s / (3(s + 1)).
float InBackLow(float s) {
    // The slope 3(s + 1) t^2 - 2 s t is zero here. For s = 2 that is t = 4/9, where the value is 3
    // * 64/729 - 2 * 16/81, about -0.1317.
    const float t = 2 * s / (3 * (s + 1));
    return (s + 1) * t * t * t - s * t * t;
}

// One row per ease: the name goes into failure messages, and low and high bound the values
// strictly between the ends. With rising set, each sample is also held against the one before it.
struct Range {
    const char* name;
    Ease ease;
    float low, high;
    bool rising;  // never goes down
};

TEST(EaseRange, EveryEaseStaysWithinItsFormulasBoundsAndMeetsItsEnds) {
    const float s = engine::tween::kDefaultOvershoot;
    // Each half of the in-out ease covers half the height, so its dip is halved, and it uses an
    // overshoot stretched by 1.525. The out eases mirror the in eases, which is why their upper
    // bounds below are 1 minus these lows.
    const float inBack = InBackLow(s), inOutBack = InBackLow(s * 1.525f) / 2;
    const std::vector<Range> ranges = {
        {"Linear", Ease::Linear, 0, 1, true},
        {"InQuad", Ease::InQuad, 0, 1, true},
        {"OutQuad", Ease::OutQuad, 0, 1, true},
        {"InOutQuad", Ease::InOutQuad, 0, 1, true},
        {"InCubic", Ease::InCubic, 0, 1, true},
        {"OutCubic", Ease::OutCubic, 0, 1, true},
        {"InOutCubic", Ease::InOutCubic, 0, 1, true},
        {"InSine", Ease::InSine, 0, 1, true},
        {"OutSine", Ease::OutSine, 0, 1, true},
        {"InOutSine", Ease::InOutSine, 0, 1, true},
        {"InExpo", Ease::InExpo, 0, 1, true},
        {"OutExpo", Ease::OutExpo, 0, 1, true},
        {"InOutExpo", Ease::InOutExpo, 0, 1, true},
        {"InBack", Ease::InBack, inBack, 1, false},
        {"OutBack", Ease::OutBack, 0, 1 - inBack, false},
        {"InOutBack", Ease::InOutBack, inOutBack, 1 - inOutBack, false},
        // The elastic swings shrink by half every tenth: at most 2^-1 past
        // the ends after the first tenth, never more than 1.
        {"InElastic", Ease::InElastic, -1, 1, false},
        {"OutElastic", Ease::OutElastic, 0, 2, false},
        {"InOutElastic", Ease::InOutElastic, -0.5f, 1.5f, false},
        {"InBounce", Ease::InBounce, 0, 1, false},
        {"OutBounce", Ease::OutBounce, 0, 1, false},
        {"InOutBounce", Ease::InOutBounce, 0, 1, false},
    };
    constexpr int kSamples = 20000;
    // Room for float rounding only; a real excursion past a bound is far larger.
    constexpr float kSlack = 1e-5f;
    for (const Range& r : ranges) {
        // The ends are compared exactly, without slack, so the sampling loop below can leave out t
        // = 0 and t = 1.
        EXPECT_EQ(Evaluate(r.ease, 0), 0) << r.name;
        EXPECT_EQ(Evaluate(r.ease, 1), 1) << r.name;
        // previous starts as the value at t = 0. lowest and highest start at the opposite ends, so
        // that samples replace them.
        float previous = 0, lowest = 1, highest = 0;
        for (int i = 1; i < kSamples; ++i) {
            const float t = static_cast<float>(i) / kSamples;
            const float v = Evaluate(r.ease, t);
            // The ASSERTs end the whole test at the first bad sample, instead of reporting up to
            // 19999 failures for one ease.
            ASSERT_TRUE(std::isfinite(v)) << r.name << " at " << t;
            ASSERT_GE(v, r.low - kSlack) << r.name << " at " << t;
            ASSERT_LE(v, r.high + kSlack) << r.name << " at " << t;
            if (r.rising) {
                ASSERT_GE(v, previous - kSlack) << r.name << " at " << t;
            }
            previous = v;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // The back eases reach the low they are allowed, to the sampling.
        if (r.ease == Ease::InBack) {
            // The curve is flat around its lowest point, so samples 1/20000 apart miss the true
            // low by much less than this tolerance. The check shows that the bound is tight, not
            // merely wide enough.
            EXPECT_NEAR(lowest, inBack, 1e-4f);
        }
        if (r.ease == Ease::OutBack) {
            EXPECT_NEAR(highest, 1 - inBack, 1e-4f);
        }
    }
}

TEST(EaseRange, TheOutBounceTouchesOneOnlyAtItsBouncesAndNeverPassesIt) {
    // 7.5625 (t - 2.25 / 2.75)^2 + 0.9375 in the third bounce.
    const float third = 0.85f - 2.25f / 2.75f;
    // At 0.85 the distance from the bounce's middle is about 0.0318, which gives about 0.9452.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.85f), 7.5625f * third * third + 0.9375f, 1e-6f);
    struct Case {
        float t, value;
    };
    // The floor of each bounce and its landing on 1.
    for (const Case c : {Case{1 / 2.75f, 1}, Case{1.5f / 2.75f, 0.75f}, Case{2.25f / 2.75f, 0.9375f},
                         Case{2.625f / 2.75f, 0.984375f}, Case{0.5f, 0.765625f}}) {
        // The first case is the landing at t = 1/2.75, the next two and the fourth are floors. The
        // last lies inside the second bounce: 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
        EXPECT_NEAR(Evaluate(Ease::OutBounce, c.t), c.value, 2e-4f) << c.t;
    }
    for (int i = 0; i <= 100000; ++i) {
        const float t = static_cast<float>(i) / 100000;
        // No slack here, unlike the range test: rounding at a landing must not carry the value
        // past 1 either, nor its mirror image below 0.
        ASSERT_LE(Evaluate(Ease::OutBounce, t), 1.0f) << t;
        ASSERT_GE(Evaluate(Ease::InBounce, t), 0.0f) << t;
    }
}

class LoopCount : public testing_support::EngineTest {};

TEST_F(LoopCount, ZeroLoopsPlaysOnceAsOneLoopDoes) {
    for (int loops : {0, 1}) {
        float value = 0;
        int completed = 0;
        // The tween's callbacks hold references to value and completed, so it has to finish within
        // this pass of the loop, before they go out of scope.
        auto t = engine::tween::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1);
        t->SetEase(Ease::Linear).SetLoops(loops).OnComplete([&] { ++completed; });
        // A count of 0 is stored as 1, so the full duration is one pass of 1 second and not zero.
        EXPECT_EQ(t->loops(), 1) << loops;
        EXPECT_DOUBLE_EQ(t->fullDuration(), 1) << loops;
        Steps(5, 0.1);
        EXPECT_NEAR(value, 5, 1e-4f) << loops;
        Steps(5, 0.1);
        EXPECT_EQ(value, 10) << loops;
        EXPECT_EQ(completed, 1) << loops;
        EXPECT_TRUE(t->IsComplete()) << loops;
        // Another second of frames must neither move the value nor report completion again.
        Steps(10, 0.1);
        EXPECT_EQ(value, 10) << loops;
        EXPECT_EQ(completed, 1) << loops;
    }
}

}  // namespace

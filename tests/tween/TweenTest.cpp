/*
 * Drives tweens through an engine fixture in frames of 0.1 s and checks the values, callbacks and
 * active state they show after a given number of frames. Each tween reads and writes its variable
 * through a getter and a setter, in many tests the fixture's own value, so advancing the engine is
 * what moves the numbers. Options such as ease, delay, loops and target are set before the first
 * frame is stepped. The later tests nest tweens in sequences, and the ease curves at the end are
 * evaluated directly, without an engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tweens;

class TweenTest : public testing_support::EngineTest {
  protected:
    float value = 0;
    // Both lambdas capture the fixture, so several tweens from one test write the same value and
    // the last writer in a frame wins. The start is not an argument: it is read through the
    // getter.
    std::shared_ptr<engine::tween::ValueTween<float>> Make(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    engine::GameObject* Target() { return engine::GameObject::Create("Target"); }
    // Steps of 0.1 s.
    void Tenths(int n) { Steps(n, 0.1); }
};

TEST_F(TweenTest, StartsTheFrameAfterItIsMadeAndEndsExactlyOnTime) {
    auto t = Make(10, 1);
    t->SetEase(Ease::Linear);
    EXPECT_EQ(value, 0);
    Tenths(1);
    EXPECT_NEAR(value, 1, 1e-4);
    Tenths(8);
    EXPECT_NEAR(value, 9, 1e-4);
    EXPECT_TRUE(t->IsActive());
    Tenths(1);
    // Compared exactly, unlike the checks before it: ten steps of 0.1 need not add up to precisely
    // 1 in floating point, yet the tween has to finish on this frame and write the end value
    // itself.
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto t = Make(1, 1);
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    // Halfway, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    Tenths(5);
    EXPECT_NEAR(value, 0.75f, 1e-4);
}

TEST_F(TweenTest, CompletionCallbackRunsOnceAtTheEndValue) {
    int calls = 0;
    float atCall = -1;
    // The returned pointer is dropped at once, so the tween has to be kept alive elsewhere to run.
    // Ten frames cover twice its length, which would expose a second call, and atCall shows that
    // the setter ran before the callback.
    Make(4, 0.5f)->OnComplete([&] {
        ++calls;
        atCall = value;
    });
    Tenths(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(atCall, 4);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsTakenWhenItEnds) {
    auto t = Make(10, 1);
    t->SetEase(Ease::Linear).SetDelay(0.5f);
    Tenths(4);
    EXPECT_EQ(value, 0);
    value = 5;  // changed during the delay
    Tenths(2);  // 0.1 s into the tween
    // The tween runs from 5 to 10, so a tenth of the way is 5 + 0.1 * 5 = 5.5. A start read when
    // the tween was made would give 1 here.
    EXPECT_NEAR(value, 5.5f, 1e-4);
    Tenths(9);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, RestartLoopsReplayFromTheStart) {
    int calls = 0;
    auto t = Make(1, 1);
    t->SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++calls; });
    // 1.5 s is halfway through the second loop and 2.5 s halfway through the third. The callback
    // belongs to the whole run, so it stays silent until 3 s.
    Tenths(15);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    Tenths(10);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_EQ(calls, 0);
    Tenths(5);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
    auto t = Make(1, 1);
    t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tenths(13);
    // 1.3 s is 0.3 s into the loop that runs backwards: 1 - 0.3 = 0.7.
    EXPECT_NEAR(value, 0.7f, 1e-4);
    Tenths(7);
    EXPECT_EQ(value, 0) << "an even number of yoyo loops ends at the start";
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int calls = 0;
    auto t = Make(1, 1);
    t->SetLoops(-1).OnComplete([&] { ++calls; });
    Tenths(100);
    EXPECT_TRUE(t->IsActive());
    // An endless tween has no finite length and reports -1.
    EXPECT_EQ(t->fullDuration(), -1);
    // Kill without an argument leaves the value where it is and skips the completion callback.
    t->Kill();
    const float held = value;
    Tenths(5);
    EXPECT_EQ(value, held);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroAndUnscaledOnesGoOn) {
    float other = 0;
    auto scaled = Make(1, 1);
    auto unscaled = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    // Switches this tween to unscaled time, so it still finishes in ten frames while the time
    // scale is zero.
    unscaled->SetUpdate(true);
    engine::Time::SetTimeScale(0);
    Tenths(10);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    engine::GameObject* a = Target();
    engine::GameObject* b = Target();
    float other = 0;
    int calls = 0;
    Make(1, 1)->SetTarget(a).OnComplete([&] { ++calls; });
    Make(1, 1)->SetTarget(a);
    auto kept = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    kept->SetTarget(b);
    Tenths(2);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The result is the number of tweens stopped. The one aimed at b is left alone and reaches its
    // end during the next ten frames.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    const float held = value;
    Tenths(10);
    EXPECT_EQ(value, held);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other, 1);
}

// Kill by target follows targets set, changed and cleared after the tween
// was made, and completes a target's tweens in the order they were made.
TEST_F(TweenTest, KillByTargetFollowsRetargetingAndKeepsTheOrderTheTweensWereMade) {
    engine::GameObject* a = Target();
    engine::GameObject* b = Target();
    std::vector<int> order;
    auto first = Make(1, 1);
    first->SetTarget(b).OnComplete([&] { order.push_back(1); });
    Make(1, 1)->SetTarget(a).OnComplete([&] { order.push_back(2); });
    auto moved = Make(1, 1);
    moved->SetTarget(b).OnComplete([&] { order.push_back(3); });
    first->SetTarget(a);  // moves to a, still the first made
    moved->SetTarget(nullptr);
    moved->SetTarget(a);
    auto cleared = Make(1, 1);
    cleared->SetTarget(a).SetTarget(nullptr);
    Tenths(1);
    EXPECT_FALSE(Tweens::IsTweening(b));
    EXPECT_EQ(Tweens::Kill(b), 0);
    EXPECT_EQ(Tweens::Kill(a, true), 3);
    // The first tween joined a after the second did, yet completes before it: the order comes from
    // creation, not from when the target was set.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(cleared->IsActive());
    // A destroy reaches only the tweens that target the object now.
    auto onB = Make(1, 1);
    onB->SetTarget(a).SetTarget(b);
    engine::Destroy(a);
    Tenths(1);
    EXPECT_TRUE(onB->IsActive());
    engine::Destroy(b);
    Tenths(1);
    EXPECT_FALSE(onB->IsActive());
    EXPECT_TRUE(cleared->IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    int calls = 0;
    auto t = Make(8, 2);
    t->OnComplete([&] { ++calls; });
    Tenths(3);
    t->Kill(true);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(calls, 1);
    // A tween that has already ended ignores a further kill, so its callback is not repeated.
    t->Kill(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TweenDiesWithItsDestroyedTarget) {
    engine::GameObject* target = Target();
    auto* transform = &target->transform();
    int calls = 0;
    // The setter reaches into the target: it must never run once it is gone.
    auto t = Tweens::To([transform] { return transform->localPosition(); },
                        [transform](engine::Vector3 p) { transform->SetLocalPosition(p); },
                        engine::Vector3{1, 2, 3}, 1);
    // The target is the transform while the object destroyed below is its owner, so destroying the
    // owner has to end the tween too. That end does not count as completion: calls stays 0.
    t->SetTarget(transform).OnComplete([&] { ++calls; });
    Tenths(3);
    engine::Destroy(target);
    Tenths(1);
    EXPECT_FALSE(t->IsActive());
    Tenths(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::tween::TweenManager::current().activeCount(), 0u);
}

TEST_F(TweenTest, VectorAndColourTweensReachTheirEnds) {
    engine::Vector2 v2;
    engine::Color c = engine::Color::black();
    Tweens::To([&] { return v2; }, [&](engine::Vector2 v) { v2 = v; }, engine::Vector2{3, -4}, 0.5f);
    auto colour = Tweens::To([&] { return c; }, [&](engine::Color v) { c = v; }, engine::Color::red(), 1);
    colour->SetEase(Ease::Linear);
    Tenths(5);
    EXPECT_EQ(v2, (engine::Vector2{3, -4}));
    // Black to red at half time gives a red of 0.5, while alpha is 1 at both ends and must not dip
    // in between.
    EXPECT_NEAR(c.r, 0.5f, 1e-4);
    EXPECT_EQ(c.a, 1);
    Tenths(5);
    EXPECT_EQ(c, engine::Color::red());
}

TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndOtherTweensGoOn) {
    float other = 0;
    // Ends on the first frame, so the throw happens while the other tween still has most of its
    // 0.5 s to run.
    Make(1, 0.1f)->OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f);
    Tenths(6);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 1);
    EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, CallbackMayStartANewTweenThatRunsFromTheNextFrame) {
    auto first = Make(1, 0.2f);
    // The new tween is made while the manager is advancing the first one. It starts from 1 and
    // must not move in that same frame, or value would already be 0.5 after the second step.
    first->SetEase(Ease::Linear).OnComplete([this] { Make(0, 0.2f)->SetEase(Ease::Linear); });
    Tenths(2);
    EXPECT_EQ(value, 1);
    Tenths(1);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    Tenths(1);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, SequencePlaysItsPartsOneAfterAnother) {
    float b = 0;
    std::vector<float> marks;
    auto first = Make(1, 1);
    first->SetEase(Ease::Linear);
    auto second = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 1.0f);
    second->SetEase(Ease::Linear);
    int done = 0;
    auto seq = Tweens::Sequence();
    // The parts lie on one time line: first from 0 to 1 s, the gap to 1.5 s, the callback at 1.5
    // s, then second until 2.5 s.
    seq->Append(first).AppendInterval(0.5f).AppendCallback([&] { marks.push_back(value); }).Append(second);
    seq->OnComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(seq->duration(), 2.5f);
    Tenths(5);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_EQ(b, 0);
    Tenths(10);  // 1.5 s: first done, interval over
    EXPECT_EQ(value, 1);
    EXPECT_NEAR(b, 0, 1e-5);
    ASSERT_EQ(marks.size(), 1u);
    Tenths(5);
    EXPECT_NEAR(b, 1, 1e-4);
    Tenths(5);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, JoinedTweensRunTogetherAndTheSequenceOwnsThem) {
    float b = 0;
    auto first = Make(1, 1);
    auto joined = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f);
    first->SetEase(Ease::Linear);
    joined->SetEase(Ease::Linear);
    auto seq = Tweens::Sequence();
    // Join starts its tween together with the one appended before it. At 0.3 s the 1 s tween is at
    // 0.3 and the 0.5 s one at 0.3 / 0.5 = 0.6.
    seq->Append(first).Join(joined);
    Tenths(3);
    EXPECT_NEAR(value, 0.3f, 1e-4);
    EXPECT_NEAR(b, 0.6f, 1e-4);
    EXPECT_EQ(engine::tween::TweenManager::current().activeCount(), 1u)
        << "only the sequence runs on its own";
    seq->Kill();
    Tenths(5);
    EXPECT_NEAR(value, 0.3f, 1e-4);
}

TEST_F(TweenTest, SequenceCallbacksRunInEveryRestartLoop) {
    std::vector<double> calls;
    auto seq = Tweens::Sequence();
    seq->AppendCallback([&] { calls.push_back(engine->time().time); })
        .Append(Make(1, 0.5f))
        .AppendCallback([&] { calls.push_back(engine->time().time); });
    seq->SetLoops(3);
    Tenths(20);
    // Two callbacks in each of three loops make 6. They sit at the very start and end of a 0.5 s
    // loop, so neither may be lost when one loop passes into the next.
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_FALSE(seq->IsActive());
}

// One sample of a curve: at is the progress from 0 to 1, expected the eased value there.
struct EaseCase {
    Ease ease;
    float at;
    float expected;
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesItsCurve) {
    const auto& c = GetParam();
    // Every listed curve has to meet both ends almost to the bit. A plain 2^(10(t - 1)) would give
    // about 0.001 at 0, so exponential curves need care there.
    EXPECT_FLOAT_EQ(engine::tween::Evaluate(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(engine::tween::Evaluate(c.ease, 1), 1);
    EXPECT_NEAR(engine::tween::Evaluate(c.ease, c.at), c.expected, 1e-4);
}

// In and Out forms mirror each other, so their midpoints add up to 1, as with 0.234375 and
// 0.765625 for the bounces. InOutQuad is sampled at 0.25, giving 2 * 0.25^2 = 0.125. Back and
// elastic values leave the range 0 to 1, so Evaluate must not clamp its result.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                    EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                    EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                    EaseCase{Ease::InOutCubic, 0.5f, 0.5f}, EaseCase{Ease::InSine, 0.5f, 0.29289f},
                    EaseCase{Ease::OutSine, 0.5f, 0.70711f}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                    EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                    EaseCase{Ease::InOutExpo, 0.5f, 0.5f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                    EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f, 0.5f},
                    EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::InElastic, 0.5f, -0.015625f},
                    EaseCase{Ease::InOutElastic, 0.5f, 0.5f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                    EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::InOutBounce, 0.5f, 0.5f}));

}  // namespace

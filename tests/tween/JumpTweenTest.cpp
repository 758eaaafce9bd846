/*
 * Checks jump tweens first as a pure function of start, end, jump power, jump count and progress,
 * then as running tweens on a transform stepped frame by frame. The running cases cover the exact
 * landing, the single completion call and the end of a tween whose transform is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/tween/JumpTween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using engine::tween::JumpTween;

namespace {

class JumpTweenTest : public testing_support::EngineTest {};

TEST_F(JumpTweenTest, ArcsRiseByTheJumpPowerBetweenLandings) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0};
    EXPECT_EQ(JumpTween::PointAt(a, b, 2, 1, 0), a);
    EXPECT_NEAR(JumpTween::PointAt(a, b, 2, 1, 0.5f).y, 2, 1e-5f);
    EXPECT_EQ(JumpTween::PointAt(a, b, 2, 1, 1), b);
    // Two jumps: down to the line at the half, up again at a quarter.
    EXPECT_NEAR(JumpTween::PointAt(a, b, 2, 2, 0.5f).y, 0, 1e-5f);
    EXPECT_NEAR(JumpTween::PointAt(a, b, 2, 2, 0.25f).y, 2, 1e-5f);
    // Travel along the line is even whatever the number of jumps: a quarter of 10 is 2.5.
    EXPECT_NEAR(JumpTween::PointAt(a, b, 2, 2, 0.25f).x, 2.5f, 1e-5f);
}

TEST_F(JumpTweenTest, AJumpEndsExactlyAtItsPointAfterItsDurationAndCallsBack) {
    GameObject* g = GameObject::Create("Missile");
    g->transform().SetPosition({0, 1, 0});
    int completed = 0;
    float highest = 0;
    JumpTween::Jump(g->transform(), {4, 0.3f, -2}, 3, 1, 1.0f)->SetEase(tween::Ease::InSine).OnComplete([&] {
        ++completed;
    });
    for (int i = 0; i < 59; ++i) {
        Step();
        highest = std::max(highest, g->transform().position().y);
    }
    EXPECT_EQ(completed, 0);
    Steps(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(g->transform().position(), (Vector3{4, 0.3f, -2}));
    // Start and end heights are 1 and 0.3, so only the arc can lift it above 3.
    EXPECT_GT(highest, 3);
}

TEST_F(JumpTweenTest, AJumpDiesWithItsTransform) {
    GameObject* g = GameObject::Create("Missile");
    int completed = 0;
    JumpTween::Jump(g->transform(), {4, 0, 0}, 3, 1, 0.5f)->OnComplete([&] { ++completed; });
    Step();
    Destroy(g);
    // Long enough for the 0.5 second jump to have finished, so a silent callback means that it
    // died.
    Steps(60);
    EXPECT_EQ(completed, 0);
}

}  // namespace

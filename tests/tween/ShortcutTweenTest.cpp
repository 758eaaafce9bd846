// Ready-made tweens of UI properties, and the back ease's overshoot.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::tween::Ease;

class ShortcutTweenTest : public testing_support::EngineTest {
  protected:
    // Frames of a tenth of a second, so that n tenths of a linear tween can be worked out by hand.
    // Tests step one tenth or more past the duration before they compare end values exactly.
    void Tenths(int n) { Steps(n, 0.1); }
    engine::Text* MakeText() {
        GameObject* g = GameObject::Create("Text");
        g->AddComponent<engine::RectTransform>();
        return g->AddComponent<engine::Text>();
    }
};

TEST(BackEase, OvershootSetsHowFarItSwingsPastTheEnd) {
    // The highest of 1001 samples over the whole range, both ends included. By the ease's formula
    // the peak is 1 + 4 s^3 / (27 (s + 1)^2), so an overshoot of 2 gives about 1.132.
    auto peak = [](float overshoot) {
        float most = 0;
        for (int i = 0; i <= 1000; ++i)
            most = std::max(most,
                            engine::tween::Evaluate(Ease::OutBack, static_cast<float>(i) / 1000, overshoot));
        return most;
    };
    EXPECT_NEAR(peak(engine::tween::kDefaultOvershoot), 1.1f, 0.002f);
    EXPECT_GT(peak(2.0f), peak(engine::tween::kDefaultOvershoot));
    EXPECT_NEAR(peak(0), 1, 1e-6f);  // no overshoot at all
    // The overshoot shapes only the way between the ends; 0 and 1 stay fixed whatever its value.
    EXPECT_FLOAT_EQ(engine::tween::Evaluate(Ease::OutBack, 1, 2), 1);
    EXPECT_FLOAT_EQ(engine::tween::Evaluate(Ease::OutBack, 0, 2), 0);
}

TEST_F(ShortcutTweenTest, ATweenWithOvershootUsesIt) {
    float value = 0;
    auto t = engine::tween::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1);
    t->SetEase(Ease::OutBack, 2);
    EXPECT_FLOAT_EQ(t->overshoot(), 2);
    float most = 0;
    for (int i = 0; i < 12; ++i) {
        Tenths(1);
        most = std::max(most, value);
    }
    // Of the tenths sampled, 0.6 is where the default overshoot comes highest, about 1.099. An
    // overshoot of 2 gives about 1.128 there, so a tween that ignored its own setting could not
    // pass.
    EXPECT_GT(most, engine::tween::Evaluate(Ease::OutBack, 0.6f, engine::tween::kDefaultOvershoot));
    EXPECT_FLOAT_EQ(value, 1);
    // Setting an ease without an overshoot puts the default back rather than keeping the earlier
    // 2.
    t->SetEase(Ease::OutBack);
    EXPECT_FLOAT_EQ(t->overshoot(), engine::tween::kDefaultOvershoot);
}

TEST_F(ShortcutTweenTest, TextColourAndAlphaTweenToTheirEnds) {
    engine::Text* text = MakeText();
    text->color = engine::Color::red();
    engine::tween::ColorTo(*text, engine::Color::white(), 0.5f)->SetEase(Ease::Linear);
    Tenths(3);
    // Green goes from 0 to 1 in 0.5 seconds, so after 0.3 it is at 0.3 / 0.5 = 0.6.
    EXPECT_NEAR(text->color.g, 0.6f, 1e-4f);
    Tenths(3);
    EXPECT_EQ(text->color, engine::Color::white());
    engine::tween::Fade(*text, 0, 1)->SetEase(Ease::Linear);
    Tenths(5);
    EXPECT_NEAR(text->alpha(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(text->color.r, 1);  // only the alpha moves
}

TEST_F(ShortcutTweenTest, LocalMoveAndScaleReachTheirEndsAndDieWithTheirTarget) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<engine::RectTransform>();
    GameObject* child = GameObject::Create("Child", &parent->transform());
    auto* rect = child->AddComponent<engine::RectTransform>();
    engine::tween::LocalMove(*rect, {30, -20, 0}, 0.5f);
    engine::tween::Scale(child->transform(), {2, 2, 2}, 0.5f);
    // 0.6 seconds outlasts both tweens. Their ease is left at its default, so only the end values
    // are checked.
    Tenths(6);
    EXPECT_NEAR(rect->localPosition().x, 30, 1e-3f);
    EXPECT_NEAR(rect->localPosition().y, -20, 1e-3f);
    EXPECT_EQ(child->transform().localScale(), (engine::Vector3{2, 2, 2}));

    auto grow = engine::tween::Scale(child->transform(), {5, 5, 5}, 1);
    // The lookup goes by the address of the transform that was tweened. It also shows that the
    // tween was running before its target is destroyed.
    EXPECT_TRUE(engine::tween::Tweens::IsTweening(&child->transform()));
    engine::Destroy(child);
    Tenths(3);
    EXPECT_FALSE(grow->IsActive());  // died with its target
}

}  // namespace

namespace {

TEST_F(ShortcutTweenTest, HeightAndAnchoredPositionTweenOneAxisOrBoth) {
    GameObject* g = GameObject::Create("Panel");
    auto* rect = g->AddComponent<engine::RectTransform>();
    g->transform().SetLocalScale({2, 1, 3});
    rect->anchoredPosition = {10, 20};
    engine::tween::ScaleY(g->transform(), 0.5f, 0.5f)->SetEase(Ease::Linear);
    engine::tween::AnchorPosX(*rect, 110, 0.5f)->SetEase(Ease::Linear);
    Tenths(3);
    // After 0.3 of 0.5 seconds, y is 1 - 0.5 * 0.6 = 0.7 and the anchored x is 10 + 100 * 0.6 =
    // 70.
    EXPECT_NEAR(g->transform().localScale().y, 0.7f, 1e-5f);
    EXPECT_NEAR(rect->anchoredPosition.x, 70, 1e-4f);
    Tenths(3);
    // Each one-axis tween leaves the rest as it was: scale x and z stay 2 and 3, and the anchored
    // y stays 20.
    EXPECT_EQ(g->transform().localScale(), (engine::Vector3{2, 0.5f, 3}));
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{110, 20}));

    engine::tween::AnchorPos(*rect, {0, 0}, 0.2f);
    Tenths(3);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 0}));
    engine::tween::AnchorPos(*rect, {50, 50}, 1);
    // Destroys the component alone, not its game object, so the tween has to be tied to the
    // RectTransform itself.
    engine::Destroy(rect);
    Tenths(3);
    // Counts every tween, so the finished ones from above must have been removed as well.
    EXPECT_EQ(engine::tween::TweenManager::current().activeCount(), 0u) << "dies with its target";
}

}  // namespace

namespace {

TEST_F(ShortcutTweenTest, APlainTransformMovesInLocalSpaceAndDiesWithIt) {
    GameObject* parent = GameObject::Create("Parent");
    // The offset parent tells the two spaces apart: the move ends at local x 0, which is world x
    // 100.
    parent->transform().SetPosition({100, 0, 0});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->transform().SetLocalPosition({1, 1, 1});
    engine::tween::LocalMove(child->transform(), {0, 2, 0}, 0.5f)->SetEase(Ease::Linear);
    Tenths(3);
    // From the local start of 1 towards 2, three fifths of the way: 1.6.
    EXPECT_NEAR(child->transform().localPosition().y, 1.6f, 1e-4f);
    Tenths(3);
    EXPECT_EQ(child->transform().localPosition(), (engine::Vector3{0, 2, 0}));
    EXPECT_EQ(child->transform().position(), (engine::Vector3{100, 2, 0}));

    auto t = engine::tween::LocalMove(child->transform(), {5, 5, 5}, 1);
    engine::Destroy(child);
    Tenths(2);
    EXPECT_FALSE(t->IsActive());
}

// Each one-axis tween moves its own axis and keeps what the others write
// meanwhile, so two can run side by side.
TEST_F(ShortcutTweenTest, OneAxisLocalMovesKeepTheOtherAxes) {
    using Move = std::shared_ptr<engine::tween::ValueTween<float>> (*)(engine::Transform&, float, float);
    // The three functions share one signature, so a table can pair each with the index of the
    // Vector3 component it should move.
    struct Case {
        const char* name;
        Move move;
        int axis;
    };
    const Case cases[] = {{"x", engine::tween::LocalMoveX, 0},
                          {"y", engine::tween::LocalMoveY, 1},
                          {"z", engine::tween::LocalMoveZ, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::Create("Moved");
        g->transform().SetLocalPosition({1, 2, 3});
        c.move(g->transform(), 10, 0.5f)->SetEase(Ease::Linear);
        // The modulo wraps around the axes: for z, axis 2, other is x and third is y.
        const int other = (c.axis + 1) % 3;
        engine::tween::Tweens::To(
            std::function<float()>([g, other] { return g->transform().localPosition()[other]; }),
            std::function<void(float)>([g, other](float v) {
                // The position is read afresh on every write and only one component is replaced. A
                // copy kept from the start would undo what the one-axis move has written since.
                engine::Vector3 p = g->transform().localPosition();
                p[other] = v;
                g->transform().SetLocalPosition(p);
            }),
            -4.0f, 0.5f)
            ->SetTarget(g);
        Tenths(6);
        const engine::Vector3 p = g->transform().localPosition();
        EXPECT_FLOAT_EQ(p[c.axis], 10);
        EXPECT_FLOAT_EQ(p[other], -4);
        const int third = (c.axis + 2) % 3;
        // Neither tween touches the third axis, so it must still hold its starting value.
        EXPECT_FLOAT_EQ(p[third], (engine::Vector3{1, 2, 3})[third]);
        engine::Destroy(g);
        Tenths(1);
    }
}

// A world-y move keeps world x and z, under a moved parent too, and ends
// exactly at its value; the linear yoyo loop comes back to the start.
TEST_F(ShortcutTweenTest, AWorldYMoveLeavesXAndZAlone) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({1, 5, 2});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    // World y 6 under a parent at y 5 is local y 1. The move to world y 7 must therefore end at
    // local y 2, as checked below.
    child->transform().SetPosition({3, 6, 4});
    engine::tween::MoveY(child->transform(), 7, 1)->SetEase(Ease::Linear);
    Tenths(5);
    EXPECT_NEAR(child->transform().position().y, 6.5f, 1e-4f);
    Tenths(6);
    EXPECT_FLOAT_EQ(child->transform().position().y, 7);
    EXPECT_FLOAT_EQ(child->transform().position().x, 3);
    EXPECT_FLOAT_EQ(child->transform().position().z, 4);
    EXPECT_FLOAT_EQ(child->transform().localPosition().y, 2);

    // Two yoyo loops of 1 second each: up from 7 to 8, then back down to 7.
    engine::tween::MoveY(child->transform(), 8, 1)
        ->SetEase(Ease::Linear)
        .SetLoops(2, engine::tween::LoopType::Yoyo);
    // Ten tenths land on the turning point, hence the tolerance. The eleven after it pass the full
    // 2 seconds, so the value has settled at the start.
    Tenths(10);
    EXPECT_NEAR(child->transform().position().y, 8, 1e-4f);
    Tenths(11);
    EXPECT_FLOAT_EQ(child->transform().position().y, 7);
}

// A slider's value moves as a drag would move it: its listeners hear it, and
// the range and whole-number rule still hold.
TEST_F(ShortcutTweenTest, ASliderValueTweenIsHeardAndKeepsTheRange) {
    GameObject* g = GameObject::Create("Slider");
    g->AddComponent<engine::RectTransform>();
    auto* slider = g->AddComponent<engine::Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    // Set before the listener is added, so that heard holds only what the tween causes.
    slider->SetValue(0);
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float v) { heard.push_back(v); });
    // The end of 2 lies outside the range on purpose.
    engine::tween::Value(*slider, 2, 1)->SetEase(Ease::Linear);
    Tenths(3);
    // The tween runs towards 2 and each value is clamped on its own: 0.3 * 2 = 0.6. Had the end
    // been clamped to 1 beforehand, this would read 0.3.
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
    Tenths(10);
    EXPECT_FLOAT_EQ(slider->value(), 1);  // held at its maximum
    EXPECT_FALSE(heard.empty());
    // The listener is given the clamped value, not the raw 2 that the tween ends on.
    EXPECT_FLOAT_EQ(heard.back(), 1);
    engine::Destroy(g);
    Tenths(1);  // the tween dies with its slider
}

}  // namespace

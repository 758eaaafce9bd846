// The event system's hit testing and the engine's small value utilities.
#include <gtest/gtest.h>

#include "platform/engine/core/Random.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Counts presses, not clicks, so a tap is recorded as soon as the pointer goes down.
struct Tapped : engine::MonoBehaviour, engine::IPointerDownHandler {
    int taps = 0;
    void OnPointerDown(const engine::PointerEventData&) override { ++taps; }
};

class EventSystemTest : public EngineTest {
  protected:
    // A canvas with a full-screen element that takes taps.
    Tapped* Element(const std::string& name, int sortingOrder, engine::CanvasGroup** group = nullptr) {
        // Each element gets a canvas of its own, so sortingOrder alone decides between elements
        // unless two orders are equal.
        auto* canvas = engine::GameObject::Create(name + "Canvas");
        canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        // The group goes on the canvas object and so covers the element beneath it. Callers that
        // need it pass a pointer to receive it.
        if (group) *group = canvas->AddComponent<engine::CanvasGroup>();
        auto* e = engine::GameObject::Create(name, &canvas->transform());
        e->AddComponent<engine::RectTransform>()->Stretch();
        e->AddComponent<engine::Image>();
        return e->AddComponent<Tapped>();
    }
    void Tap(engine::Vector2 p) {
        engine::EventSystem::current().PointerDown(0, p);
        Step();
    }
};

TEST_F(EventSystemTest, TopMostElementTakesThePress) {
    Tapped* low = Element("low", 0);
    Tapped* high = Element("high", 10);
    Tapped* later = Element("later", 0);
    Tap({10, 10});
    EXPECT_EQ(high->taps, 1);
    EXPECT_EQ(low->taps + later->taps, 0);
    // An inactive object drops out of hit testing, which leaves the two elements with order 0 to
    // compete.
    high->gameObject()->SetActive(false);
    Tap({10, 10});
    EXPECT_EQ(later->taps, 1) << "same sort order: the later in hierarchy is drawn on top";
    EXPECT_EQ(low->taps, 0);
}

TEST_F(EventSystemTest, GroupWithoutInputCatchingIsSkippedAndAHitWithoutHandlerSwallows) {
    Tapped* under = Element("under", 0);
    engine::CanvasGroup* group = nullptr;
    Element("over", 5, &group);
    // The covering element stays visible but no longer stops the tap, which reaches the element
    // with the lower order.
    group->blocksRaycasts = false;
    Tap({5, 5});
    EXPECT_EQ(under->taps, 1);

    auto* blocker = engine::GameObject::Create("blocker");
    blocker->AddComponent<engine::Canvas>()->sortingOrder = 50;
    blocker->AddComponent<engine::RectTransform>()->Stretch();
    // The image alone makes the blocker a target. It has no handler, and the tap is not passed on
    // to the element underneath.
    blocker->AddComponent<engine::Image>();
    Tap({5, 5});
    EXPECT_EQ(under->taps, 1) << "a visible element without a handler swallows the tap";
}

TEST_F(EventSystemTest, RectanglesFollowAnchorsPivotAndSize) {
    auto* canvas = engine::GameObject::Create("c");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    auto* e = engine::GameObject::Create("e", &canvas->transform());
    auto* rt = e->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {100, 200};
    rt->sizeDelta = {50, 60};
    EXPECT_EQ(rt->screenRect(), (engine::Rect{100, 200, 50, 60}));
    e->AddComponent<engine::Image>();
    auto* t = e->AddComponent<Tapped>();
    // One pixel left of the rectangle, which starts at x = 100, while y = 210 is within its range
    // of 200 to 260. The next tap is inside, so one press is counted.
    Tap({99, 210});
    Tap({120, 230});
    EXPECT_EQ(t->taps, 1);
}

TEST(Values, HsvToRgbAndAnimatorHashes) {
    const engine::Color red = engine::Color::HSVToRGB(0, 1, 1);
    EXPECT_EQ(red, (engine::Color{1, 0, 0, 1}));
    const engine::Color green = engine::Color::HSVToRGB(1.0f / 3.0f, 1, 1);
    EXPECT_NEAR(green.r, 0, 1e-5);
    EXPECT_NEAR(green.g, 1, 1e-5);
    // With zero saturation the colour is grey and red equals the value, 2. The last argument asks
    // for the hdr result.
    const engine::Color bright = engine::Color::HSVToRGB(0, 0, 2, true);
    EXPECT_FLOAT_EQ(bright.r, 2.0f) << "hdr values are not clamped";
    EXPECT_EQ(engine::Animator::StringToHash("Motion"), engine::Animator::StringToHash("Motion"));
    EXPECT_NE(engine::Animator::StringToHash("Motion"), engine::Animator::StringToHash("motion"));
}

TEST(Values, LookRotationOfDegenerateForwardIsIdentity) {
    EXPECT_EQ(engine::Quaternion::LookRotation({0, 0, 0}), engine::Quaternion::identity());
    // A direction straight up is parallel to the up axis and leaves no sideways axis to build a
    // rotation from, so it is treated like the zero vector.
    EXPECT_EQ(engine::Quaternion::LookRotation({0, 5, 0}), engine::Quaternion::identity());
    // Turning the forward vector by the result must give back the requested direction.
    const engine::Vector3 f = engine::Quaternion::LookRotation({1, 0, 0}) * engine::Vector3::forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
}

class RandomTest : public EngineTest {};

TEST_F(RandomTest, SeededSequencesRepeatAndRangesHoldTheirBounds) {
    engine::Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(engine::Random::value());
    // The same seed rewinds the generator, so the five draws must match exactly, not just nearly.
    engine::Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::value(), first[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 2000; ++i) {
        // Whole-number ranges leave out the upper bound, so 3, 4 and 5 are possible. The float
        // draw below may reach 1.
        const int v = engine::Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        const float f = engine::Random::value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    // Pins the draw to the top end, the hardest case for a whole-number range: 1.0 * 4 would be 4,
    // outside the range, yet the result must stay at 3.
    engine::Random::Force(1.0f);
    EXPECT_EQ(engine::Random::value(), 1.0f);
    EXPECT_EQ(engine::Random::Range(0, 4), 3);
    // The generator is reached through static calls, so the forced value is removed before the
    // test ends.
    engine::Random::ClearForced();
}

}  // namespace

// Buttons, toggles and sliders under the event system; canvas scaling, local
// scale, disabled canvases and faded groups in hit testing; the trace lines.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/core/Trace.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class UIControlsTest : public testing_support::EngineTest {
  protected:
    UIControlsTest() {
        settings.screenWidth = 1000;
        settings.screenHeight = 2000;
        // The engine has to start with the new screen size. The canvas is made afterwards because
        // objects from before the restart belong to the old engine.
        Restart();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
    }

    // An element of the given size, its lower-left corner at `at`.
    template <class T>
    T* Control(const char* name, Vector2 at, Vector2 size = {100, 100}, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, &(parent ? parent : canvas)->transform());
        auto* rt = g->AddComponent<RectTransform>();
        // With anchors and pivot all at zero, anchoredPosition is the lower-left corner itself, so
        // tests can work out hit points by plain addition.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        // The image is what hit testing finds; the control then receives the events of its object.
        g->AddComponent<engine::Image>();
        return g->AddComponent<T>();
    }
    void Press(Vector2 p) { engine::EventSystem::current().PointerDown(0, p); }
    void Release(Vector2 p) { engine::EventSystem::current().PointerUp(0, p); }
    // Presses and releases at one point, then runs a frame before the caller looks at the results.
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
        Step();
    }

    GameObject* canvas = nullptr;
};

TEST_F(UIControlsTest, ButtonRunsItsClickListenersInOrderOnlyForAPressAndReleaseOnIt) {
    auto* button = Control<engine::Button>("Button", {100, 100});
    std::vector<int> calls;
    button->onClick.Add([&] { calls.push_back(1); });
    button->onClick.Add([&] { calls.push_back(2); });
    // The button covers 100 to 200 on both axes, so (150, 150) is inside and (500, 500) is
    // outside.
    Tap({150, 150});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    Press({150, 150});
    Release({500, 500});
    Step();
    EXPECT_EQ(calls.size(), 2u) << "released off the button: no click";

    Press({500, 500});
    Release({150, 150});
    Step();
    EXPECT_EQ(calls.size(), 2u) << "pressed off the button: no click";

    Press({150, 150});
    Step();
    // The release point differs from the press point but lies on the same button, which is enough.
    // Two listeners per click take the count from 2 to 4.
    Release({160, 160});
    Step();
    EXPECT_EQ(calls.size(), 4u) << "a press held over frames clicks on release";
}

TEST_F(UIControlsTest, ButtonThatIsNotInteractableIgnoresTapsButStillCatchesThem) {
    auto* below = Control<engine::Button>("Below", {100, 100});
    // Same place and size as the first button. Created later, it lies on top and is the one a tap
    // reaches.
    auto* above = Control<engine::Button>("Above", {100, 100});
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.Add([&] { ++belowClicks; });
    above->onClick.Add([&] { ++aboveClicks; });

    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    // Sits on the canvas, so its flag reaches both buttons.
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    const std::vector<Case> cases = {
        {"own flag off", [&] { above->interactable = false; }, [&] { above->interactable = true; }},
        {"group not interactable", [&] { group->interactable = false; }, [&] { group->interactable = true; }},
        {"disabled", [&] { above->SetEnabled(false); }, [&] { above->SetEnabled(true); }},
    };
    // Each case is undone before the next, so one reason at a time blocks the button. The counters
    // are not reset, and the zeros therefore hold over all cases so far.
    for (const auto& c : cases) {
        c.make();
        EXPECT_FALSE(above->IsInteractable()) << c.what;
        Tap({150, 150});
        EXPECT_EQ(aboveClicks, 0) << c.what;
        EXPECT_EQ(belowClicks, 0) << c.what << ": the tap must not fall through";
        c.undo();
    }
    EXPECT_TRUE(above->IsInteractable());
    // This click shows that the undo steps restored the button and that the zeros above were not
    // caused by a tap that missed.
    Tap({150, 150});
    EXPECT_EQ(aboveClicks, 1);
}

TEST_F(UIControlsTest, GroupThatIgnoresParentGroupsKeepsItsControlsInteractable) {
    auto* outer = canvas->AddComponent<engine::CanvasGroup>();
    outer->interactable = false;
    auto* button = Control<engine::Button>("Button", {0, 0});
    auto* inner = button->gameObject()->AddComponent<engine::CanvasGroup>();
    EXPECT_FALSE(button->IsInteractable());
    // The inner group allows interaction itself. Once it ignores its parents, the outer group's
    // refusal no longer reaches the button.
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(UIControlsTest, ToggleFlipsOnClickAndReportsEveryChangeOnce) {
    auto* toggle = Control<engine::Toggle>("Toggle", {0, 0});
    GameObject* checkObject = GameObject::Create("Check", &toggle->transform());
    auto* check = checkObject->AddComponent<engine::Image>();
    // The check mark is only a picture: with this off it is left out of hit testing and cannot
    // catch a tap meant for the toggle.
    check->raycastTarget = false;
    // The toggle shows and hides this graphic through its enabled flag, which the checks below
    // read.
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });

    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);
    EXPECT_TRUE(changes.empty()) << "setting the state it has raises nothing";
    Tap({50, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOn(true);
    EXPECT_TRUE(check->enabled());
    // Changes the state and the check mark but calls no listener, so the list keeps just the tap
    // (false) and the SetIsOn before this line (true).
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check->enabled());

    toggle->interactable = false;
    Tap({50, 50});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UIControlsTest, SliderKeepsItsValueInRangeAndReportsChanges) {
    auto* slider = Control<engine::Slider>("Slider", {100, 0}, {400, 50});
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });

    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 3, 1},   {0, 1, false, -2, 0},
        {1, 4, true, 2.4f, 2},       {1, 4, true, 2.5f, 2}, {1, 4, true, 3.5f, 4},
        {1, 0, true, 1, 1},          {1, 0, true, -5, 1},   {0, 10, false, NAN, 0},
    };
    for (const auto& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        // Set after the range and the rounding mode, so each case is judged by its own limits.
        // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. With the limits reversed,
        // as in 1 to 0, the minimum wins, and NaN also becomes the minimum.
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }

    slider->SetMinValue(0);
    slider->SetMaxValue(8);
    slider->SetWholeNumbers(false);
    slider->SetValue(8);
    // Drops the reports of the setup above, so that the list holds what the narrower range causes:
    // 8 is pulled down to 2.
    changes.clear();
    slider->SetMaxValue(2);
    EXPECT_EQ(changes, (std::vector<float>{2})) << "a narrower range moves the value and reports it";
    slider->SetValue(2);
    EXPECT_EQ(changes.size(), 1u) << "no change, no report";

    // The slider starts at x = 100 and is 400 wide, so x = 200 is a quarter of the way: 0.25 of
    // the range 0 to 2 is 0.5.
    Tap({200, 25});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "a press jumps to its point";
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
}

TEST_F(UIControlsTest, DisabledCanvasHidesItsNestedCanvasesAndFadedGroupsCatchNothing) {
    auto* below = Control<engine::Button>("Below", {0, 0});
    GameObject* overlay = GameObject::Create("Overlay", &canvas->transform());
    overlay->AddComponent<RectTransform>()->Stretch();
    auto* overlayGroup = overlay->AddComponent<engine::CanvasGroup>();
    GameObject* nested = GameObject::Create("Nested", &overlay->transform());
    nested->AddComponent<RectTransform>()->Stretch();
    // Order 5 puts this canvas, with the upper button in it, above the lower button at the same
    // place.
    nested->AddComponent<engine::Canvas>()->sortingOrder = 5;
    auto* nestedGroup = nested->AddComponent<engine::CanvasGroup>();
    auto* above = Control<engine::Button>("Above", {0, 0}, {100, 100}, nested);
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.Add([&] { ++belowClicks; });
    above->onClick.Add([&] { ++aboveClicks; });

    Tap({50, 50});
    EXPECT_EQ(aboveClicks, 1);

    // The outer canvas is switched off, not the nested one, so the sum staying at 1 shows that the
    // nested canvas is hidden along with it.
    canvas->GetComponent<engine::Canvas>()->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(aboveClicks + belowClicks, 1) << "nothing under a disabled canvas takes taps";
    canvas->GetComponent<engine::Canvas>()->SetEnabled(true);

    // Alphas multiply down the hierarchy: 0.5 * 0.5 = 0.25 is still above zero and keeps catching
    // taps.
    overlayGroup->alpha = 0.5f;
    nestedGroup->alpha = 0.5f;
    Tap({50, 50});
    EXPECT_EQ(aboveClicks, 2) << "a half-faded element still catches";
    // One zero makes the product zero, whatever the nested group says, and the tap goes to the
    // button below.
    overlayGroup->alpha = 0;
    Tap({50, 50});
    EXPECT_EQ(aboveClicks, 2);
    EXPECT_EQ(belowClicks, 1) << "a fully faded element lets the tap through";
    // The outer zero drops out of the product and the nested group's own 0.5 counts alone.
    nestedGroup->ignoreParentGroups = true;
    Tap({50, 50});
    EXPECT_EQ(aboveClicks, 3) << "a group that ignores its parents keeps its own alpha";
}

TEST_F(UIControlsTest, ReferenceResolutionScalesOffsetsAndSizes) {
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    auto* button = Control<engine::Button>("Button", {100, 200}, {300, 100});
    const RectTransform* rt = button->GetComponent<RectTransform>();
    EXPECT_EQ(rt->screenRect(), (engine::Rect{100, 200, 300, 100})) << "no reference: pixels";

    struct Case {
        Vector2 reference;
        float match;
        float factor;
    };
    const Case cases[] = {
        {{500, 1000}, 0, 2},  {{500, 1000}, 1, 2},     {{2000, 1000}, 0, 0.5f},
        {{2000, 1000}, 1, 2}, {{2000, 1000}, 0.5f, 1},
    };
    // The screen is 1000 by 2000. A reference of 2000 by 1000 gives ratios of 0.5 for width and 2
    // for height, and match picks between them. Halfway the result is 1, the geometric mean, where
    // a plain average would give 1.25. With 500 by 1000 both ratios are 2, so match makes no
    // difference.
    for (const auto& c : cases) {
        scaler->referenceResolution = c.reference;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(scaler->scaleFactor(), c.factor);
        const engine::Rect r = rt->screenRect();
        EXPECT_FLOAT_EQ(r.x, 100 * c.factor);
        EXPECT_FLOAT_EQ(r.y, 200 * c.factor);
        EXPECT_FLOAT_EQ(r.width, 300 * c.factor);
        EXPECT_FLOAT_EQ(r.height, 100 * c.factor);
    }
    scaler->referenceResolution = {500, 1000};
    auto* rect = button->GetComponent<RectTransform>();
    // At factor 2 the button now covers x 600 to 1200 and y 600 to 800 in pixels. The tap at 1150
    // counts and the one at 1250 misses; without scaling the button would end at 900 and both
    // would miss.
    rect->SetPosition({600, 600, 0});
    EXPECT_EQ(rect->anchoredPosition, (Vector2{300, 300})) << "pixels back to reference units";
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Tap({650, 650});
    Tap({1250, 650});
    Tap({1150, 650});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIControlsTest, LocalScaleScalesTheRectangleAboutItsPivotAndItsChildren) {
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->anchorMin = panelRect->anchorMax = {0, 0};
    panelRect->anchoredPosition = {500, 1000};
    panelRect->sizeDelta = {400, 800};
    auto* child = Control<engine::Button>("Child", {0, 0}, {100, 100}, panel);
    panel->transform().SetLocalScale({1, 0.25f, 1});
    // The pivot is the centre, so the height shrinks from 800 to 200 around y = 1000 and the lower
    // edge lands at 900.
    EXPECT_EQ(panelRect->screenRect(), (engine::Rect{300, 900, 400, 200}));
    // The child hangs on the panel's lower-left corner and shrinks too, from 100 to 25 high. It
    // ends at y 925, so the tap at 950 misses and the one at 920 hits.
    EXPECT_EQ(child->GetComponent<RectTransform>()->screenRect(), (engine::Rect{300, 900, 100, 25}));
    int clicks = 0;
    child->onClick.Add([&] { ++clicks; });
    Tap({310, 950});
    Tap({310, 920});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIControlsTest, AThrowingListenerIsLoggedAndLaterTapsStillArrive) {
    auto* button = Control<engine::Button>("Button", {0, 0});
    int clicks = 0;
    button->onClick.Add([&] {
        // Counted before the throw, so the first click is recorded and the second one does not
        // throw again.
        ++clicks;
        if (clicks == 1) throw std::runtime_error("listener broke");
    });
    // Both clicks are made before a frame runs, so the second must survive the failure of the
    // first.
    Press({50, 50});
    Release({50, 50});
    Press({50, 50});
    Release({50, 50});
    Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 1);
}

TEST_F(UIControlsTest, TraceNamesEveryClickedButtonOnlyWhileOn) {
    auto* button = Control<engine::Button>("Play", {0, 0});
    auto* toggle = Control<engine::Toggle>("Sound", {200, 0});
    Tap({50, 50});
    EXPECT_FALSE(log->Contains("trace:"));
    engine::Trace::SetEnabled(true);
    Tap({50, 50});
    // The toggle starts on, so its first click switches it off, and the trace line gives the state
    // after the click.
    Tap({250, 50});
    button->interactable = false;
    // A tap that the button ignores leaves no trace, so the count for it stays at 1.
    Tap({50, 50});
    EXPECT_EQ(log->Count(engine::LogType::Log, "trace: button clicked: Canvas/Play"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Log, "trace: toggle clicked: Canvas/Sound -> off"), 1);
    EXPECT_FALSE(toggle->isOn());
}

}  // namespace

namespace {

TEST_F(UIControlsTest, CopiedControlsKeepTheirSettingsButNotTheListeners) {
    auto* button = Control<engine::Button>("Button", {0, 0});
    button->interactable = false;
    // The originals need a listener each, or the empty lists on the copies would prove nothing.
    button->onClick.Add([] {});
    auto* slider = Control<engine::Slider>("Slider", {200, 0});
    // The range is widened before the value is set, because SetValue clamps to the limits in
    // force.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(4);
    slider->onValueChanged.Add([](float) {});
    GameObject* buttonCopy = engine->Instantiate(button->gameObject(), &canvas->transform());
    GameObject* sliderCopy = engine->Instantiate(slider->gameObject(), &canvas->transform());
    const auto* b = buttonCopy->GetComponent<engine::Button>();
    const auto* s = sliderCopy->GetComponent<engine::Slider>();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(b->interactable);
    EXPECT_TRUE(b->onClick.empty());
    EXPECT_EQ(s->value(), 4);
    EXPECT_EQ(s->maxValue(), 10);
    EXPECT_TRUE(s->wholeNumbers());
    EXPECT_TRUE(s->onValueChanged.empty());
}

}  // namespace

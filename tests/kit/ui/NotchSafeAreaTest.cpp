// Fitting a panel to the screen's safe area.
#include <gtest/gtest.h>

#include "kit/ui/NotchSafeArea.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

class NotchSafeAreaTest : public testing_support::EngineTest {
  protected:
    // A panel with authored anchors, fitted as it is created.
    engine::RectTransform* Fit(bool ignoreBottom, bool ignoreTop) {
        engine::RectTransform* rect = nullptr;
        engine->Build([&] {
            auto* panel = engine::GameObject::Create("SafeArea");
            rect = panel->AddComponent<engine::RectTransform>();
            // These anchors differ from every fitted result in the tests, so a panel that was left
            // alone can be told from one that was fitted.
            rect->anchorMin = {0.1f, 0.2f};
            rect->anchorMax = {0.9f, 0.8f};
            auto* area = panel->AddComponent<ovrel::NotchSafeArea>();
            // The switches are set inside the Build callback, after the component is added, and
            // the fit has to respect them by the time Build returns.
            area->ignoreBottom = ignoreBottom;
            area->ignoreTop = ignoreTop;
        });
        return rect;
    }
};

TEST_F(NotchSafeAreaTest, AnchorsFollowTheSafeAreaAndItsSwitches) {
    const struct {
        bool ignoreBottom, ignoreTop;
        engine::Vector2 min, max;
    } cases[] = {
        {false, false, {0, 80.0f / 2400}, {1, 2320.0f / 2400}},
        {true, false, {0, 0}, {1, 2320.0f / 2400}},
        {false, true, {0, 80.0f / 2400}, {1, 1}},
        {true, true, {0, 0}, {1, 1}},
    };
    engine::Screen::SetCurrentResolution({1080, 2400});
    // The area starts 80 above the bottom and is 2240 high, so it ends at 80 + 2240 = 2320.
    // Divided by 2400 this gives anchors of 0.0333 and 0.9667; an ignored edge goes to 0 or 1
    // instead.
    engine::Screen::SetSafeArea({0, 80, 1080, 2240});
    for (const auto& c : cases) {
        const engine::RectTransform* rect = Fit(c.ignoreBottom, c.ignoreTop);
        EXPECT_NEAR(rect->anchorMin.x, c.min.x, 1e-4) << c.ignoreBottom << c.ignoreTop;
        EXPECT_NEAR(rect->anchorMin.y, c.min.y, 1e-4) << c.ignoreBottom << c.ignoreTop;
        EXPECT_NEAR(rect->anchorMax.x, c.max.x, 1e-4) << c.ignoreBottom << c.ignoreTop;
        EXPECT_NEAR(rect->anchorMax.y, c.max.y, 1e-4) << c.ignoreBottom << c.ignoreTop;
    }
    EXPECT_NEAR(Fit(false, false)->anchorMin.y, 0.0333, 1e-4);
    EXPECT_NEAR(Fit(false, false)->anchorMax.y, 0.9667, 1e-4);
}

TEST_F(NotchSafeAreaTest, WithoutANotchThePanelFillsTheScreen) {
    // No screen values are set here, so this relies on the fixture's default safe area covering
    // the full screen.
    const engine::RectTransform* rect = Fit(false, false);
    EXPECT_EQ(rect->anchorMin, (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax, (engine::Vector2{1, 1}));
}

TEST_F(NotchSafeAreaTest, AZeroResolutionKeepsTheAuthoredAnchors) {
    for (const engine::Resolution res : {engine::Resolution{0, 2400}, engine::Resolution{1080, 0}}) {
        engine::Screen::SetCurrentResolution(res);
        // With both edges ignored a fit would give anchors of 0 and 1. Finding the authored values
        // shows that a single zero dimension skips the whole fit, with one warning per panel.
        const engine::RectTransform* rect = Fit(true, true);
        EXPECT_EQ(rect->anchorMin, (engine::Vector2{0.1f, 0.2f}));
        EXPECT_EQ(rect->anchorMax, (engine::Vector2{0.9f, 0.8f}));
    }
    EXPECT_EQ(log->Count(engine::LogType::Warning, "authored anchors stay"), 2);
}

TEST_F(NotchSafeAreaTest, TheFitIsTracedWithThePanelsPath) {
    // Tracing has to be on before Fit, since the line is written while the panel is created. Its
    // upper anchor of 0.966667 is 2320 / 2400, and the lower one is 0 because the bottom is
    // ignored.
    engine::Trace::SetEnabled(true);
    engine::Screen::SetCurrentResolution({1080, 2400});
    engine::Screen::SetSafeArea({0, 80, 1080, 2240});
    Fit(true, false);
    EXPECT_EQ(log->Count(engine::LogType::Log, "trace: safe area: SafeArea (0, 0) (1, 0.966667)"), 1);
}

}  // namespace

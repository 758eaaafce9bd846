// The immediate-mode debug UI: clicks on the release frame, top-left rects,
// the per-frame journal and typing into fields.
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/input/Touchscreen.h"
#include "platform/engine/ui/DebugGui.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DebugGui;

// A button across the top of the screen and a field below it.
struct Panel : engine::MonoBehaviour {
    int clicks = 0;
    // Frame numbers of the clicks, which let a test check when a click was reported and not just
    // that it was.
    std::vector<long> clickFrames;
    std::string text = "key";
    void OnGUI() override {
        DebugGui::SetBackgroundColor({0, 0, 1, 1});
        // Applies to the button that follows. The text field takes its own size, 48, as an
        // argument.
        DebugGui::SetButtonFontSize(37);
        if (DebugGui::Button({100, 200, 800, 150}, "Press")) {
            ++clicks;
            clickFrames.push_back(engine::Engine::Current().time().frameCount);
        }
        // The field keeps no text for its caller: the result must be stored and passed in again
        // next frame, or typed text would be lost after one frame.
        text = DebugGui::TextField({100, 400, 800, 150}, text, 48);
    }
};

class DebugGuiTest : public testing_support::EngineTest {
  protected:
    // The base fixture is constructed first, so an engine already exists when the panel is
    // created.
    DebugGuiTest() { panel = engine::GameObject::Create("Panel")->AddComponent<Panel>(); }
    // A touch at a top-left point, held for one frame.
    void Tap(engine::Vector2 downTopLeft, engine::Vector2 upTopLeft) {
        auto& screen = engine::Touchscreen::current();
        const float h = static_cast<float>(settings.screenHeight);
        // Touches count y from the bottom of the screen and GUI rectangles from the top, so y is
        // flipped. A point 275 below the top becomes h - 275.
        screen.Down(0, {downTopLeft.x, h - downTopLeft.y});
        // The press gets a frame of its own, so OnGUI sees the finger down before it sees the
        // release.
        Step();
        // The finger moves before it lifts, which makes the release happen at the second point.
        screen.Move(0, {upTopLeft.x, h - upTopLeft.y});
        screen.Up(0);
        Step();
    }
    Panel* panel;
};

TEST_F(DebugGuiTest, AClickIsADownAndUpInsideOneButtonReportedOnTheReleaseFrame) {
    const struct {
        engine::Vector2 down, up;
        int clicks;
    } cases[] = {
        {{500, 275}, {500, 275}, 1},  // inside
        {{150, 210}, {880, 340}, 1},  // both inside, far apart
        {{500, 275}, {500, 600}, 0},  // released outside
        {{500, 600}, {500, 275}, 0},  // pressed outside
        {{500, 2000}, {500, 2000}, 0},
    };
    // The button covers x 100 to 900 and y 200 to 350, and the field ends at y 550. The points at
    // y 600 and 2000 therefore miss both controls.
    for (const auto& c : cases) {
        panel->clicks = 0;
        Tap(c.down, c.up);
        EXPECT_EQ(panel->clicks, c.clicks) << c.down.y << " " << c.up.y;
        Step();
        EXPECT_EQ(panel->clicks, c.clicks) << "reported once";
    }
    panel->clickFrames.clear();
    Tap({500, 275}, {500, 275});
    ASSERT_EQ(panel->clickFrames.size(), 1u);
    // The last Step inside Tap is the release frame, so the current frame number must match the
    // recorded one.
    EXPECT_EQ(panel->clickFrames.front(), frame());
}

TEST_F(DebugGuiTest, EachFrameIsJournaledWithItsBackground) {
    Step();
    const auto& journal = DebugGui::current().journal();
    // Entries stand in call order: the button first, then the field.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].kind, DebugGui::Control::Kind::Button);
    EXPECT_EQ(journal[0].text, "Press");
    EXPECT_EQ(journal[0].rect, (engine::Rect{100, 200, 800, 150}));
    EXPECT_EQ(journal[0].fontSize, 37);
    EXPECT_EQ(journal[1].kind, DebugGui::Control::Kind::TextField);
    EXPECT_EQ(journal[1].text, "key");
    EXPECT_EQ(journal[1].fontSize, 48);
    EXPECT_EQ(DebugGui::current().background(), (engine::Color{0, 0, 1, 1}));
    Step();
    EXPECT_EQ(DebugGui::current().journal().size(), 2u) << "a new frame starts a new journal";
    panel->SetEnabled(false);
    // A disabled panel draws nothing, but the frame still replaces the old journal, which leaves
    // it empty.
    Step();
    EXPECT_TRUE(DebugGui::current().journal().empty());
}

TEST_F(DebugGuiTest, TypedTextComesBackFromTheFieldOnce) {
    Step();
    // Index 0 counts text fields alone; the same field is entry 1 in the journal, after the
    // button.
    DebugGui::current().Type(0, "other");
    Step();
    EXPECT_EQ(panel->text, "other");
    EXPECT_EQ(DebugGui::current().journal()[1].text, "other");
    Step();
    EXPECT_EQ(panel->text, "other");  // the field now holds what was typed
}

TEST_F(DebugGuiTest, ClicksAreTracedWithTheirLabel) {
    engine::Trace::SetEnabled(true);
    Tap({500, 275}, {500, 275});
    EXPECT_EQ(log->Count(engine::LogType::Log, "trace: debug ui click: Press"), 1);
}

}  // namespace

// A finger on a button that lies above the touch surface taps the button
// alone: the touch input never sees it.
#include <gtest/gtest.h>

#include "app/input/InputManager.h"
#include "app/input/TouchSurface.h"
#include "platform/engine/input/Touchscreen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Puts a real button over a touch surface and counts what each of them receives. Both counters
// start at zero and are raised by handlers that capture the fixture.
class ButtonOverTouchSurfaceTest : public testing_support::EngineTest {
  protected:
    ButtonOverTouchSurfaceTest() {
        engine->Build([&] {
            input = GameObject::Create("InputManager")->AddComponent<ovrel::InputManager>();
            GameObject* canvas = popup_rig::PopupCanvas("GameCanvas", 0);
            GameObject* surface = GameObject::Create("Surface", &canvas->transform());
            surface->AddComponent<engine::RectTransform>()->Stretch();
            // The image is fully transparent, yet it still takes touches, as the tap at (700, 900)
            // shows.
            surface->AddComponent<engine::Image>()->color = engine::Color::clear();
            surface->AddComponent<ovrel::TouchSurface>();
            button = popup_rig::AddButton("Button", canvas, {100, 100}, {200, 200});
        });
        input->TouchStartEvent.Add([this](ovrel::TouchData) { ++touches; });
        button->onClick.Add([this] { ++clicks; });
        Step();
    }
    // Down and up lie in separate frames, so the press is handled before the lift; the two frames
    // after it let the click and the end of a touch go through.
    void Tap(engine::Vector2 at) {
        auto& screen = engine::Touchscreen::current();
        screen.Down(0, at);
        Step();
        screen.Up(0);
        Steps(2);
    }

    ovrel::InputManager* input = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0, touches = 0;
};

TEST_F(ButtonOverTouchSurfaceTest, ATapOnTheButtonReachesOnlyTheButton) {
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(touches, 0);
    Tap({700, 900});
    // The click count stays at 1 from the first tap, so this tap did not reach the button.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(touches, 1) << "off the button the touch surface takes the finger";
}

TEST_F(ButtonOverTouchSurfaceTest, ADisabledButtonStillKeepsTheTapFromTheSurface) {
    // Not interactable means no click, but the button still covers the surface and blocks the
    // touch.
    button->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(touches, 0);
}

}  // namespace

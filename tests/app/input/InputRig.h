/*
 * Builds a small touch scene inside an engine fixture and records what the input manager reports,
 * so tests can script fingers and check the results. Build creates the objects, wires the
 * joystick's references, subscribes the recorder and steps one frame; tests then drive screen()
 * and step further. The recorder is a fixture member bound by address, so it can be emptied by
 * assignment without subscribing again.
 */
#pragma once
// A scene for the touch input tests: game manager, input manager, a
// full-screen touch surface, a button above its top-left corner, and the
// joystick with cradle, stick and direction indicator.
#include <vector>

#include "app/flow/GameManager.h"
#include "app/input/InputManager.h"
#include "app/input/JoystickManager.h"
#include "app/input/TouchSurface.h"
#include "platform/engine/input/Touchscreen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace input_rig {

// A UI element above the surface that takes presses.
struct Button : engine::MonoBehaviour, engine::IPointerDownHandler {
    int presses = 0;
    void OnPointerDown(const engine::PointerEventData&) override { ++presses; }
};

// Records every event of the input manager.
struct Recorder {
    // Runs parallel to data: entry i of both describes the same event.
    std::vector<char> kinds;  // 'S', 'C', 'E'
    std::vector<ovrel::TouchData> data;
    void Start(ovrel::TouchData d) { Add('S', d); }
    void Continue(ovrel::TouchData d) { Add('C', d); }
    void End(ovrel::TouchData d) { Add('E', d); }
    // The single place that appends, which keeps kinds and data equally long.
    void Add(char k, ovrel::TouchData d) {
        kinds.push_back(k);
        data.push_back(d);
    }
    int Count(char k) const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of matches.
        for (char c : kinds) n += c == k;
        return n;
    }
};

class InputTest : public testing_support::EngineTest {
  protected:
    // Plain pointers into the scene, null before Build and set anew by each Build. The fixture
    // does not delete them.
    ovrel::GameManager* game = nullptr;
    ovrel::InputManager* input = nullptr;
    ovrel::JoystickManager* joystick = nullptr;
    ovrel::CanvasVisibilityController* joystickVisibility = nullptr;
    Button* button = nullptr;
    Recorder recorder;

    // Looked up on each call, so no reference to an earlier screen is held across a restart.
    engine::Touchscreen& screen() { return engine::Touchscreen::current(); }
    float width() const { return static_cast<float>(settings.screenWidth); }

    // Builds the scene; `configure` sets the joystick's authored values.
    template <class F>
    void Build(float smoothing, F configure) {
        using engine::GameObject;
        using engine::RectTransform;
        engine->Build([&] {
            game = GameObject::Create("GameManager")->AddComponent<ovrel::GameManager>();
            input = GameObject::Create("InputManager")->AddComponent<ovrel::InputManager>();
            // Set while the scene is being built, ahead of the frame that runs the Start hooks.
            input->frameDeltaSmoothing = smoothing;

            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<RectTransform>()->Stretch();
            GameObject* surface = GameObject::Create("Surface", &canvas->transform());
            surface->AddComponent<RectTransform>()->Stretch();
            surface->AddComponent<engine::Image>();
            surface->AddComponent<ovrel::TouchSurface>();
            // Created after the surface under the same canvas, so it lies above it and gets the
            // press where they overlap.
            GameObject* buttonObject = GameObject::Create("Button", &canvas->transform());
            auto* buttonRect = buttonObject->AddComponent<RectTransform>();
            // Anchor and pivot both sit in the top left corner, so the rectangle hangs down and
            // right from it: x 0 to 200 and y 2140 to 2340 on a screen 2340 high.
            buttonRect->anchorMin = buttonRect->anchorMax = {0, 1};
            buttonRect->pivot = {0, 1};
            buttonRect->sizeDelta = {200, 200};
            buttonObject->AddComponent<engine::Image>();
            button = buttonObject->AddComponent<Button>();

            GameObject* root = GameObject::Create("Joystick");
            root->AddComponent<engine::Canvas>()->sortingOrder = 1;
            root->AddComponent<RectTransform>()->Stretch();
            root->AddComponent<engine::CanvasGroup>();
            joystickVisibility = root->AddComponent<ovrel::CanvasVisibilityController>();
            joystick = root->AddComponent<ovrel::JoystickManager>();
            GameObject* cradle = GameObject::Create("Cradle", &root->transform());
            auto* cradleRect = cradle->AddComponent<RectTransform>();
            // Anchored to the bottom left corner, the origin of the screen positions used by the
            // tests.
            cradleRect->anchorMin = cradleRect->anchorMax = {0, 0};
            GameObject* stick = GameObject::Create("Stick", &cradle->transform());
            GameObject* arrow = GameObject::Create("Arrow", &cradle->transform());
            joystick->cradle = cradleRect;
            joystick->stick = stick->AddComponent<RectTransform>();
            joystick->directionIndicator = arrow->AddComponent<RectTransform>();
            // Runs last, with the references in place, so a test can override what was set above,
            // still before the Start hooks.
            configure(*joystick);
        });
        // Subscribed before the first step, so the recorder misses no event from the frames a test
        // steps.
        input->TouchStartEvent.Add<&Recorder::Start>(&recorder);
        input->TouchContinueEvent.Add<&Recorder::Continue>(&recorder);
        input->TouchEndEvent.Add<&Recorder::End>(&recorder);
        Step();  // Start hooks run
    }
    // The plain form for tests that leave the joystick's values alone: no smoothing and a
    // configure step that does nothing.
    void Build(float smoothing = 0) {
        Build(smoothing, [](ovrel::JoystickManager&) {});
    }
};

}  // namespace input_rig

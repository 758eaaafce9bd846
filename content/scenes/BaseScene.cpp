#include "app/flow/GameManager.h"
#include "app/flow/GameStarter.h"
#include "app/input/InputManager.h"
#include "app/input/JoystickManager.h"
#include "app/input/TouchSurface.h"
#include "content/scenes/Scenes.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/UI.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;

namespace {

RectTransform* UiElement(const char* name, GameObject* parent, engine::Vector2 size,
                         GameObject** out = nullptr) {
    GameObject* g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    auto* rect = g->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    g->AddComponent<engine::Image>()->raycastTarget = false;
    if (out) *out = g;
    return rect;
}

// The game canvas: the touch surface behind everything else on it, and the
// game starter, which starts the level on its own and so catches no taps.
void BuildGameCanvas() {
    GameObject* canvas = GameObject::Create("GameCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 0;
    canvas->AddComponent<RectTransform>()->Stretch();

    GameObject* surface = GameObject::Create("TouchSurface", &canvas->transform());
    surface->AddComponent<RectTransform>()->Stretch();
    surface->AddComponent<engine::Image>()->color = engine::Color::clear();
    surface->AddComponent<ovrel::TouchSurface>();

    GameObject* starter = GameObject::Create("GameStarter", &canvas->transform());
    starter->AddComponent<RectTransform>()->Stretch();
    auto* starterImage = starter->AddComponent<engine::Image>();
    starterImage->color = engine::Color::clear();
    starterImage->raycastTarget = false;
    starter->AddComponent<ovrel::GameStarter>()->autoStart = true;
}

// The joystick: a cradle resting low in the middle of the screen, with the
// stick and the direction arrow on it. It draws above the game canvas but
// none of its images catches input.
void BuildJoystick() {
    GameObject* root = GameObject::Create("Joystick");
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<ovrel::CanvasVisibilityController>();
    auto* joystick = root->AddComponent<ovrel::JoystickManager>();

    GameObject* cradleObject = nullptr;
    RectTransform* cradle = UiElement("Cradle", root, {240, 240}, &cradleObject);
    cradle->anchorMin = cradle->anchorMax = {0, 0};
    RectTransform* stick = UiElement("Stick", cradleObject, {110, 110});
    RectTransform* indicator = UiElement("DirectionIndicator", cradleObject, {300, 300});

    joystick->fadeOutAtRelease = false;
    joystick->stickRange = 0.1f;
    joystick->stickResetSmoothing = 12;
    joystick->screenRestPosition = {0.5f, 0.18f};
    // Quicker response over the first half of the range, full output at the edge.
    engine::AnimationCurve curve({{0, 0}, {0.5f, 0.6f}, {1, 1}});
    curve.SetSmoothTangents();
    joystick->inputCurve = curve;
    joystick->cradle = cradle;
    joystick->stick = stick;
    joystick->directionIndicator = indicator;
}

}  // namespace

void BuildBaseScene() {
    GameObject::Create("GameManager")->AddComponent<ovrel::GameManager>();
    GameObject::Create("InputManager")->AddComponent<ovrel::InputManager>()->frameDeltaSmoothing = 0.05f;
    BuildGameCanvas();
    BuildJoystick();
}

}  // namespace content

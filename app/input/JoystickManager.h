#pragma once
// The on-screen joystick. It follows the input manager's gesture while a
// level runs: on the first continue of a touch the cradle jumps under the
// finger; later the stick follows the finger within stickRange (screen
// widths), the direction indicator points along the drag, and screenDelta is
// the deflection (magnitude 0..1) shaped by inputCurve. The cradle and stick
// are placed by screen pixels. Handlers on the game manager's and the input
// manager's events are removed when the joystick is destroyed.
#include "app/input/TouchData.h"
#include "kit/core/MonoSingleton.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/core/AnimationCurve.h"
#include "platform/engine/ui/RectTransform.h"

namespace ovrel {

class GameManager;
class InputManager;

class JoystickManager : public MonoSingleton<JoystickManager> {
  public:
    // Fade in at touch and out at release instead of resting at a fixed place.
    bool fadeOutAtRelease = false;
    float stickRange = 0.1f;  // screen widths
    float stickResetSmoothing = 10;
    // Rest of the cradle as fractions of screen width (x) and height (y).
    engine::Vector2 screenRestPosition{0.5f, 0.2f};
    // Deflection magnitude 0..1 to output magnitude.
    engine::AnimationCurve inputCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::RectTransform> cradle;
    engine::Ref<engine::RectTransform> stick;  // a child of the cradle
    engine::Ref<engine::RectTransform> directionIndicator;
    engine::Vector2 screenDelta;
    bool isActive = false;
    bool firstTouch = true;
    engine::Vector2 absoluteStickRestPosition;  // pixels
    engine::Vector2 initialFingerPos;           // screen widths
    engine::Ref<CanvasVisibilityController> visibility;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Switching off runs the release step first.
    void SetActive(bool state);
    void OnTouchContinue(TouchData data);
    void OnTouchEnd(TouchData data);
    engine::Vector2 ApplyInputCurve(engine::Vector2 input) const;

  private:
    void OnLevelStarted();
    void OnLevelEnded(bool success);
    engine::Ref<GameManager> gameManager_;
    engine::Ref<InputManager> inputManager_;
};

}  // namespace ovrel

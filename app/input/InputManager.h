#pragma once
// Turns one finger on the touch screen into a single-touch gesture: a start
// (on a pointer-down on the touch surface), a continue on every later frame
// while the finger stays down, and an end (finger lifted or cancelled, touch
// no longer valid, or application focus lost). The gesture belongs to the
// finger that pressed the surface: its positions, deltas and end come from
// that finger alone, and every other finger (one resting on a button, or a
// second one on the surface) is ignored while it is down. The end state lasts
// one frame, then None.
#include <optional>

#include "app/input/TouchData.h"
#include "app/input/TouchState.h"
#include "kit/core/MonoSingleton.h"
#include "platform/engine/input/Touchscreen.h"

namespace ovrel {

class InputManager : public MonoSingleton<InputManager> {
  public:
    using TouchDelegate = engine::Event<TouchData>;

    // Smoothing time of the trailing position behind frameDelta; 0 or less
    // means frameDelta is the movement since the previous frame.
    float frameDeltaSmoothing = 0;
    TouchDelegate TouchStartEvent;
    TouchDelegate TouchContinueEvent;
    TouchDelegate TouchEndEvent;
    TouchState touchState = TouchState::None;
    engine::Vector3 fingerScreenPos;  // pixels, z 0
    TouchData touchData;
    int delayFrameMarker = 0;  // frame of the touch's start
    engine::Vector3 initialTouchPos;
    engine::Vector3 trailingTouchPos;
    std::optional<engine::Finger> activeFinger;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // Begins a touch with the finger `fingerId` that pressed the touch surface
    // (called by TouchSurface with the pointer's id); nothing while a touch
    // runs, a warning when that finger is not on the screen.
    void OnPointerDown(int fingerId);
    // Ends the touch, as EndTouch.
    void OnPointerUp();
    // Ends the touch if one is running.
    void EndTouch();
    // The record for the active finger now; all zero without one.
    TouchData GenerateTouchData() const;

  private:
    engine::Vector3 Normalised(engine::Vector2 pixels) const;
    engine::Vector3 FingerPixels() const;
};

}  // namespace ovrel

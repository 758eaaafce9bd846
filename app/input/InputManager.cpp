/*
 * Follows one finger from press to release and publishes each step as a touch record.
 * OnPointerDown claims the finger, Update advances the state and raises the continue event, and
 * EndTouch releases the finger from whichever path notices the end first. The stored initial and
 * trailing positions are what each record's deltas are measured from.
 */
#include "app/input/InputManager.h"

#include <algorithm>

#include "kit/blend/OvrelUtilities.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Screen.h"

namespace ovrel {

using engine::Vector3;

void InputManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    engine::Touchscreen::current().EnableTracking();
    activeFinger.reset();
    touchState = TouchState::None;
    touchData = {};
    initialTouchPos = {};
    trailingTouchPos = {};
}

Vector3 InputManager::Normalised(engine::Vector2 pixels) const {
    const float width = static_cast<float>(engine::Screen::width());
    // Dividing both axes by the width keeps distances equal in each direction: on a 1000 by 2000
    // screen, pixel (500, 1500) becomes (0.5, 1.5).
    return {pixels.x / width, pixels.y / width, 0};
}

Vector3 InputManager::FingerPixels() const {
    // Without a finger, the last stored position is kept.
    if (!activeFinger) return fingerScreenPos;
    const engine::Vector2 p = activeFinger->screenPosition();
    return {p.x, p.y, 0};
}

void InputManager::OnPointerDown(int fingerId) {
    if (activeFinger) return;
    const auto fingers = engine::Touchscreen::current().activeFingers();
    const auto pressed = std::find_if(fingers.begin(), fingers.end(),
                                      [&](const engine::Finger& f) { return f.index() == fingerId; });
    if (pressed == fingers.end()) {
        engine::Debug::LogWarning("OnPointerDown is called but there is no finger!", this);
        return;
    }
    activeFinger = *pressed;
    touchState = TouchState::Start;
    fingerScreenPos = FingerPixels();
    initialTouchPos = Normalised({fingerScreenPos.x, fingerScreenPos.y});
    // Starting the trailing position at the press makes the first frameDelta zero.
    trailingTouchPos = initialTouchPos;
    touchData = GenerateTouchData();
    TouchStartEvent.Raise(touchData);
    // Makes Update skip the frame of the press, so the Start state is not turned into Continue
    // until a later frame.
    delayFrameMarker = static_cast<int>(engine::Time::frameCount());
}

void InputManager::OnPointerUp() {
    EndTouch();
}

TouchData InputManager::GenerateTouchData() const {
    if (!activeFinger) return {};
    const engine::Vector2 p = activeFinger->screenPosition();
    const Vector3 current = Normalised(p);
    return TouchData{initialTouchPos, current, current - initialTouchPos, current - trailingTouchPos};
}

void InputManager::Update() {
    if (delayFrameMarker == static_cast<int>(engine::Time::frameCount())) return;
    if (activeFinger) {
        const engine::Touch touch = activeFinger->currentTouch();
        if (!touch.valid || touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Canceled) {
            EndTouch();
            return;
        }
    }
    // When EndTouch is called from the check above, Update returns at once, so End stays visible
    // until the next Update clears it here.
    if (touchState == TouchState::End) {
        touchState = TouchState::None;
        touchData = {};
        return;
    }
    if (touchState == TouchState::None) return;
    if (touchState == TouchState::Start) touchState = TouchState::Continue;

    fingerScreenPos = FingerPixels();
    touchData = GenerateTouchData();
    TouchContinueEvent.Raise(touchData);

    // The trailing position moves only after the record is built and raised. Unsmoothed, going
    // from x 0.50 to 0.53 reports 0.03, and 0.53 becomes the next reference.
    if (frameDeltaSmoothing > 0) {
        // The smoothing time is inverted into a decay rate: 0.25 gives 4.
        trailingTouchPos = OvrelUtilities::Decay(trailingTouchPos, touchData.currentPos,
                                                 1.0f / frameDeltaSmoothing, engine::Time::deltaTime());
    } else {
        trailingTouchPos = touchData.currentPos;
    }
}

void InputManager::EndTouch() {
    if (touchState == TouchState::End || touchState == TouchState::None) return;
    // The record and pixel position need the active finger, so both are taken before it is reset.
    touchData = GenerateTouchData();
    fingerScreenPos = FingerPixels();
    activeFinger.reset();
    touchState = TouchState::End;
    TouchEndEvent.Raise(touchData);
}

void InputManager::OnApplicationFocus(bool focused) {
    if (!focused) EndTouch();
}

}  // namespace ovrel

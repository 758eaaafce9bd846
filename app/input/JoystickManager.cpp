/*
 * Turns the input manager's touch events into a stick deflection and moves the joystick's parts to
 * match. Level events or SetActive switch it on and off, and the touch handlers do nothing while
 * it is off. The first handled continue of a touch sets the origin, later ones measure from it,
 * and the touch end clears the result. LateUpdate then eases the parts back to rest.
 */
#include "app/input/JoystickManager.h"

#include <cmath>

#include "app/flow/GameManager.h"
#include "app/input/InputManager.h"
#include "kit/blend/OvrelUtilities.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Screen.h"

namespace ovrel {

using engine::Vector2;
using engine::Vector3;

namespace {
float ScreenWidth() {
    return static_cast<float>(engine::Screen::width());
}

// Signed angle in degrees from straight up to `delta`: positive
// (counter-clockwise) when delta.x <= 0.
float AngleFromUp(Vector2 delta) {
    const Vector2 up{0, 1};
    // The up vector has length 1, so this is the length of delta; a near-zero one has no direction
    // and returns 0 before the division.
    const float lengths = std::sqrt(up.sqrMagnitude() * delta.sqrMagnitude());
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float cosine = engine::Mathf::Clamp(Vector2::Dot(up, delta) / lengths, -1, 1);
    const float angle = std::acos(cosine) * engine::Mathf::Rad2Deg;
    // acos gives no side, so the sign comes from x: a drag straight right gives -90, straight left
    // 90.
    return delta.x <= 0 ? angle : -angle;
}
}  // namespace

void JoystickManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    visibility = GetComponent<CanvasVisibilityController>();
    isActive = false;
    firstTouch = true;
    screenDelta = {};
    absoluteStickRestPosition = {screenRestPosition.x * ScreenWidth(),
                                 screenRestPosition.y * static_cast<float>(engine::Screen::height())};
    if (auto* c = cradle.get()) c->SetPosition({absoluteStickRestPosition.x, absoluteStickRestPosition.y, 0});
    if (auto* d = directionIndicator.get()) d->gameObject()->SetActive(false);
}

void JoystickManager::Start() {
    if (IsStray()) return;
    if (GameManager* gm = GameManager::instance.get()) {
        // The managers subscribed to are remembered, so OnDestroy removes the handlers from those
        // same objects; a reference left empty means nothing to remove.
        gameManager_ = gm;
        gm->LevelStartedEvent.Add<&JoystickManager::OnLevelStarted>(this);
        gm->LevelEndedEvent.Add<&JoystickManager::OnLevelEnded>(this);
    }
    if (InputManager* input = InputManager::instance.get()) {
        inputManager_ = input;
        input->TouchContinueEvent.Add<&JoystickManager::OnTouchContinue>(this);
        input->TouchEndEvent.Add<&JoystickManager::OnTouchEnd>(this);
    }
}

void JoystickManager::OnDestroy() {
    if (GameManager* gm = gameManager_.get()) {
        gm->LevelStartedEvent.Remove<&JoystickManager::OnLevelStarted>(this);
        gm->LevelEndedEvent.Remove<&JoystickManager::OnLevelEnded>(this);
    }
    if (InputManager* input = inputManager_.get()) {
        input->TouchContinueEvent.Remove<&JoystickManager::OnTouchContinue>(this);
        input->TouchEndEvent.Remove<&JoystickManager::OnTouchEnd>(this);
    }
}

void JoystickManager::OnLevelStarted() {
    if (!isActive) isActive = true;
}

void JoystickManager::OnLevelEnded(bool) {
    if (!isActive) return;
    // The release step must run while isActive is still true, because OnTouchEnd returns at once
    // when it is false.
    OnTouchEnd({});
    isActive = false;
}

void JoystickManager::SetActive(bool state) {
    if (state == isActive) return;
    if (!state) OnTouchEnd({});
    isActive = state;
}

void JoystickManager::OnTouchContinue(TouchData) {
    if (!isActive) return;
    const InputManager& input = *InputManager::instance;
    if (firstTouch) {
        firstTouch = false;
        if (auto* s = stick.get()) s->SetLocalPosition({});
        if (auto* c = cradle.get()) c->SetPosition(input.fingerScreenPos);
        // The origin is the finger's position at this first handled continue, not where the touch
        // began, so a finger already down when the joystick is switched on starts with no
        // deflection.
        initialFingerPos = {input.touchData.currentPos.x, input.touchData.currentPos.y};
        if (auto* d = directionIndicator.get()) d->gameObject()->SetActive(true);
        if (fadeOutAtRelease && visibility) visibility->alpha.targetValue = 1;
        return;
    }
    const Vector2 delta =
        Vector2{input.touchData.currentPos.x, input.touchData.currentPos.y} - initialFingerPos;
    if (delta.sqrMagnitude() <= 0) {
        screenDelta = {};
        return;
    }
    // With stickRange 0.1, a drag of (0.3, 0.4) has length 0.5 and is cut to (0.06, 0.08).
    // Dividing by the range then gives (0.6, 0.8), a magnitude of 1 for the curve.
    const Vector2 clamped =
        delta.sqrMagnitude() <= stickRange * stickRange ? delta : delta / delta.magnitude() * stickRange;
    screenDelta = ApplyInputCurve(clamped / stickRange);
    if (auto* s = stick.get()) {
        // Both axes are in screen widths, so the width alone converts them to pixels.
        const Vector2 p = (clamped + initialFingerPos) * ScreenWidth();
        s->SetPosition({p.x, p.y, 0});
    }
    if (auto* d = directionIndicator.get())
        d->SetLocalRotation(engine::Quaternion::Euler(0, 0, AngleFromUp(delta)));
}

void JoystickManager::OnTouchEnd(TouchData) {
    if (!isActive) return;
    firstTouch = true;
    screenDelta = {};
    if (auto* d = directionIndicator.get()) {
        d->SetLocalRotation(engine::Quaternion::identity());
        d->gameObject()->SetActive(false);
    }
    if (fadeOutAtRelease && visibility) visibility->alpha.targetValue = 0;
}

Vector2 JoystickManager::ApplyInputCurve(Vector2 input) const {
    const float m = input.magnitude();
    // The curve reshapes only the magnitude and keeps the direction; the threshold avoids dividing
    // by a length near zero.
    if (m > 0.001f) return input / m * inputCurve.Evaluate(m);
    return {};
}

void JoystickManager::LateUpdate() {
    const InputManager* input = InputManager::instance.get();
    const bool idle = !input || input->touchState == TouchState::None;
    // The parts are left alone during a touch, but a joystick that is switched off returns to rest
    // even while the finger stays down.
    if (!idle && isActive) return;
    // Unscaled time keeps the return moving while game time is slowed or stopped.
    const float dt = engine::Time::unscaledDeltaTime();
    if (auto* s = stick.get())
        s->SetLocalPosition(OvrelUtilities::Decay(s->localPosition(), Vector3{}, stickResetSmoothing, dt));
    // A fading joystick leaves its cradle where it was last used; the next touch moves it.
    if (fadeOutAtRelease) return;
    if (auto* c = cradle.get()) {
        const Vector3 rest{absoluteStickRestPosition.x, absoluteStickRestPosition.y, 0};
        c->SetPosition(OvrelUtilities::Decay(c->position(), rest, stickResetSmoothing, dt));
    }
}

}  // namespace ovrel

/*
 * Turns pointer events into scale tweens on a target found once in Awake. Press and release each
 * kill both stored tweens before starting their own, so the two do not drive the scale together.
 * ScaleTo returns null without a target, which KillTweens accepts.
 */
#include "game/ui/ButtonInteraction.h"

#include "app/audio/GlobalAudioManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"
#include "platform/tween/Shortcuts.h"

namespace game {

void ButtonInteraction::Awake() {
    button = GetComponent<engine::Selectable>();
    if (!button)
        engine::Debug::LogError("ButtonInteraction | " + engine::Trace::PathOf(*gameObject()) +
                                    " has no selectable control; it gives no feedback",
                                this);
    // Only the scaled rectangle can be the parent's; the selectable is looked up on this object
    // either way.
    const engine::Transform* chosen = affectsParent ? transform().parent() : &transform();
    target = chosen ? chosen->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void ButtonInteraction::OnDestroy() {
    KillTweens();
}

bool ButtonInteraction::Pressable() const {
    const engine::Selectable* control = button.get();
    return control && control->IsInteractable();
}

std::shared_ptr<engine::tween::Tween> ButtonInteraction::ScaleTo(float scale) {
    engine::RectTransform* rect = target.get();
    if (!rect) return nullptr;
    auto tween = engine::tween::Scale(rect->transform(), engine::Vector3::one() * scale, kDuration);
    // Without this a time scale of 0 would hold the button at its current size.
    tween->SetUpdate(true);
    return tween;
}

void ButtonInteraction::OnPointerDown(const engine::PointerEventData& /*data*/) {
    if (!Pressable()) return;
    KillTweens();
    downTween = ScaleTo(pressedScale);
}

void ButtonInteraction::OnPointerUp(const engine::PointerEventData& /*data*/) {
    if (!Pressable()) return;
    // A release 0.05 s after the press finds the 0.1 s shrink still running, and it must not pull
    // against the growth to 1.
    KillTweens();
    upTween = ScaleTo(1);
    ovrel::HapticManager::Trigger(haptic);
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get()) audio->Play(sound);
}

void ButtonInteraction::KillTweens() {
    if (downTween) downTween->Kill();
    if (upTween) upTween->Kill();
    downTween.reset();
    upTween.reset();
}

}  // namespace game

/*
 * Keeps the sound and vibration flags in one record and passes each change through the same apply
 * step that start-up uses. A tap flips the flag first, because applying reads it back from the
 * record, and saves last. Button images and the switch behind them therefore follow one value.
 */
#include "app/settings/SettingsController.h"

#include "app/audio/GlobalAudioManager.h"
#include "app/audio/HapticManager.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace ovrel {

using engine::tween::Ease;
using engine::tween::Tweens;

void SettingsController::Awake() {
    if (engine::Button* b = soundButton.get()) b->onClick.Add<&SettingsController::SoundOnTap>(this);
    if (engine::Button* b = hapticButton.get()) b->onClick.Add<&SettingsController::HapticOnTap>(this);
}

void SettingsController::OnDestroy() {
    // Mirrors Awake listener for listener; a button that is unset or already gone is skipped.
    if (engine::Button* b = soundButton.get()) b->onClick.Remove<&SettingsController::SoundOnTap>(this);
    if (engine::Button* b = hapticButton.get()) b->onClick.Remove<&SettingsController::HapticOnTap>(this);
}

void SettingsController::Start() {
    data = SaveUtility::LoadFromDisk<SettingsData>(SAVE_NAME).value_or(SettingsData{});
    ApplyHaptic();
    ApplySound();
}

void SettingsController::ApplyHaptic() {
    SetButtonSprite(data.isHapticActive, hapticBg.get(), hapticCheck.get());
    HapticManager::SetHapticState(data.isHapticActive);
}

void SettingsController::ApplySound() {
    SetButtonSprite(data.isSoundActive, soundBg.get(), soundCheck.get());
    if (GlobalAudioManager* audio = GlobalAudioManager::instance.get()) {
        // The flag says "on" while the manager takes "mute", hence the negation: isSoundActive
        // true gives SetMute(false).
        audio->SetMute(!data.isSoundActive);
    } else {
        engine::Debug::LogWarning("SettingsController | No audio manager to set the sound on", this);
    }
}

void SettingsController::HapticOnTap() {
    data.isHapticActive = !data.isHapticActive;
    ApplyHaptic();
    SaveUtility::SaveToDisk(SAVE_NAME, data);
}

void SettingsController::SoundOnTap() {
    data.isSoundActive = !data.isSoundActive;
    ApplySound();
    SaveUtility::SaveToDisk(SAVE_NAME, data);
}

void SettingsController::SetButtonSprite(bool state, engine::Image* bg, engine::Image* check) {
    // The two images are optional independently: without a background the check mark is still
    // updated, and without a check mark the slide is skipped.
    if (bg) bg->sprite = state ? onBg : offBg;
    if (!check) return;
    check->sprite = state ? onCheck : offCheck;
    auto* rect = check->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A new slide replaces one still running, so quick taps end where the last says.
    Tweens::Kill(rect);
    // The slide starts from the mark's current x and takes the same time whatever the distance,
    // also when Start applies the loaded record.
    engine::tween::AnchorPosX(*rect, state ? kCheckOnX : 0.0f, kCheckSlideSeconds)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
}

}  // namespace ovrel

/*
 * Reads the live audio and haptic switches into two toggles on showing, and passes later toggle
 * changes straight back to them. Listeners exist only between Show and the next Hide or destroy.
 */
#include "app/settings/SettingsPopup.h"

#include "app/audio/GlobalAudioManager.h"
#include "app/audio/HapticManager.h"

namespace ovrel {

void SettingsPopup::Show() {
    BasePopup::Show();
    // A second Show without a Hide would otherwise find the listeners attached: the assignments
    // below could then call them, and each Add would register them twice.
    DetachListeners();
    const GlobalAudioManager* audio = GlobalAudioManager::instance.get();
    if (engine::Toggle* t = soundToggle.get()) {
        // Without an audio manager the toggle shows on, as nothing is known to be muted.
        t->SetIsOn(!(audio && audio->IsMute()));
        t->onValueChanged.Add<&SettingsPopup::OnSoundToggled>(this);
    }
    if (engine::Toggle* t = hapticToggle.get()) {
        t->SetIsOn(HapticManager::GetHapticState());
        t->onValueChanged.Add<&SettingsPopup::OnHapticToggled>(this);
    }
}

void SettingsPopup::Hide() {
    BasePopup::Hide();
    DetachListeners();
}

void SettingsPopup::OnDestroy() {
    DetachListeners();
    BasePopup::OnDestroy();
}

void SettingsPopup::DetachListeners() {
    if (engine::Toggle* t = soundToggle.get()) t->onValueChanged.Remove<&SettingsPopup::OnSoundToggled>(this);
    if (engine::Toggle* t = hapticToggle.get())
        t->onValueChanged.Remove<&SettingsPopup::OnHapticToggled>(this);
}

void SettingsPopup::OnSoundToggled(bool on) {
    if (GlobalAudioManager* audio = GlobalAudioManager::instance.get()) {
        audio->SetMute(!on);
    } else {
        engine::Debug::LogWarning("SettingsPopup | No audio manager to set the sound on", this);
    }
}

void SettingsPopup::OnHapticToggled(bool on) {
    HapticManager::SetHapticState(on);
}

}  // namespace ovrel

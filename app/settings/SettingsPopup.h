#pragma once
// A popup with two toggles, sound and vibration, acting on the audio mute and
// the haptic switch directly (it never touches the saved settings record).
//
// Show sets the sound toggle on exactly when the audio is not muted and the
// vibration toggle on exactly when the haptic state is on, before its
// listeners are attached, so these assignments change no switch; then it
// attaches OnSoundToggled and OnHapticToggled. Hide detaches them. The
// listeners are attached at most once however often Show runs, and detached
// in the destroy hook as well.
#include "app/popups/BasePopup.h"
#include "platform/engine/ui/Toggle.h"

namespace ovrel {

class SettingsPopup : public BasePopup<SettingsPopup> {
  public:
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> hapticToggle;

    void Show() override;
    void Hide() override;
    void OnDestroy() override;

    void OnSoundToggled(bool on);
    void OnHapticToggled(bool on);

  private:
    void DetachListeners();
};

}  // namespace ovrel

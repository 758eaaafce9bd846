#pragma once
// Two on/off buttons, sound and vibration, whose state is kept in the record
// "Settings_data" and applied to the audio and haptic switches.
//
// - At creation: SoundOnTap and HapticOnTap are added to the buttons' click
//   listeners (removed again in the destroy hook).
// - At start: the record is loaded, or a fresh one with both on is used (and
//   not written until the first tap); then haptics are applied, then sound.
//   So the saved record overrides the preference switches at every start.
// - Applying a setting shows it on its button (background and check sprites,
//   the check mark sliding to x 144 when on or 0 when off over 0.2 s, linear,
//   on unscaled time) and sets the switch: the haptic state, or the audio
//   mute to the opposite of the sound flag. Without an audio manager the mute
//   cannot be set and a warning says so.
// - A tap flips its flag, applies it and saves the record.
#include <memory>
#include <string>

#include "app/settings/SettingsData.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace engine::tween {
class Tween;
}

namespace ovrel {

class SettingsController : public engine::MonoBehaviour {
  public:
    static constexpr const char* SAVE_NAME = "Settings_data";
    static constexpr float kCheckOnX = 144;
    static constexpr float kCheckSlideSeconds = 0.2f;

    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Image> soundBg;
    engine::Ref<engine::Image> soundCheck;
    engine::Ref<engine::Button> hapticButton;
    engine::Ref<engine::Image> hapticBg;
    engine::Ref<engine::Image> hapticCheck;
    std::string onBg, onCheck, offBg, offCheck;
    SettingsData data;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SoundOnTap();
    void HapticOnTap();

  private:
    void ApplyHaptic();
    void ApplySound();
    void SetButtonSprite(bool state, engine::Image* bg, engine::Image* check);
};

}  // namespace ovrel

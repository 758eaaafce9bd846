/*
 * Hooks the button on its own object to the pause popup, looking the popup up at each tap instead
 * of keeping a reference to it.
 */
#include "game/ui/SettingsPopupOpener.h"

#include "game/ui/PausePopup.h"

namespace game {

void SettingsPopupOpener::Awake() {
    button_ = GetComponent<engine::Button>();
    if (!button_) {
        engine::Debug::LogError("SettingsPopupOpener on " + gameObject()->name() + " needs a button on it");
        // button_ stays empty here, so OnDestroy finds nothing to unhook.
        return;
    }
    button_->onClick.Add<&SettingsPopupOpener::OnTap>(this);
}

void SettingsPopupOpener::OnDestroy() {
    if (engine::Button* b = button_.get()) b->onClick.Remove<&SettingsPopupOpener::OnTap>(this);
}

void SettingsPopupOpener::OnTap() {
    if (PausePopup* pause = PausePopup::instance.get()) pause->Show();
}

}  // namespace game

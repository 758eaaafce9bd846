#include "app/popups/PopupAnimator.h"
#include "app/popups/PopupHider.h"
#include "app/popups/PopupManager.h"
#include "app/popups/PopupRenderOptimizer.h"
#include "app/popups/ToastMessagePopup.h"
#include "app/settings/SettingsController.h"
#include "app/settings/SettingsPopup.h"
#include "content/scenes/PopupParts.h"
#include "content/scenes/Scenes.h"
#include "game/ui/PausePopup.h"
#include "game/ui/SettingsPopupOpener.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "kit/ui/NotchSafeArea.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

void BuildToast(GameObject* canvas) {
    GameObject* panel = nullptr;
    // A strip near the top that lets taps through to the game.
    auto* toast = Popup<ovrel::ToastMessagePopup>("ToastMessagePopup", canvas, {0.5f, 1}, {0, -240},
                                                  {900, 160}, false, &panel);
    GameObject* label = GameObject::Create("Message", &panel->transform());
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->raycastTarget = false;
    toast->messageLabel = text;
}

// An on/off button of the settings controller: its image is the background,
// the check mark slides along it.
engine::Button* SwitchButton(const char* name, GameObject* panel, Vector2 position, engine::Image** bg,
                             engine::Image** check) {
    engine::Button* button = Button(name, panel, kCenter, position, {300, 120});
    *bg = button->GetComponent<engine::Image>();
    GameObject* mark = Element("Check", button->gameObject(), {0, 0.5f}, {0, 0}, {120, 120}, false);
    mark->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    *check = mark->GetComponent<engine::Image>();
    return button;
}

// The pause popup: the player's stats, the sound and vibration buttons of the
// settings controller, and a resume button that closes it.
void BuildPausePopup(GameObject* canvas) {
    GameObject* panel = nullptr;
    auto* pause = Popup<game::PausePopup>("PausePopup", canvas, kCenter, {0, 0}, {900, 1300}, true, &panel);
    Label("Title", panel, {0, 540}, "PAUSED");
    pause->hpText = Label("HpText", panel, {0, 400}, "");
    pause->damageText = Label("DamageText", panel, {0, 300}, "");
    pause->fireRateText = Label("FireRateText", panel, {0, 200}, "");
    pause->speedText = Label("SpeedText", panel, {0, 100}, "");

    auto* settings = panel->AddComponent<ovrel::SettingsController>();
    engine::Image *bg = nullptr, *check = nullptr;
    settings->soundButton = SwitchButton("SoundButton", panel, {-200, -200}, &bg, &check);
    settings->soundBg = bg;
    settings->soundCheck = check;
    settings->hapticButton = SwitchButton("HapticButton", panel, {200, -200}, &bg, &check);
    settings->hapticBg = bg;
    settings->hapticCheck = check;
    settings->onBg = "switch_bg_on";
    settings->offBg = "switch_bg_off";
    settings->onCheck = "switch_knob_on";
    settings->offCheck = "switch_knob_off";
    Label("SoundLabel", panel, {-200, -100}, "SOUND");
    Label("HapticLabel", panel, {200, -100}, "VIBRATION");

    Button("ResumeButton", panel, kCenter, {0, -480}, {400, 140})
        ->gameObject()
        ->AddComponent<ovrel::PopupHider>();
}

// The settings popup: sound and vibration toggles on the switches, and a
// close button.
void BuildSettingsPopup(GameObject* canvas) {
    GameObject* panel = nullptr;
    auto* popup =
        Popup<ovrel::SettingsPopup>("SettingsPopup", canvas, kCenter, {0, 0}, {800, 700}, true, &panel);
    Label("Title", panel, {0, 250}, "SETTINGS");
    auto toggle = [&](const char* name, Vector2 position) {
        engine::Toggle* t =
            Element(name, panel, kCenter, position, {140, 140}, true)->AddComponent<engine::Toggle>();
        GameObject* mark = Element("Checkmark", t->gameObject(), kCenter, {0, 0}, {100, 100}, false);
        t->graphic = mark->GetComponent<engine::Image>();
        return t;
    };
    popup->soundToggle = toggle("SoundToggle", {-180, 40});
    popup->hapticToggle = toggle("HapticToggle", {180, 40});
    Button("CloseButton", panel, kCenter, {0, -240}, {300, 120})
        ->gameObject()
        ->AddComponent<ovrel::PopupHider>();
}

// The heads-up button, top right, that opens the pause popup; it sits on a
// panel fitted to the screen's safe area, clear of notches and system bars.
void BuildHud() {
    GameObject* hud = GameObject::Create("HudCanvas");
    hud->AddComponent<engine::Canvas>()->sortingOrder = 20;
    hud->AddComponent<RectTransform>()->Stretch();
    auto* scaler = hud->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    GameObject* safeArea = GameObject::Create("SafeArea", &hud->transform());
    safeArea->AddComponent<RectTransform>()->Stretch();
    safeArea->AddComponent<ovrel::NotchSafeArea>();
    Button("SettingsButton", safeArea, {1, 1}, {-120, -120}, {160, 160})
        ->gameObject()
        ->AddComponent<game::SettingsPopupOpener>();
}

}  // namespace

GameObject* BuildPopupLayer() {
    GameObject::Create("PopupManager")->AddComponent<ovrel::PopupManager>();
    BuildHud();

    // Popups draw above the game canvas, the joystick and the heads-up
    // buttons; the layout is authored for a 1080 x 1920 portrait screen and
    // follows the width.
    GameObject* canvas = GameObject::Create("PopupCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 30;
    canvas->AddComponent<RectTransform>()->Stretch();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;

    BuildPausePopup(canvas);
    BuildSettingsPopup(canvas);
    BuildToast(canvas);
    return canvas;
}

}  // namespace content

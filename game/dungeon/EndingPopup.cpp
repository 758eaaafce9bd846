/*
 * Drives the end-of-run popup: showing it reveals the logo, and its button asks the dungeon
 * manager to leave before hiding both.
 */
#include "game/dungeon/EndingPopup.h"

#include "game/dungeon/DungeonManager.h"

namespace game {

void EndingPopup::Awake() {
    BasePopup::Awake();
    if (IsStray()) return;
    // The logo is switched separately from the popup, so it starts hidden here and each path that
    // shows or hides it must set it.
    if (engine::GameObject* l = logo.get()) l->SetActive(false);
    if (engine::Button* b = button.get()) b->onClick.Add<&EndingPopup::OnButtonClicked>(this);
}

void EndingPopup::OnDestroy() {
    if (engine::Button* b = button.get()) b->onClick.Remove<&EndingPopup::OnButtonClicked>(this);
    BasePopup::OnDestroy();
}

void EndingPopup::Show() {
    BasePopup::Show();
    if (engine::GameObject* l = logo.get()) l->SetActive(true);
}

void EndingPopup::OnButtonClicked() {
    if (DungeonManager* dungeon = DungeonManager::instance.get()) dungeon->ExitDungeon();
    Hide();
    if (engine::GameObject* l = logo.get()) l->SetActive(false);
}

}  // namespace game

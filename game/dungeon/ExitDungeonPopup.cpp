/*
 * Connects the yes and no buttons to their handlers for as long as the popup lives, and both
 * answers close it.
 */
#include "game/dungeon/ExitDungeonPopup.h"

#include "game/dungeon/DungeonManager.h"

namespace game {

void ExitDungeonPopup::Awake() {
    BasePopup::Awake();
    if (IsStray()) return;
    if (engine::Button* b = yesButton.get()) b->onClick.Add<&ExitDungeonPopup::OnYes>(this);
    if (engine::Button* b = noButton.get()) b->onClick.Add<&ExitDungeonPopup::OnNo>(this);
}

void ExitDungeonPopup::OnDestroy() {
    if (engine::Button* b = yesButton.get()) b->onClick.Remove<&ExitDungeonPopup::OnYes>(this);
    if (engine::Button* b = noButton.get()) b->onClick.Remove<&ExitDungeonPopup::OnNo>(this);
    BasePopup::OnDestroy();
}

void ExitDungeonPopup::OnYes() {
    // Hiding comes first and does not depend on the manager, so the popup closes even when no
    // dungeon manager exists.
    Hide();
    if (DungeonManager* dungeon = DungeonManager::instance.get()) dungeon->ExitDungeon();
}

void ExitDungeonPopup::OnNo() {
    Hide();
}

}  // namespace game

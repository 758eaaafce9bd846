/*
 * Starts the level through the game manager, from a routine or from a pointer press, with one flag
 * deciding whether presses count.
 */
#include "app/flow/GameStarter.h"

#include "app/flow/GameManager.h"

namespace ovrel {

void GameStarter::Start() {
    if (autoStart) {
        readyToReceiveScreenTap = false;
        StartRoutine(AutoStartRoutine());
    } else {
        readyToReceiveScreenTap = true;
    }
}

engine::Routine GameStarter::AutoStartRoutine() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    StartLevel();
}

void GameStarter::OnPointerDown(const engine::PointerEventData&) {
    if (!readyToReceiveScreenTap) return;
    // Cleared before starting, so a second tap does nothing.
    readyToReceiveScreenTap = false;
    StartLevel();
}

void GameStarter::StartLevel() {
    GameManager::instance->StartGame();
}

}  // namespace ovrel

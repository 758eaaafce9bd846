/*
 * Guards the level's start and end with one flag: a start during a level, or an end without one,
 * logs a warning and raises nothing.
 */
#include "app/flow/GameManager.h"

#include "kit/core/RoutineHost.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/Screen.h"

namespace ovrel {

void GameManager::Awake() {
    MonoSingleton::Awake();
    // A stray must not take over as routine host from the live manager.
    if (!IsStray()) RoutineHost::Set(this);
    engine::Application::SetTargetFrameRate(60);
    engine::QualitySettings::SetVSyncCount(0);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void GameManager::OnDestroy() {
    RoutineHost::Clear(this);
}

void GameManager::StartGame() {
    if (isLevelActive) {
        engine::Debug::LogWarning("Can't start game: Level is already started!");
        return;
    }
    isLevelActive = true;
    LevelStartedEvent.Raise();
}

void GameManager::EndGame(bool success) {
    if (!isLevelActive) {
        engine::Debug::LogWarning("Can't end game: Level is not active!");
        return;
    }
    // State is written before the events, so handlers already see the level as over and its result
    // set.
    isLevelActive = false;
    isLevelSuccessful = success;
    LevelEndedEvent.Raise(success);
    if (success) {
        LevelSuccessEvent.Raise();
    } else {
        LevelFailedEvent.Raise();
    }
}

}  // namespace ovrel

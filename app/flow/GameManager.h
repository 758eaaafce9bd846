#pragma once
// Whether a level is active and how the last one ended, with the level events.
// The live manager is also the kit's routine host (material fades run on it).
#include "kit/core/MonoSingleton.h"

namespace ovrel {

class GameManager : public MonoSingleton<GameManager> {
  public:
    using LevelEventsDelegate = engine::Event<>;
    using LevelEndedDelegate = engine::Event<bool>;

    bool isLevelActive = false;
    bool isLevelSuccessful = false;
    LevelEventsDelegate LevelStartedEvent;
    LevelEventsDelegate LevelSuccessEvent;
    LevelEventsDelegate LevelFailedEvent;
    LevelEndedDelegate LevelEndedEvent;

    void Awake() override;
    void OnDestroy() override;
    void StartGame();
    void EndGame(bool success);
};

}  // namespace ovrel

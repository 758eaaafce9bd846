#pragma once
// The game's own custom events, sent through the publisher SDK's facade:
// "GameLaunched" once per run after the SDKs report initialised (with
// "FirstLaunch" "True" or "False" from the game version handler), and the
// dungeon and quest events. A persistent singleton of the entry scene; the
// static operations do nothing while no instance exists.
#include "kit/core/AuthoredDefinition.h"
#include "kit/core/MonoSingleton.h"
#include "kit/core/NamedLogger.h"

namespace ovrel {

class GameEvents : public MonoSingleton<GameEvents> {
  public:
    NamedLogger logger{"GameEvents"};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // "DungeonEntered", "DungeonCompleted", "PlayerDeath" with "DungenIndex" =
    // the number as decimal text.
    static void LogDungeonEntered(int dungeonIndex);
    static void LogDungeonCompleted(int dungeonIndex);
    static void LogPlayerDeath(int dungeonIndex);
    // "QuestCompleted" with "QuestName" = the definition's name.
    static void LogQuestCompleted(const AuthoredDefinition& quest);

  private:
    void OnInitLaunched();
    engine::Routine LaunchRoutine();
    static void SendDungeonEvent(const char* eventName, int dungeonIndex);

    bool subscribed_ = false;
    bool launched_ = false;
};

}  // namespace ovrel

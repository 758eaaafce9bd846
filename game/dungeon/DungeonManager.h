#pragma once
// The dungeon run's manager, in the base and in every dungeon scene: each
// scene's instance loads the saved record "DungeonData" when it wakes.
//
// One ticket buys `timePerTicket` (T) seconds of run time. Entering with n
// tickets sets the available time A to A + T x (n - ceil(A / T)); coming back
// to the base gives ceil(A / T) tickets back (never fewer than 0) and leaves A
// in the record, so the exact remainder is credited on the next entry. Inside
// a dungeon A counts down on game time; at 0 the toast "Time is up!" shows and
// a second later the base loads. Death sets A to 0 and loads the base; the
// ending popup being shown completes the dungeon (the index grows and
// DungeonFinishedEvent is raised). Every exit path saves and loads the base
// once per scene, whichever comes first.
//
// The base scene's manager recognises a return (the record says in a dungeon
// while the base is the active scene): it works out the time spent, refunds,
// flags the run as left unfinished, stamps the real time and puts the player
// at `dungeonDoorPoint`. The next dungeon scene's manager consumes the flag.
//
// Bad input: an empty scene list gives loop increases of 0 and refuses entry
// with an error before anything changes; a ticket count whose quotient is no
// number within int32 (T = 0) is 0 with a warning; a negative dungeon index
// in the record reads as 0 with an error naming "DungeonData".
#include <vector>

#include "kit/core/MonoSingleton.h"
#include "kit/saves/SaveData.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"

namespace game {

class EndingPopup;
class PlayerUnit;

class DungeonManager : public ovrel::MonoSingleton<DungeonManager> {
  public:
    struct Data : ovrel::SaveData {
        bool inDungeon = false;
        int currentDungeonIndex = 0;
        float availableDungeonTime = 0;
        float lastTotalDungeonTime = 0;
        bool exitedDungeonWithoutFinishing = false;
        float lastDungeonExitTime = 0;
        ENGINE_JSON_FIELDS(inDungeon, currentDungeonIndex, availableDungeonTime, lastTotalDungeonTime,
                           exitedDungeonWithoutFinishing, lastDungeonExitTime)
    };

    static constexpr int IDLE_SCENE_INDEX = 2;
    static constexpr float TIME_SAVE_GAP = 2.0f;
    static constexpr const char* SAVE_NAME = "DungeonData";
    static constexpr const char* kTimeUpText = "Time is up!";

    engine::Event<> DungeonFinishedEvent;

    float timePerTicket = 60;                         // authored, seconds
    std::vector<int> dungeonSceneIndexes;             // authored, build indexes in play order
    float healthIncreasePerLoop = 0;                  // authored
    float speedIncreasePerLoop = 0;                   // authored
    engine::Ref<engine::Transform> dungeonDoorPoint;  // authored (base scene)
    bool dungeonWasExitedWithoutFinishing = false;
    float lastTimeSpentInDungeon = 0;
    double saveTimestamp = 0;
    Data data;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ceil(time / perTicket), 0 with a warning when that is no int32.
    static int TicketsFor(float time, float perTicket);

    // Starts a run with n tickets' worth; refused (an error, nothing changed)
    // without dungeon scenes.
    void LoadDungeon(int ticketAmount);
    // Saves and loads the base behind the loading screen.
    void ExitDungeon();
    bool HasDungeonScenes() const { return !dungeonSceneIndexes.empty(); }
    // The scene the next entry loads; -1 without dungeon scenes.
    int NextDungeonScene() const;
    float GetCurrentEnemyHealthIncrease() const;
    float GetCurrentEnemySpeedIncrease() const;
    float GetElapsedTimeSinceLastDungeon() const;
    bool IsPlayerInDungeon() const { return data.inDungeon; }
    int GetCurrentDungeonIndex() const { return data.currentDungeonIndex; }
    float GetAvailableDungeonTime() const { return data.availableDungeonTime; }
    float GetLastTimeSpentInDungeon() const { return lastTimeSpentInDungeon; }
    bool PlayerExitedDungeonWithoutFinishing() const { return dungeonWasExitedWithoutFinishing; }
    bool HasPlayerEverEnteredDungeon() const { return data.lastTotalDungeonTime > 0; }
    bool PlayerJustExitedDungeon() const;
    void SaveDungeonData() const;

  private:
    void OnPlayerDeath();
    void OnEndingReached();
    void ReturnToBase();
    void LoadBase();
    engine::Routine KickOutRoutine();
    int CompletedLoops() const;

    engine::Ref<PlayerUnit> player_;
    engine::Ref<EndingPopup> endingPopup_;
    bool kickedOut_ = false;
    bool leaving_ = false;
};

}  // namespace game

#pragma once
// Totals of the currencies gained over the whole game, kept in the record
// "statistics".
//
// The record is loaded at creation and written every SAVE_GAP seconds of game
// time (not while the clock is stopped), and also when the manager is
// destroyed and when the app pauses or quits, so a gain just before the app
// closes is kept. Once SaveUtility::EraseAllData has run after the manager's
// creation it writes nothing more: a restart of the game must not inherit the
// old totals.
#include "game/economy/ResourceType.h"
#include "kit/core/MonoSingleton.h"
#include "kit/saves/SaveData.h"

namespace game {

class StatisticManager : public ovrel::MonoSingleton<StatisticManager> {
  public:
    struct Data : ovrel::SaveData {
        int totalGems = 0;
        int totalIngots = 0;
        int totalDungeonTickets = 0;
        ENGINE_JSON_FIELDS(totalGems, totalIngots, totalDungeonTickets)
    };

    engine::Event<ResourceType> ResourceAddedEvent;
    static constexpr float SAVE_GAP = 2.0f;
    static constexpr const char* SAVE_NAME = "statistics";
    double saveTimestamp = 0;
    Data data;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Adds to the type's total (a value outside the enum adds to none), then
    // raises ResourceAddedEvent.
    void AddResource(int amount, ResourceType type);
    // Ingot and Gem their totals; any other value the dungeon tickets'.
    int GetTotalResourceAmount(ResourceType type) const;

  private:
    void Save();
    bool ready_ = false;
    long eraseCountAtCreation_ = 0;
};

}  // namespace game

#pragma once
// The equipment bonuses collected in dungeon chests, kept in the record
// "PlayerInventory" and applied to the stats as flat constants.
//
// The record is loaded at creation (a fresh, empty one when there is none).
// The saved bonuses are applied once per scene load, on top of the authored
// stats: at start, or earlier when the player unit asks for them before
// setting its health. A saved entry whose type has no stat is skipped with an
// error naming the type. Each entry holds one type, in the order the types
// were first collected.
#include <vector>

#include "game/player/Stat.h"
#include "kit/saves/SaveData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

namespace game {

class PlayerInventory : public engine::MonoBehaviour {
  public:
    static constexpr const char* SAVE_NAME = "PlayerInventory";

    struct ItemData {
        Stat::Type itemType = Stat::Type::MaxHealth;
        float totalBonus = 0;  // all bonuses of the type collected so far
        float lastBonus = 0;   // the most recent one
        ENGINE_JSON_FIELDS(itemType, totalBonus, lastBonus)
    };

    struct Data : ovrel::SaveData {
        std::vector<ItemData> items;
        ENGINE_JSON_FIELDS(items)

        // Adds to the type's entry (total += bonus, last = bonus), or appends
        // a new entry for a type not collected before.
        void AddItem(Stat::Type itemType, float itemStat);
        // The type's entry; one with both bonuses 0 when there is none.
        ItemData GetItem(Stat::Type itemType) const;
    };

    engine::Event<> ItemAddedEvent;
    Data data;

    void Awake() override;
    void Start() override;

    // A collected item: records the bonus, saves, raises the stat's constant
    // by it and raises ItemAddedEvent.
    void AddItem(Stat::Type itemType, float statBonus);
    // The type's last bonus; 0 for a type never collected.
    float GetLastAddedItemStat(Stat::Type itemType) const;

    // Applies the saved bonuses to the stats; only the first call does.
    void ApplySavedBonuses();

  private:
    bool bonusesApplied_ = false;
};

}  // namespace game

/*
 * Keeps the saved record and the live stats in step. Awake loads the record, ApplySavedBonuses
 * adds each entry's total to its stat once, and from then on AddItem adds just the new bonus to
 * both. AddItem has to come after ApplySavedBonuses, or the new bonus would reach the stat twice,
 * alone and within the total.
 */
#include "game/player/PlayerInventory.h"

#include "game/player/PlayerStatManager.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/Log.h"

namespace game {

namespace {
std::string TypeName(Stat::Type type) {
    const char* name = ToString(type);
    // A type without a name is logged by its number, so the message still identifies it.
    return name ? name : std::to_string(static_cast<int>(type));
}

std::shared_ptr<Stat> StatOf(Stat::Type type) {
    PlayerStatManager* stats = PlayerStatManager::instance.get();
    return stats ? stats->GetStat(type) : nullptr;
}
}  // namespace

void PlayerInventory::Data::AddItem(Stat::Type itemType, float itemStat) {
    for (ItemData& item : items) {
        if (item.itemType != itemType) continue;
        // An entry with total 5 that receives a bonus of 3 becomes total 8, last 3.
        item = ItemData{itemType, item.totalBonus + itemStat, itemStat};
        return;
    }
    items.push_back(ItemData{itemType, itemStat, itemStat});
}

PlayerInventory::ItemData PlayerInventory::Data::GetItem(Stat::Type itemType) const {
    for (const ItemData& item : items)
        if (item.itemType == itemType) return item;
    // The lookup returns a zero entry without storing it, so asking for a type never adds it to
    // the record.
    return ItemData{itemType, 0, 0};
}

void PlayerInventory::Awake() {
    if (auto loaded = ovrel::SaveUtility::LoadFromDisk<Data>(SAVE_NAME)) data = std::move(*loaded);
}

void PlayerInventory::Start() {
    ApplySavedBonuses();
}

void PlayerInventory::ApplySavedBonuses() {
    if (bonusesApplied_) return;
    // Set before the loop, so a later call does not retry entries that were skipped.
    bonusesApplied_ = true;
    for (const ItemData& item : data.items) {
        const auto stat = StatOf(item.itemType);
        if (!stat) {
            engine::Debug::LogError("PlayerInventory: no stat of type " + TypeName(item.itemType) +
                                        " for a saved item; its bonus is skipped",
                                    this);
            continue;
        }
        stat->AddConstant(item.totalBonus);
    }
}

void PlayerInventory::AddItem(Stat::Type itemType, float statBonus) {
    data.AddItem(itemType, statBonus);
    // Saved before the stat is looked up, so the bonus is recorded even when its stat is missing.
    ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
    if (const auto stat = StatOf(itemType)) {
        stat->AddConstant(statBonus);
    } else {
        engine::Debug::LogError(
            "PlayerInventory: no stat of type " + TypeName(itemType) + " for a collected item", this);
    }
    ItemAddedEvent.Raise();
}

float PlayerInventory::GetLastAddedItemStat(Stat::Type itemType) const {
    return data.GetItem(itemType).lastBonus;
}

}  // namespace game

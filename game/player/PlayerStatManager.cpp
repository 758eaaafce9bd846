/*
 * Recalculates each authored stat once when the manager awakes, and finds stats by type with a
 * linear scan, on this manager or on the live instance.
 */
#include "game/player/PlayerStatManager.h"

namespace game {

void PlayerStatManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    for (const auto& stat : stats)
        if (stat) stat->AddConstant(0);
}

std::shared_ptr<Stat> PlayerStatManager::GetStat(Stat::Type type) const {
    for (const auto& stat : stats)
        if (stat && stat->type == type) return stat;
    return nullptr;
}

std::shared_ptr<Stat> PlayerStatManager::LiveStat(Stat::Type type) {
    PlayerStatManager* stats = instance.get();
    return stats ? stats->GetStat(type) : nullptr;
}

}  // namespace game

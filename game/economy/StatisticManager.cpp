/*
 * Keeps running totals in memory and writes them as one record. Awake loads the record and arms
 * saving, Update writes on a timer, and pause, quit and destruction write at once through the same
 * Save. AddResource changes memory only and raises its event, so a gain reaches the disk with the
 * next of those writes.
 */
#include "game/economy/StatisticManager.h"

#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"

namespace game {

void StatisticManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    // Remembered so that Save can tell an erase has happened since: a differing count blocks
    // writing.
    eraseCountAtCreation_ = ovrel::SaveUtility::EraseAllCount();
    if (auto loaded = ovrel::SaveUtility::LoadFromDisk<Data>(SAVE_NAME)) data = *loaded;
    saveTimestamp = engine::Time::time() + SAVE_GAP;
    // Set last and never for a stray, whose zero totals would otherwise overwrite the record when
    // it is destroyed.
    ready_ = true;
}

void StatisticManager::Update() {
    if (!ready_) return;
    const double now = engine::Time::time();
    if (now < saveTimestamp) return;
    Save();
    // Counted from now, not from the old deadline, so one long frame causes a single write and no
    // catching up.
    saveTimestamp = now + SAVE_GAP;
}

void StatisticManager::OnDestroy() {
    Save();
}

void StatisticManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void StatisticManager::OnApplicationQuit() {
    Save();
}

void StatisticManager::AddResource(int amount, ResourceType type) {
    switch (type) {
        case ResourceType::Gem:
            data.totalGems += amount;
            break;
        case ResourceType::Ingot:
            data.totalIngots += amount;
            break;
        case ResourceType::DungeonTicket:
            data.totalDungeonTickets += amount;
            break;
    }
    ResourceAddedEvent.Raise(type);
}

int StatisticManager::GetTotalResourceAmount(ResourceType type) const {
    switch (type) {
        case ResourceType::Ingot:
            return data.totalIngots;
        case ResourceType::Gem:
            return data.totalGems;
        default:
            return data.totalDungeonTickets;
    }
}

void StatisticManager::Save() {
    if (!ready_ || ovrel::SaveUtility::EraseAllCount() != eraseCountAtCreation_) return;
    ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
}

}  // namespace game

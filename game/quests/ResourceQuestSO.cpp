/*
 * Mirrors the statistic manager's running total for one resource type. StartQuest reports the
 * total so far, so amounts gathered before the quest count too, and each matching addition reports
 * the new total.
 */
#include "game/quests/ResourceQuestSO.h"

#include "game/economy/StatisticManager.h"

namespace game {

void ResourceQuestSO::StartQuest() {
    Unsubscribe();
    StatisticManager* stats = StatisticManager::instance.get();
    if (!stats) return ReportMissing("StatisticManager");
    statisticManager = stats;
    stats->ResourceAddedEvent.Add<&ResourceQuestSO::OnResourceAdded>(this);
    UpdateQuestProgress(stats->GetTotalResourceAmount(resourceType));
}

void ResourceQuestSO::ClaimQuest() {
    Unsubscribe();
    QuestSO::ClaimQuest();
}

void ResourceQuestSO::OnResourceAdded(ResourceType type) {
    // The event is raised for other types too; those would only repeat the same progress.
    if (type != resourceType) return;
    if (const StatisticManager* stats = statisticManager.get())
        UpdateQuestProgress(stats->GetTotalResourceAmount(resourceType));
}

void ResourceQuestSO::Unsubscribe() {
    if (StatisticManager* stats = statisticManager.get()) stats->ResourceAddedEvent.RemoveAll(this);
    statisticManager.Reset();
}

}  // namespace game

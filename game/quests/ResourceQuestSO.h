#pragma once
// Gather a resource: the lifetime total gained of the authored currency
// (the statistics, so spending never lowers it), read again at every gain of
// that currency.
#include "game/economy/ResourceType.h"
#include "game/quests/QuestSO.h"
#include "platform/engine/core/Object.h"

namespace game {

class StatisticManager;

class ResourceQuestSO : public QuestSO {
  public:
    ResourceType resourceType = ResourceType::Gem;  // authored
    engine::Ref<StatisticManager> statisticManager;

    void StartQuest() override;
    void ClaimQuest() override;

  private:
    void OnResourceAdded(ResourceType type);
    void Unsubscribe();
};

}  // namespace game

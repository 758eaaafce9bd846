#pragma once
// An authored quest: a goal, a reward, a card text and the quests it unlocks.
// Quests are assets that outlive scenes (they live in the asset registry);
// each kind finds its source in the scene when it starts, subscribes to it
// and works its progress out again from the world's records, since progress
// is never saved. What a start finds in the scene it holds by Ref, so a quest
// never reaches an object of an old scene.
//
// UpdateQuestProgress(p) raises QuestProgressUpdatedEvent with p, then, when
// p reaches the goal, QuestCompletedEvent (again at every such update: there
// is no completed flag). ClaimQuest flies the reward from the player to its
// counter (min(amount, 20) icons) and raises QuestClamiedEvent; the kinds
// first drop the handlers their start added. A source that is missing is
// logged by name and the quest reports 0.
// With tracing on, every update writes "quest progress: <name> p/goal".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/ResourceCost.h"
#include "kit/core/AuthoredDefinition.h"
#include "platform/engine/core/Event.h"

namespace game {

class QuestSO : public ovrel::AuthoredDefinition {
  public:
    static constexpr int kMaxRewardIcons = 20;

    engine::Event<std::int32_t> QuestProgressUpdatedEvent;
    engine::Event<QuestSO&> QuestCompletedEvent;
    engine::Event<QuestSO&> QuestClamiedEvent;
    std::int32_t questRequirement = 1;                   // authored
    ResourceCost questReward;                            // authored
    std::string description;                             // authored
    std::vector<std::shared_ptr<QuestSO>> questUnlocks;  // authored
    std::string icon;                                    // authored: sprite name

    QuestSO() = default;
    QuestSO(const QuestSO&) = delete;
    QuestSO& operator=(const QuestSO&) = delete;

    // Subscribes to the quest's source and reports the current progress.
    virtual void StartQuest() = 0;
    // Gives the reward and raises QuestClamiedEvent.
    virtual void ClaimQuest();
    void UpdateQuestProgress(std::int32_t progress);

  protected:
    // Logs that the start found no `what` and reports 0.
    void ReportMissing(const char* what);
};

}  // namespace game

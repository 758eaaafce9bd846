/*
 * Provides the progress report and the claim shared by the quest kinds. Progress is passed
 * straight to listeners and not stored, and completion is judged from that one value. Claiming
 * pays the reward if it can and then tells listeners.
 */
#include "game/quests/QuestSO.h"

#include <algorithm>

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "game/player/PlayerAccessor.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace game {

void QuestSO::UpdateQuestProgress(std::int32_t progress) {
    if (engine::Trace::enabled())
        engine::Trace::Write("quest progress: " + name + " " + std::to_string(progress) + "/" +
                             std::to_string(questRequirement));
    QuestProgressUpdatedEvent.Raise(progress);
    // Progress past the goal also completes: 7 of 5 counts.
    if (progress >= questRequirement) QuestCompletedEvent.Raise(*this);
}

void QuestSO::ClaimQuest() {
    const ResourceCost reward = questReward;
    ResourceManager* resources = ResourceManager::instance.get();
    if (!resources)
        engine::Debug::LogError("Quest " + name + ": no ResourceManager; the reward is not given");
    // GetResource logs a missing row by its type.
    ResourceController* controller = resources ? resources->GetResource(reward.resourceType) : nullptr;
    if (controller && reward.amount > 0) {
        engine::Vector3 from{};
        if (!PlayerAccessor::TryGetPosition(from))
            engine::Debug::LogError("Quest " + name + ": no player; the reward flies from the origin");
        // A reward of 50 flies as 20 icons, one of 5 as 5; the full amount is passed either way.
        controller->AddScatteredResource(reward.amount, from, std::min(reward.amount, kMaxRewardIcons), 1.0f,
                                         {});
    }
    // Raised even when no reward could be given, so a missing resource row does not block the
    // quest chain.
    QuestClamiedEvent.Raise(*this);
}

void QuestSO::ReportMissing(const char* what) {
    engine::Debug::LogError("Quest " + name + ": no " + what + "; its progress reads 0");
    UpdateQuestProgress(0);
}

}  // namespace game

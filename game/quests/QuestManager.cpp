/*
 * Walks the graph of quests and their unlocks, keeping the unclaimed ones current and recording
 * claims. AddQuest and RemoveQuest call each other to pass over claimed quests, while depth_
 * counts the open walks so that only the outermost one decides whether the chain has ended. A
 * claim enters through OnQuestClaimed and starts such a walk from the claimed quest.
 */
#include "game/quests/QuestManager.h"

#include <algorithm>

#include "app/analytics/GameEvents.h"
#include "platform/engine/core/Trace.h"

namespace game {

void QuestManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    completedQuests.emplace(SAVE_NAME);
}

void QuestManager::Start() {
    if (IsStray()) return;
    StartRoutine(StartChain());
}

engine::Routine QuestManager::StartChain() {
    const engine::NextFrame frame;
    co_await frame;
    // A copy: a handler of an added quest may change the authored list.
    const std::vector<std::shared_ptr<QuestSO>> initial = initialQuests;
    // Holds the depth above 0 for the whole list, so a claimed dead end among the first quests
    // cannot announce the end before the later ones are added.
    ++depth_;
    for (const auto& quest : initial) AddQuest(quest);
    --depth_;
    FinishWalk();
}

void QuestManager::OnDestroy() {
    // The quests outlive this manager, so a handler left on one would point to a destroyed object.
    for (const auto& quest : currentQuests)
        if (quest) quest->QuestClamiedEvent.RemoveAll(this);
}

bool QuestManager::IsCompleted(const QuestSO& quest) const {
    return completedQuests && completedQuests->Get(quest.name, false);
}

bool QuestManager::IsCurrent(const QuestSO& quest) const {
    return std::any_of(currentQuests.begin(), currentQuests.end(),
                       [&](const auto& q) { return q.get() == &quest; });
}

int QuestManager::CompletedCount() const {
    if (!completedQuests) return 0;
    int n = 0;
    // An entry counts only when its value is true, not by merely being present.
    for (const auto& [key, value] : completedQuests->database()) n += value ? 1 : 0;
    return n;
}

void QuestManager::AddQuest(const std::shared_ptr<QuestSO>& quest) {
    if (!quest || IsStray()) return;
    if (IsCompleted(*quest)) {
        RemoveQuest(quest);
        return;
    }
    if (IsCurrent(*quest)) return;
    // Made current before any handler runs, so a nested AddQuest of the same quest stops at the
    // check above.
    currentQuests.push_back(quest);
    engine::Trace::Write("quest added: " + quest->name, this);
    QuestAddedEvent.Raise(*quest);
    // Must precede StartQuest, which can complete the quest at once; a claim made in response
    // would otherwise be missed.
    quest->QuestClamiedEvent.Add<&QuestManager::OnQuestClaimed>(this);
    quest->StartQuest();
}

void QuestManager::RemoveQuest(const std::shared_ptr<QuestSO>& quest) {
    if (!quest) return;
    // If claimed quests A and B unlock each other, the walk goes A, B, then meets A here and
    // returns.
    if (std::find(walking_.begin(), walking_.end(), quest.get()) != walking_.end()) return;
    walking_.push_back(quest.get());
    ++depth_;
    // A copy, for the same reason as the initial quests'.
    const std::vector<std::shared_ptr<QuestSO>> unlocks = quest->questUnlocks;
    for (const auto& next : unlocks) AddQuest(next);
    walking_.pop_back();
    --depth_;
    if (unlocks.empty() && currentQuests.empty()) endReached_ = true;
    FinishWalk();
}

void QuestManager::FinishWalk() {
    if (depth_ > 0) return;
    const bool ended = endReached_ && currentQuests.empty();
    // Cleared at the end of each outermost walk, so a dead end met now cannot end the chain in a
    // later walk.
    endReached_ = false;
    if (ended) AllQuestsCompletedEvent.Raise();
}

void QuestManager::OnQuestClaimed(QuestSO& quest) {
    quest.QuestClamiedEvent.Remove<&QuestManager::OnQuestClaimed>(this);
    const auto it = std::find_if(currentQuests.begin(), currentQuests.end(),
                                 [&](const auto& q) { return q.get() == &quest; });
    if (it == currentQuests.end()) return;
    // Keeps the quest alive after the erase, which may drop another owner and invalidates the
    // iterator.
    const std::shared_ptr<QuestSO> held = *it;
    currentQuests.erase(it);
    // Recorded before the unlocks are walked, so an unlock that leads back to this quest finds it
    // claimed and does not add it again.
    if (completedQuests) completedQuests->Set(quest.name, true);
    engine::Trace::Write("quest claimed: " + quest.name, this);
    RemoveQuest(held);
    ovrel::GameEvents::LogQuestCompleted(quest);
}

}  // namespace game

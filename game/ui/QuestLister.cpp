/*
 * Turns the quest manager's events into cards. Start subscribes and remembers that manager in
 * manager_, so Unsubscribe removes the handlers from the same object even if the global instance
 * has changed. OnQuestAdded gives each new card a shared handle of its quest, and the end of the
 * chain unsubscribes and hides the panel.
 */
#include "game/ui/QuestLister.h"

#include "game/quests/QuestManager.h"
#include "game/ui/QuestDisplayer.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"

namespace game {

namespace {
// The manager's shared handle of a quest it holds as current.
std::shared_ptr<QuestSO> Held(const QuestManager& manager, const QuestSO& quest) {
    // The event passes only a reference, while a card needs shared ownership, so the handle is
    // found by comparing addresses. A quest not in the current list gives null and gets no card.
    for (const auto& q : manager.GetCurrentQuests())
        if (q.get() == &quest) return q;
    return nullptr;
}
}  // namespace

void QuestLister::Start() {
    QuestManager* manager = QuestManager::instance.get();
    if (!manager) {
        engine::Debug::LogError("QuestLister: no QuestManager; no quest is shown", this);
        return;
    }
    manager_ = manager;
    manager->QuestAddedEvent.Add<&QuestLister::OnQuestAdded>(this);
    manager->AllQuestsCompletedEvent.Add<&QuestLister::OnAllQuestsCompleted>(this);
}

void QuestLister::OnDestroy() {
    Unsubscribe();
}

void QuestLister::Unsubscribe() {
    if (QuestManager* manager = manager_.get()) {
        manager->QuestAddedEvent.RemoveAll(this);
        manager->AllQuestsCompletedEvent.RemoveAll(this);
    }
    // Makes a second call harmless: OnDestroy also runs after OnAllQuestsCompleted has already
    // unsubscribed.
    manager_.Reset();
}

void QuestLister::OnQuestAdded(QuestSO& quest) {
    const QuestManager* manager = manager_.get();
    const std::shared_ptr<QuestSO> held = manager ? Held(*manager, quest) : nullptr;
    if (!held) return;
    engine::GameObject* card = engine::Instantiate(questDisplayerPrefab, questDisplayerHolder.get());
    QuestDisplayer* displayer = card ? card->GetComponent<QuestDisplayer>() : nullptr;
    if (!displayer) {
        engine::Debug::LogError(
            "QuestLister: the prefab \"" + questDisplayerPrefab + "\" has no QuestDisplayer", this);
        // An instance without a displayer is removed, so no empty card stays under the holder.
        if (card) engine::Destroy(card);
        return;
    }
    displayer->DisplayQuest(held);
    if (engine::Image* icon = questIcon.get()) icon->sprite = quest.icon;
}

void QuestLister::OnAllQuestsCompleted() {
    Unsubscribe();
    // Only the alpha changes; the panel's objects are neither deactivated nor destroyed here.
    if (auto* group = GetComponentInChildren<engine::CanvasGroup>(true)) group->alpha = 0;
}

}  // namespace game

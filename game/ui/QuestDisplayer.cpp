/*
 * Follows one quest from display to claim through the quest's own events. DisplayQuest subscribes,
 * progress events move the text and slider, and the completion event leads through ClaimQuest to
 * ClaimRoutine, which ends the card. displayedQuest is the shared handle that all these steps work
 * on.
 */
#include "game/ui/QuestDisplayer.h"

#include <string>

#include "game/quests/QuestSO.h"
#include "platform/engine/core/Engine.h"
#include "platform/tween/Shortcuts.h"

namespace game {

namespace tw = engine::tween;

void QuestDisplayer::Start() {
    if (engine::Slider* s = slider.get()) s->SetValue(0);
}

void QuestDisplayer::OnDestroy() {
    if (!displayedQuest) return;
    displayedQuest->QuestProgressUpdatedEvent.RemoveAll(this);
    displayedQuest->QuestCompletedEvent.RemoveAll(this);
}

void QuestDisplayer::DisplayQuest(const std::shared_ptr<QuestSO>& quest) {
    if (!quest) return;
    // Called here just to unsubscribe from the former quest; without it that quest would still
    // drive this card, and showing the same quest twice would handle each event twice.
    OnDestroy();  // a card shows one quest at a time
    displayedQuest = quest;
    if (engine::Text* text = description.get()) text->text = quest->description;
    quest->QuestProgressUpdatedEvent.Add<&QuestDisplayer::OnQuestProgressUpdated>(this);
    quest->QuestCompletedEvent.Add<&QuestDisplayer::OnQuestCompleted>(this);
}

float QuestDisplayer::Fraction(std::int32_t value, std::int32_t goal) {
    // Avoids a division by zero. Otherwise 3 of 12 gives 0.25, and 15 of 12 gives 1.25, which is
    // not clamped here.
    if (goal <= 0) return 1;
    return static_cast<float>(static_cast<double>(value) / static_cast<double>(goal));
}

void QuestDisplayer::OnQuestProgressUpdated(std::int32_t value) {
    if (!displayedQuest) return;
    const std::int32_t goal = displayedQuest->questRequirement;
    if (engine::Text* text = progress.get()) text->text = std::to_string(value) + "/" + std::to_string(goal);
    engine::Slider* s = slider.get();
    if (!s) return;
    tw::Value(*s, Fraction(value, goal), kSliderSeconds)->SetEase(tw::Ease::InOutQuad);
}

void QuestDisplayer::OnQuestCompleted(QuestSO& quest) {
    // Unsubscribes first, so a repeated completion event cannot start a second claim.
    quest.QuestCompletedEvent.Remove<&QuestDisplayer::OnQuestCompleted>(this);
    ClaimQuest();
}

void QuestDisplayer::ClaimQuest() {
    if (!displayedQuest) return;
    // Progress that arrives during the claim delay no longer changes the card.
    displayedQuest->QuestProgressUpdatedEvent.Remove<&QuestDisplayer::OnQuestProgressUpdated>(this);
    StartRoutine(ClaimRoutine());
}

engine::Routine QuestDisplayer::ClaimRoutine() {
    if (engine::ParticleSystem* effect = pickUp.get()) effect->Play();
    const engine::WaitForSeconds delay{kClaimDelay};
    co_await delay;
    // The local copy keeps the quest alive until its claim returns, even if displayedQuest changes
    // meanwhile.
    const std::shared_ptr<QuestSO> quest = displayedQuest;
    if (quest) quest->ClaimQuest();
    engine::Destroy(gameObject());
}

}  // namespace game

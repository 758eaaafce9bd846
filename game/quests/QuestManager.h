#pragma once
// The scene's quest chain. At creation it opens the value database
// "CompletedQuests" (quest name -> claimed); one frame after its start (so
// that the quest panel and the tutorial have subscribed) it adds the initial
// quests in order.
//
// AddQuest(q): a claimed quest is skipped and its unlocks are added in its
// place (RemoveQuest); a quest already current does nothing; otherwise it
// becomes current, QuestAddedEvent is raised, the manager listens for its
// claim and the quest starts (one already at its goal completes then).
// RemoveQuest(q) adds q's unlocks in order. The chain has ended when a quest
// without unlocks is removed while nothing is current; AllQuestsCompletedEvent
// is raised once the whole walk (or the start) is over and still nothing is
// current, so a claimed dead end met early in a walk does not end a chain
// whose later branches add quests. The walk through claimed quests never
// re-enters a quest it is walking, so an unlock cycle cannot recurse for
// ever. A claim drops the quest from the current ones, records
// it (saved at once), adds its unlocks and reports "QuestCompleted".
// With tracing on: "quest added: <name>" and "quest claimed: <name>".
#include <memory>
#include <optional>
#include <vector>

#include "game/quests/QuestSO.h"
#include "kit/core/MonoSingleton.h"
#include "kit/saves/ValueDatabase.h"

namespace game {

class QuestManager : public ovrel::MonoSingleton<QuestManager> {
  public:
    engine::Event<QuestSO&> QuestAddedEvent;
    engine::Event<> AllQuestsCompletedEvent;
    static constexpr const char* SAVE_NAME = "CompletedQuests";
    std::vector<std::shared_ptr<QuestSO>> initialQuests;  // authored
    std::vector<std::shared_ptr<QuestSO>> currentQuests;
    std::optional<ovrel::ValueDatabase<bool>> completedQuests;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddQuest(const std::shared_ptr<QuestSO>& quest);
    void RemoveQuest(const std::shared_ptr<QuestSO>& quest);
    const std::vector<std::shared_ptr<QuestSO>>& GetCurrentQuests() const { return currentQuests; }
    bool IsCompleted(const QuestSO& quest) const;
    // How many quests the database holds as claimed.
    int CompletedCount() const;

  private:
    engine::Routine StartChain();
    void OnQuestClaimed(QuestSO& quest);
    bool IsCurrent(const QuestSO& quest) const;
    // At the end of the outermost walk: raises AllQuestsCompletedEvent when an
    // end was reached and nothing is current.
    void FinishWalk();

    // The quests whose unlocks RemoveQuest is adding now.
    std::vector<const QuestSO*> walking_;
    int depth_ = 0;
    bool endReached_ = false;
};

}  // namespace game

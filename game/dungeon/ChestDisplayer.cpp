/*
 * Mirrors the chest manager's two counts in a text, through a subscription held from Start to
 * OnDestroy.
 */
#include "game/dungeon/ChestDisplayer.h"

#include <string>

#include "game/dungeon/DungeonChestManager.h"

namespace game {

void ChestDisplayer::Start() {
    if (DungeonChestManager* m = DungeonChestManager::instance.get()) {
        m->OpenedChestCountUpdatedEvent.Add<&ChestDisplayer::Refresh>(this);
        manager_ = m;
    }
    // The event reports only later openings, so chests restored from the save need this first
    // refresh; with no manager the text stays as it was.
    Refresh();
}

void ChestDisplayer::OnDestroy() {
    if (DungeonChestManager* m = manager_.get())
        m->OpenedChestCountUpdatedEvent.Remove<&ChestDisplayer::Refresh>(this);
}

void ChestDisplayer::Refresh() {
    const DungeonChestManager* m = manager_.get();
    engine::Text* text = infoText.get();
    if (!m || !text) return;
    text->text = std::to_string(m->GetOpenedChestCount()) + "/" + std::to_string(m->GetTotalChestCount());
}

}  // namespace game

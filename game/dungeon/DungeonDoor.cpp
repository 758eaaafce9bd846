/*
 * Passes the player from the door to a run: Interact gives this door to the popup, and
 * EnterDungeon turns the held tickets into a LoadDungeon call.
 */
#include "game/dungeon/DungeonDoor.h"

#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/DungeonTrace.h"
#include "game/dungeon/EnterDungeonPopup.h"
#include "game/economy/ResourceManager.h"
#include "platform/engine/core/Log.h"

namespace game {

void DungeonDoor::Start() {
    TracePlace(*this);
}

void DungeonDoor::Interact() {
    if (EnterDungeonPopup* popup = EnterDungeonPopup::instance.get())
        popup->SetInfo(*this);
    else
        engine::Debug::LogError("DungeonDoor: there is no enter-dungeon popup to show");
}

void DungeonDoor::EnterDungeon() {
    DungeonManager* dungeon = DungeonManager::instance.get();
    if (!dungeon || !dungeon->HasDungeonScenes()) {
        engine::Debug::LogError("DungeonDoor: no dungeon manager with dungeon scenes; nothing is entered");
        return;
    }
    int tickets = 0;
    if (ResourceManager* resources = ResourceManager::instance.get())
        if (ResourceController* row = resources->GetResource(ResourceType::DungeonTicket)) {
            tickets = row->GetResource();
            // The full count is read and then spent in one go; if the spending is refused the run
            // gets 0 tickets, so no time is given for tickets the player still holds.
            if (!row->TrySpendResource(tickets)) tickets = 0;
        }
    dungeon->LoadDungeon(tickets);
}

}  // namespace game

/*
 * Connects the exit to its popup and does no leaving itself; with no popup in the scene,
 * interacting only logs an error.
 */
#include "game/dungeon/DungeonExit.h"

#include "game/dungeon/DungeonTrace.h"
#include "game/dungeon/ExitDungeonPopup.h"
#include "platform/engine/core/Log.h"

namespace game {

void DungeonExit::Start() {
    TracePlace(*this);
}

void DungeonExit::Interact() {
    if (ExitDungeonPopup* popup = ExitDungeonPopup::instance.get())
        popup->Show();
    else
        engine::Debug::LogError("DungeonExit: there is no exit popup to show");
}

}  // namespace game

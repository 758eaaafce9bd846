/*
 * Runs the dungeon clock and carries a run between scenes through the saved record. LoadDungeon
 * sets the time and inDungeon, saves and loads a dungeon scene; there Update counts down, and time
 * running out, death or the exit saves again and loads the base. inDungeon is left set on the way
 * out: in the base scene PlayerJustExitedDungeon sees it, and ReturnToBase refunds tickets, clears
 * it and moves the player to the door. Saving has to come before the scene load, since the record
 * is what the next Awake reads.
 */
#include "game/dungeon/DungeonManager.h"

#include <cmath>
#include <string>

#include "app/analytics/GameEvents.h"
#include "app/popups/ToastMessagePopup.h"
#include "game/dungeon/CheckedInt.h"
#include "game/dungeon/EndingPopup.h"
#include "game/economy/ResourceManager.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerUnit.h"
#include "kit/saves/SaveUtility.h"
#include "kit/scenes/SceneLoader.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/scene/SceneManager.h"

namespace game {

namespace {
std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(s));
    return text;
}
}  // namespace

int DungeonManager::TicketsFor(float time, float perTicket) {
    // A started ticket counts as a whole one: 130 s at 60 s per ticket is 2.17, so 3.
    return TruncateToInt32(std::ceil(static_cast<double>(time) / static_cast<double>(perTicket)),
                           "The tickets in the dungeon time (time / timePerTicket)");
}

void DungeonManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    if (!ovrel::SaveUtility::TryLoadFromDisk(SAVE_NAME, data)) return;
    if (data.currentDungeonIndex < 0) {
        engine::Debug::LogError(std::string(SAVE_NAME) + ": currentDungeonIndex " +
                                std::to_string(data.currentDungeonIndex) + " is negative; 0 is used");
        data.currentDungeonIndex = 0;
    }
    if (PlayerJustExitedDungeon()) {
        // Entering with 250 s and leaving with 130 s left gives 120 s spent.
        lastTimeSpentInDungeon = data.lastTotalDungeonTime - data.availableDungeonTime;
    } else if (data.exitedDungeonWithoutFinishing) {
        dungeonWasExitedWithoutFinishing = true;
        // ReturnToBase saved this flag; it is moved to the member and cleared on disk at once, so
        // a later load does not report the same exit again.
        data.exitedDungeonWithoutFinishing = false;
        SaveDungeonData();
    }
}

void DungeonManager::Start() {
    if (IsStray()) return;
    if (PlayerUnit* unit = PlayerAccessor::LiveUnit()) {
        unit->DeathEvent.Add<&DungeonManager::OnPlayerDeath>(this);
        player_ = unit;
    }
    if (EndingPopup* popup = EndingPopup::instance.get()) {
        popup->PopupShownEvent.Add<&DungeonManager::OnEndingReached>(this);
        endingPopup_ = popup;
    }
    if (PlayerJustExitedDungeon()) ReturnToBase();
}

void DungeonManager::OnDestroy() {
    if (PlayerUnit* unit = player_.get()) unit->DeathEvent.Remove<&DungeonManager::OnPlayerDeath>(this);
    if (EndingPopup* popup = endingPopup_.get())
        popup->PopupShownEvent.Remove<&DungeonManager::OnEndingReached>(this);
}

void DungeonManager::ReturnToBase() {
    // The leftover time is paid back in whole tickets but stays in the record: 130 s at 60 s per
    // ticket returns 3, and LoadDungeon takes those 3 off again, so the used part of a ticket
    // stays used.
    const int refund = std::max(0, TicketsFor(data.availableDungeonTime, timePerTicket));
    if (refund > 0) {
        if (ResourceManager* resources = ResourceManager::instance.get())
            if (ResourceController* tickets = resources->GetResource(ResourceType::DungeonTicket))
                tickets->AddResource(refund, true);
    }
    data.exitedDungeonWithoutFinishing = true;
    data.lastDungeonExitTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Cleared in the same save that follows the refund, so the next load of the base does not
    // refund again.
    data.inDungeon = false;
    SaveDungeonData();
    engine::Trace::Write("dungeon returned: refund=" + std::to_string(refund) +
                         " timeSpent=" + Seconds(lastTimeSpentInDungeon));
    PlayerAccessor* accessor = PlayerAccessor::instance.get();
    PlayerMovementController* movement = accessor ? accessor->movement.get() : nullptr;
    if (engine::Transform* door = dungeonDoorPoint.get(); door && movement)
        movement->SetPlayerPos(door->position());
}

void DungeonManager::Update() {
    if (IsStray() || !data.inDungeon || !(data.availableDungeonTime > 0)) return;
    data.availableDungeonTime -= engine::Time::deltaTime();
    if (data.availableDungeonTime <= 0 && !kickedOut_) {
        kickedOut_ = true;
        StartRoutine(KickOutRoutine());
    }
    const double now = engine::Time::time();
    if (now >= saveTimestamp) {
        saveTimestamp = now + TIME_SAVE_GAP;
        SaveDungeonData();
    }
}

engine::Routine DungeonManager::KickOutRoutine() {
    engine::Trace::Write("dungeon time up");
    if (ovrel::ToastMessagePopup* toast = ovrel::ToastMessagePopup::instance.get())
        toast->ShowAnimated(kTimeUpText, 2);
    co_await engine::WaitForSeconds{1};
    SaveDungeonData();
    LoadBase();
}

void DungeonManager::OnPlayerDeath() {
    ovrel::GameEvents::LogPlayerDeath(data.currentDungeonIndex + 1);
    // No time left means no refund in ReturnToBase: death costs the rest of the run.
    data.availableDungeonTime = 0;
    SaveDungeonData();
    LoadBase();
}

void DungeonManager::OnEndingReached() {
    // Logged before the index moves on, so it names the dungeon just completed, counted from 1.
    ovrel::GameEvents::LogDungeonCompleted(data.currentDungeonIndex + 1);
    engine::Trace::Write("dungeon completed: " + std::to_string(data.currentDungeonIndex + 1));
    ++data.currentDungeonIndex;
    SaveDungeonData();
    DungeonFinishedEvent.Raise();
}

void DungeonManager::ExitDungeon() {
    SaveDungeonData();
    LoadBase();
}

void DungeonManager::LoadBase() {
    // Time running out, death and the exit can overlap, for instance a death in the second that
    // KickOutRoutine waits; only the first one loads the scene.
    if (leaving_) return;
    leaving_ = true;
    ovrel::SceneLoader::LoadScene(IDLE_SCENE_INDEX);
}

int DungeonManager::NextDungeonScene() const {
    if (dungeonSceneIndexes.empty()) return -1;
    const auto count = static_cast<int>(dungeonSceneIndexes.size());
    // The list starts over at its end: with 3 scenes, index 7 gives entry 1, and CompletedLoops
    // gives 2 for the same index.
    return dungeonSceneIndexes[static_cast<std::size_t>(data.currentDungeonIndex % count)];
}

void DungeonManager::LoadDungeon(int ticketAmount) {
    if (dungeonSceneIndexes.empty()) {
        engine::Debug::LogError("DungeonManager has no dungeon scenes; the dungeon is not entered");
        return;
    }
    data.inDungeon = true;
    const float before = data.availableDungeonTime;
    // Leftover time already paid back as tickets must not count twice: with 130 s left, 60 s per
    // ticket and 5 tickets, 3 are covered by the leftover, so the time is 130 + 60 x 2 = 250 s.
    // The 3 refunded tickets alone give 130 s again.
    data.availableDungeonTime =
        before + timePerTicket * static_cast<float>(ticketAmount - TicketsFor(before, timePerTicket));
    data.lastTotalDungeonTime = data.availableDungeonTime;
    SaveDungeonData();
    ovrel::GameEvents::LogDungeonEntered(data.currentDungeonIndex + 1);
    const int scene = NextDungeonScene();
    engine::Trace::Write("dungeon entered: tickets=" + std::to_string(ticketAmount) +
                         " time=" + Seconds(data.availableDungeonTime) + " scene=" + std::to_string(scene));
    ovrel::SceneLoader::LoadScene(scene);
}

int DungeonManager::CompletedLoops() const {
    if (dungeonSceneIndexes.empty()) return 0;
    return data.currentDungeonIndex / static_cast<int>(dungeonSceneIndexes.size());
}

float DungeonManager::GetCurrentEnemyHealthIncrease() const {
    return healthIncreasePerLoop * static_cast<float>(CompletedLoops());
}

float DungeonManager::GetCurrentEnemySpeedIncrease() const {
    return speedIncreasePerLoop * static_cast<float>(CompletedLoops());
}

float DungeonManager::GetElapsedTimeSinceLastDungeon() const {
    return static_cast<float>(engine::Time::realtimeSinceStartup()) - data.lastDungeonExitTime;
}

bool DungeonManager::PlayerJustExitedDungeon() const {
    return data.inDungeon && engine::SceneManager::GetActiveScene().buildIndex == IDLE_SCENE_INDEX;
}

void DungeonManager::SaveDungeonData() const {
    ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
}

}  // namespace game

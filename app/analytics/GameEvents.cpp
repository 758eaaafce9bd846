/*
 * Sends the launch event by a chain: Start subscribes to the initializer's event, its first raise
 * starts a routine, and that routine waits for the SDKs before it sends. The dungeon events share
 * one sender, which turns the index into text.
 */
#include "app/analytics/GameEvents.h"

#include "app/flow/SDKInitializer.h"
#include "kit/version/GameVersionHandler.h"
#include "platform/engine/core/GameObject.h"
#include "sdk/Trevic.h"

namespace ovrel {

using Orv::TrevicSDK::Runtime::_Trevic::Trevic;

void GameEvents::Awake() {
    MonoSingleton::Awake();
    // A stray duplicate stops here, so it is not kept across scene loads.
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());
}

void GameEvents::Start() {
    if (IsStray()) return;
    if (SDKInitializer* init = SDKInitializer::instance.get()) {
        init->InitLaunchedEvent.Add<&GameEvents::OnInitLaunched>(this);
        subscribed_ = true;
    }
}

void GameEvents::OnDestroy() {
    // The flag stays false on a stray and when Start found no initializer, so there is nothing to
    // remove then.
    if (!subscribed_) return;
    // The initializer is looked up again because it may already be gone when this object is
    // destroyed.
    if (SDKInitializer* init = SDKInitializer::instance.get())
        init->InitLaunchedEvent.Remove<&GameEvents::OnInitLaunched>(this);
    subscribed_ = false;
}

void GameEvents::OnInitLaunched() {
    // "GameLaunched" goes out once per run.
    if (launched_) return;
    // Set before the routine starts, so an event raised again during the wait cannot start a
    // second one.
    launched_ = true;
    StartRoutine(LaunchRoutine());
}

engine::Routine GameEvents::LaunchRoutine() {
    co_await engine::NextFrame{};
    // Polled until true; if the SDKs never report initialised, no launch event is sent.
    co_await engine::WaitUntil{[] { return SDKInitializer::SDKsInitialized(); }};
    const bool first = GameVersionHandler::GetVersionInfo().firstInstall;
    Trevic::Instance().ANALYTICS_CustomEvent("GameLaunched", {{"FirstLaunch", first ? "True" : "False"}});
}

void GameEvents::SendDungeonEvent(const char* eventName, int dungeonIndex) {
    if (!instance) return;
    Trevic::Instance().ANALYTICS_CustomEvent(eventName, {{"DungenIndex", std::to_string(dungeonIndex)}});
}

void GameEvents::LogDungeonEntered(int dungeonIndex) {
    SendDungeonEvent("DungeonEntered", dungeonIndex);
}

void GameEvents::LogDungeonCompleted(int dungeonIndex) {
    SendDungeonEvent("DungeonCompleted", dungeonIndex);
}

void GameEvents::LogPlayerDeath(int dungeonIndex) {
    SendDungeonEvent("PlayerDeath", dungeonIndex);
}

void GameEvents::LogQuestCompleted(const AuthoredDefinition& quest) {
    if (!instance) return;
    Trevic::Instance().ANALYTICS_CustomEvent("QuestCompleted", {{"QuestName", quest.name}});
}

}  // namespace ovrel

/*
 * Raises the launch event from a routine and labels log lines by whether an instance is live.
 */
#include "app/flow/SDKInitializer.h"

#include <string>

namespace ovrel {

void SDKInitializer::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());
}

void SDKInitializer::Start() {
    StartRoutine(LaunchRoutine());
}

engine::Routine SDKInitializer::LaunchRoutine() {
    // Waiting a frame lets handlers added in other components' Start during this frame be in place
    // before the raise.
    co_await engine::NextFrame{};
    InitLaunchedEvent.Raise();
}

bool SDKInitializer::SDKsInitialized() {
    return static_cast<bool>(instance);
}

void SDKInitializer::Log(std::string_view msg) {
    const std::string prefix = SDKsInitialized() ? "(Analytics) " : "(Analytics - Not Initialized) ";
    engine::Debug::Log(prefix + std::string(msg));
}

}  // namespace ovrel

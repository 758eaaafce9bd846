#pragma once
// The one reset of process-wide state: singletons, SDK hooks, shared caches
// and buffers register a function here when they are made; the engine runs
// them all when it shuts down, and tests run them between cases.
#include <functional>

namespace engine {

void RegisterStaticReset(std::function<void()> reset);
// Runs every registered reset, in the order registered.
void ResetStatics();

}  // namespace engine

#pragma once
// The authored game: registers every scene and prefab with the engine.
#include "platform/engine/Engine.h"

namespace content {

inline constexpr int kBootstrapScene = 0;
inline constexpr int kEntryScene = 1;
inline constexpr int kBaseScene = 2;

void RegisterGame(engine::Engine& engine);

}  // namespace content

#pragma once
// The running engine's frame clock as the game's attacks, states and bullets
// read it: the frame's game time and step, also inside a fixed step (where
// engine::Time answers with the fixed step's own clock).
#include "platform/engine/core/Engine.h"

namespace game {

struct FrameClock {
    // Game seconds at this frame.
    static double Now() { return engine::Engine::Current().time().time; }
    // This frame's game-time step in seconds.
    static float DeltaTime() { return engine::Engine::Current().time().deltaTime; }
};

}  // namespace game

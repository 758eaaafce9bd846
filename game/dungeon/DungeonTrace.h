#pragma once
// The trace line of a dungeon fixture at its place: "<name> at x,z".
#include "platform/engine/core/Component.h"

namespace game {

void TracePlace(const engine::Component& fixture);

}  // namespace game

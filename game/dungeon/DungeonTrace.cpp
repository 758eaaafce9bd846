/*
 * Writes a fixture's name and ground position to the trace, and does no formatting work while
 * tracing is off.
 */
#include "game/dungeon/DungeonTrace.h"

#include <cstdio>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Trace.h"

namespace game {

void TracePlace(const engine::Component& fixture) {
    if (!engine::Trace::enabled()) return;
    const engine::Vector3 p = fixture.transform().position();
    char at[64];
    // For x = 1.5 and z = -3 this gives " at 1.50,-3.00".
    std::snprintf(at, sizeof at, " at %.2f,%.2f", static_cast<double>(p.x), static_cast<double>(p.z));
    engine::Trace::Write(fixture.gameObject()->name() + at);
}

}  // namespace game

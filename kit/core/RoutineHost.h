#pragma once
// The behaviour that runs the kit's routines that belong to no object of
// their own (a material fade). The game's manager fills the slot when it is
// created and clears it when it is destroyed; the kit never names it.
#include "platform/engine/core/Component.h"

namespace ovrel {

class RoutineHost {
  public:
    static void Set(engine::MonoBehaviour* host);
    // Empties the slot if it holds `host`.
    static void Clear(const engine::MonoBehaviour* host);
    // The live host, or nullptr.
    static engine::MonoBehaviour* Get();
};

}  // namespace ovrel

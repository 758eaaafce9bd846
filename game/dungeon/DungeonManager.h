#pragma once
// The dungeon run's manager; for now only the event raised when the run is
// cleared, which the collectibles listen to.
#include "kit/core/MonoSingleton.h"
#include "platform/engine/core/Event.h"

namespace game {

class DungeonManager : public ovrel::MonoSingleton<DungeonManager> {
  public:
    engine::Event<> DungeonFinishedEvent;
};

}  // namespace game

#pragma once
// A decorative pipe piece of the farm; it pulses only once an opened slot or
// booster lists it.
#include "platform/engine/core/Component.h"

namespace game {

class FarmPipe : public engine::MonoBehaviour {
  public:
    bool isActive = false;
};

}  // namespace game

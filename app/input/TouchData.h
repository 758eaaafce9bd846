#pragma once
// One step of a touch gesture. Positions are screen pixels divided by the
// screen width on both axes (x runs 0..1, y 0..height/width); z is 0.
#include "platform/engine/core/Math.h"

namespace ovrel {

struct TouchData {
    engine::Vector3 initialPos;     // where the touch began
    engine::Vector3 currentPos;     // the finger now
    engine::Vector3 absoluteDelta;  // currentPos - initialPos
    engine::Vector3 frameDelta;     // currentPos - the trailing position

    bool operator==(const TouchData&) const = default;
};

}  // namespace ovrel

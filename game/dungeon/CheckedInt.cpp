/*
 * Guards the cast from double to int, which is undefined in C++ when the value is out of range.
 */
#include "game/dungeon/CheckedInt.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/core/Log.h"

namespace game {

bool FitsInt32(double value) {
    // The fraction is dropped before the range check, so 2147483647.9 still fits and becomes
    // 2147483647, while 2147483648 does not.
    const double t = std::trunc(value);
    return std::isfinite(t) && t >= static_cast<double>(std::numeric_limits<int>::min()) &&
           t <= static_cast<double>(std::numeric_limits<int>::max());
}

int TruncateToInt32(double value, std::string_view what) {
    if (!FitsInt32(value)) {
        engine::Debug::LogWarning(std::string(what) + " is " + std::to_string(value) +
                                  ", not a number within int32; 0 is used");
        return 0;
    }
    return static_cast<int>(std::trunc(value));
}

}  // namespace game

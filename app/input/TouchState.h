#pragma once
// The state of the single-touch gesture.
#include <cstdint>

namespace ovrel {

enum class TouchState : std::int32_t { Start = 0, Continue = 1, End = 2, None = 3 };

}  // namespace ovrel

#pragma once
// Float-to-int conversions of the dungeon's figures (tickets in a time, the
// countdown's seconds, the gems of a crystal hit): truncated toward zero; a
// value that is no finite number or lies outside int32 gives 0 with a
// warning naming what it was.
#include <string_view>

namespace game {

int TruncateToInt32(double value, std::string_view what);
// Whether TruncateToInt32 takes the value without a warning.
bool FitsInt32(double value);

}  // namespace game

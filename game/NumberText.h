#pragma once
// Numbers as the game's labels show them: the shortest decimal text of the
// float that reads back as it ("5", "2.5", never "-0").
#include <string>

namespace game {

std::string FormatNumber(float value);

}  // namespace game

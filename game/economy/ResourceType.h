#pragma once
// The game's three currencies.
#include <cstdint>
#include <string>

namespace game {

enum class ResourceType : std::int32_t { Gem = 0, Ingot = 1, DungeonTicket = 2 };

// The member's name ("Gem", "Ingot", "DungeonTicket"); the number for a
// value outside the enum.
std::string ToString(ResourceType type);

}  // namespace game

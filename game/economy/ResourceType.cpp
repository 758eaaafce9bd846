/*
 * Maps a currency to its name; a value cast from outside the enum, such as 7, leaves the switch
 * and comes back as its digits.
 */
#include "game/economy/ResourceType.h"

namespace game {

std::string ToString(ResourceType type) {
    switch (type) {
        case ResourceType::Gem:
            return "Gem";
        case ResourceType::Ingot:
            return "Ingot";
        case ResourceType::DungeonTicket:
            return "DungeonTicket";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace game

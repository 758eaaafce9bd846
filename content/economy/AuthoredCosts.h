#pragma once
// Prices and drops as the definitions write them: {"resourceType": "Gem",
// "amount": 25} with an optional "isAvaiableForAds". A currency that is not
// Gem, Ingot or DungeonTicket, or a negative amount (spending -5 would add
// 5), throws DefinitionError naming the file and the member.
#include <vector>

#include "content/definitions/Definition.h"
#include "game/economy/ResourceCost.h"

namespace content {

game::ResourceType ReadResourceType(const Definition& d);
game::ResourceCost ReadCost(const Definition& d);
std::vector<game::ResourceCost> ReadCosts(const Definition& list);

}  // namespace content

/*
 * Converts cost nodes into game::ResourceCost values; ReadCosts calls ReadCost per entry, which
 * calls ReadResourceType for the currency.
 */
#include "content/economy/AuthoredCosts.h"

#include <string>

namespace content {

game::ResourceType ReadResourceType(const Definition& d) {
    const std::string name = d.String();
    for (auto type : {game::ResourceType::Gem, game::ResourceType::Ingot, game::ResourceType::DungeonTicket})
        if (name == game::ToString(type)) return type;
    d.Fail("'" + name + "' is not a currency (Gem, Ingot or DungeonTicket)");
}

game::ResourceCost ReadCost(const Definition& d) {
    game::ResourceCost cost;
    cost.resourceType = ReadResourceType(d["resourceType"]);
    const Definition amount = d["amount"];
    cost.amount = amount.Int();
    // Failing on the amount node, not on d, makes the error name that member. Zero is accepted.
    if (cost.amount < 0) amount.Fail("must not be negative");
    // When the member is absent, the flag keeps the default ResourceCost gives it.
    if (d.Has("isAvaiableForAds")) cost.isAvaiableForAds = d["isAvaiableForAds"].Bool();
    return cost;
}

std::vector<game::ResourceCost> ReadCosts(const Definition& list) {
    std::vector<game::ResourceCost> costs;
    for (std::size_t i = 0; i < list.size(); ++i) costs.push_back(ReadCost(list[i]));
    return costs;
}

}  // namespace content

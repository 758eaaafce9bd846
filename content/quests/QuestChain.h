#pragma once
// The authored quest chain, read from quests.json in the data folder:
//
//   {"initialQuests": ["GatherGems"],
//    "quests": [{"name": "GatherGems", "kind": "Resource", "resourceType": "Gem",
//                "goal": 30, "reward": {"resourceType": "Gem", "amount": 20},
//                "description": "...", "icon": "Gem", "unlocks": ["BuySeed"]}, ...]}
//
// Kinds: "EnterDungeon", "FarmSlot", "LabDoor", "RepairSpaceship",
// "Resource" (with "resourceType"), "Seed", "Workbench". An unknown kind or
// quest name, a name given twice, a goal below 1, a negative reward or an
// unlock cycle throws DefinitionError naming the file and the member.
//
// Quests outlive scenes: the chain is read once and kept in the asset
// registry ("QuestChain", each quest also under "Quests/<name>"), so every
// load of the base shares the same quest objects; the registry's reset
// drops them.
#include <filesystem>
#include <memory>
#include <vector>

#include "content/definitions/Definition.h"
#include "game/quests/QuestSO.h"

namespace content {

inline constexpr const char* kQuestsFile = "quests.json";

struct QuestChain {
    std::vector<std::shared_ptr<game::QuestSO>> quests;
    std::vector<std::shared_ptr<game::QuestSO>> initialQuests;

    QuestChain() = default;
    QuestChain(const QuestChain&) = delete;
    QuestChain& operator=(const QuestChain&) = delete;
    // The quests may unlock each other: the links are cut so that they go.
    ~QuestChain();
};

// The chain of the definition; throws DefinitionError (see above).
std::shared_ptr<QuestChain> ReadQuestChain(const Definition& d);
// The registered chain, read from the folder's quests.json and registered on
// first use.
std::shared_ptr<QuestChain> LoadQuestChain(const std::filesystem::path& dataFolder);

}  // namespace content

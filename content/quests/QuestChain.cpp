/*
 * Turns the quests definition into linked quest objects and keeps them in the asset registry.
 * Reading makes the quests first, then joins their unlocks by name, then walks those links for
 * cycles and last resolves the initial quests. A bad value throws on the way, so a chain is
 * registered only once it has been read whole. Later loads return the registered chain without
 * opening the file, whatever folder they pass.
 */
#include "content/quests/QuestChain.h"

#include <functional>
#include <map>
#include <string>

#include "content/economy/AuthoredCosts.h"
#include "game/quests/EnterDungeonQuestSO.h"
#include "game/quests/FarmSlotQuestSO.h"
#include "game/quests/LabDoorQuestSO.h"
#include "game/quests/RepairSpaceshipQuestSO.h"
#include "game/quests/ResourceQuestSO.h"
#include "game/quests/SeedQuestSO.h"
#include "game/quests/WorkbenchQuestSO.h"
#include "platform/engine/scene/Assets.h"

namespace content {

namespace {

constexpr const char* kChainPath = "QuestChain";

std::shared_ptr<game::QuestSO> MakeKind(const Definition& quest) {
    const Definition kind = quest["kind"];
    const std::string k = kind.String();
    if (k == "EnterDungeon") return std::make_shared<game::EnterDungeonQuestSO>();
    if (k == "FarmSlot") return std::make_shared<game::FarmSlotQuestSO>();
    if (k == "LabDoor") return std::make_shared<game::LabDoorQuestSO>();
    if (k == "RepairSpaceship") return std::make_shared<game::RepairSpaceshipQuestSO>();
    if (k == "Seed") return std::make_shared<game::SeedQuestSO>();
    if (k == "Workbench") return std::make_shared<game::WorkbenchQuestSO>();
    if (k == "Resource") {
        auto q = std::make_shared<game::ResourceQuestSO>();
        // Only this kind reads "resourceType"; the others ignore the member.
        q->resourceType = ReadResourceType(quest["resourceType"]);
        return q;
    }
    kind.Fail("'" + k +
              "' is not a quest kind (EnterDungeon, FarmSlot, LabDoor, RepairSpaceship, Resource, Seed or "
              "Workbench)");
}

std::shared_ptr<game::QuestSO> ReadQuest(const Definition& d) {
    std::shared_ptr<game::QuestSO> q = MakeKind(d);
    q->name = d["name"].String();
    if (q->name.empty()) d["name"].Fail("must not be empty");
    const Definition goal = d["goal"];
    q->questRequirement = goal.Int();
    if (q->questRequirement < 1) goal.Fail("must be at least 1");
    q->questReward = ReadCost(d["reward"]);
    q->description = d["description"].String();
    q->icon = d["icon"].String();
    return q;
}

// The quest a name gives; an error naming the member when there is none.
const std::shared_ptr<game::QuestSO>& Named(
    const std::map<std::string, std::shared_ptr<game::QuestSO>>& byName, const Definition& d) {
    const std::string name = d.String();
    const auto it = byName.find(name);
    if (it == byName.end()) d.Fail("'" + name + "' names no quest");
    return it->second;
}

// Fails on the first unlock that leads back to a quest on the path to it.
void CheckCycles(const Definition& list, const std::vector<std::shared_ptr<game::QuestSO>>& quests) {
    // None comes first so that marks[] on a quest not met yet yields None. Done is kept apart from
    // OnPath so that two quests may unlock the same third one without that counting as a cycle.
    enum class Mark { None, OnPath, Done };
    std::map<const game::QuestSO*, Mark> marks;
    std::map<const game::QuestSO*, std::size_t> index;
    for (std::size_t i = 0; i < quests.size(); ++i) index[quests[i].get()] = i;
    std::vector<std::string> path;
    std::function<void(const game::QuestSO&)> visit = [&](const game::QuestSO& q) {
        marks[&q] = Mark::OnPath;
        path.push_back(q.name);
        for (std::size_t j = 0; j < q.questUnlocks.size(); ++j) {
            const game::QuestSO& next = *q.questUnlocks[j];
            if (marks[&next] == Mark::OnPath) {
                // With A unlocking B and B unlocking A, the walk from A holds the path A, B when
                // it meets A again: the error lands on B's unlock and reads "A -> B -> A".
                std::string cycle;
                for (const auto& n : path) cycle += n + " -> ";
                list[index[&q]]["unlocks"][j].Fail("closes an unlock cycle: " + cycle + next.name);
            }
            if (marks[&next] == Mark::None) visit(next);
        }
        path.pop_back();
        marks[&q] = Mark::Done;
    };
    // Starts from every quest not yet visited, as a cycle need not be reachable from the first
    // one.
    for (const auto& q : quests)
        if (marks[q.get()] == Mark::None) visit(*q);
}

}  // namespace

// A quest still held elsewhere outlives the chain, but without its unlocks.
QuestChain::~QuestChain() {
    for (const auto& q : quests) q->questUnlocks.clear();
}

std::shared_ptr<QuestChain> ReadQuestChain(const Definition& d) {
    auto chain = std::make_shared<QuestChain>();
    const Definition list = d["quests"];
    std::map<std::string, std::shared_ptr<game::QuestSO>> byName;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<game::QuestSO> q = ReadQuest(list[i]);
        // Failing before the push_back keeps quests[i] the quest of list[i]; the unlock pass and
        // CheckCycles index both lists with the same number.
        if (!byName.emplace(q->name, q).second) list[i]["name"].Fail("'" + q->name + "' is given twice");
        chain->quests.push_back(std::move(q));
    }
    // A second pass, because an unlock may name a quest that stands later in the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Definition unlocks = list[i]["unlocks"];
        for (std::size_t j = 0; j < unlocks.size(); ++j)
            chain->quests[i]->questUnlocks.push_back(Named(byName, unlocks[j]));
    }
    // The links are already in place here. When this throws, the chain's destructor cuts them, so
    // quests that hold each other are still freed.
    CheckCycles(list, chain->quests);
    const Definition initial = d["initialQuests"];
    for (std::size_t i = 0; i < initial.size(); ++i)
        chain->initialQuests.push_back(Named(byName, initial[i]));
    return chain;
}

std::shared_ptr<QuestChain> LoadQuestChain(const std::filesystem::path& dataFolder) {
    if (auto chain = engine::AssetRegistry::Load<QuestChain>(kChainPath)) return chain;
    std::shared_ptr<QuestChain> chain = ReadQuestChain(Definition::Load(dataFolder / kQuestsFile));
    // Reached only when reading did not throw, so after a failure the next call reads the file
    // again.
    engine::AssetRegistry::Register<QuestChain>(kChainPath, chain);
    for (const auto& q : chain->quests)
        engine::AssetRegistry::Register<game::QuestSO>("Quests/" + q->name, q);
    return chain;
}

}  // namespace content

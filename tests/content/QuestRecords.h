#pragma once
// For runs that count gems: the authored chain's first quest recorded as
// claimed, so that its reward does not add to the counts.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace quest_records {

inline void ClaimFirstQuest(const std::filesystem::path& dataDir) {
    std::ifstream in(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / "quests.json");
    const std::string first = nlohmann::json::parse(in)["initialQuests"][0];
    std::ofstream(dataDir / "CompletedQuests.ovrel")
        << R"({"data":[{"value":true,"key":")" << first << R"("}]})";
}

}  // namespace quest_records

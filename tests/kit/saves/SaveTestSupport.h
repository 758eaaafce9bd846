/*
 * Gives the save tests sample records and a fixture that reads and writes files directly, so a
 * test can compare what the save code left on disk, or plant a file of its own, without passing
 * through that code.
 */
#pragma once
// Helpers for the save tests: raw file access in the fixture's data folder and
// a few records.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/saves/SaveData.h"
#include "platform/engine/io/Files.h"
#include "tests/support/EngineFixture.h"

namespace save_tests {

struct TutorialData : ovrel::SaveData {
    int tutorialIndex = 0;
    ENGINE_JSON_FIELDS(tutorialIndex)
};

// Stored as the number, so Ripe shows up as 2 in the texts the tests compare; renumbering changes
// those texts.
enum class Phase { Idle = 0, Growing = 1, Ripe = 2 };

struct SlotData : ovrel::SaveData {
    int level = 1;
    Phase phase = Phase::Idle;
    float growth = 0.25f;
    std::string seed = "none";
    std::vector<int> harvests;
    ENGINE_JSON_FIELDS(level, phase, growth, seed, harvests)
};

struct FarmData : ovrel::SaveData {
    bool unlocked = false;
    std::vector<SlotData> slots;
    SlotData featured;
    ENGINE_JSON_FIELDS(unlocked, slots, featured)
};

class SaveTest : public testing_support::EngineTest {
  protected:
    std::filesystem::path File(const std::string& name) const { return data.path() / name; }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string ReadRaw(const std::string& name) const {
        // A file that cannot be read gives a marker text, which keeps it apart from an empty file.
        return engine::files::ReadAll(File(name)).value_or("<missing>");
    }
    bool Exists(const std::string& name) const {
        std::error_code ec;
        // Looks at the link itself, so a symlink counts as present even when its target is gone.
        return std::filesystem::exists(std::filesystem::symlink_status(File(name), ec));
    }
    std::vector<std::string> Errors() const { return log->Messages(engine::LogType::Error); }
};

}  // namespace save_tests

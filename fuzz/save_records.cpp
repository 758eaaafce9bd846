// Save files (`<name>.ovrel`) read as every record type the game saves: a
// text that loads writes back a text that loads again to the same value; a
// text that does not load leaves the record at its defaults, and when it was
// rejected (rather than empty) it is kept byte for byte as `<name>.corrupt`
// beside the save, which reading never changes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/settings/SettingsData.h"
#include "fuzz/support/Check.h"
#include "fuzz/support/Sandbox.h"
#include "game/base/LabController.h"
#include "game/base/Workbench.h"
#include "game/dungeon/DungeonChestManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/EnemySpawnManager.h"
#include "game/economy/StatisticManager.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerUnit.h"
#include "game/quests/TutorialManager.h"
#include "kit/saves/SaveUtility.h"
#include "kit/saves/ValueDatabase.h"

namespace {

using ovrel::SaveUtility;

template <class T>
void CheckRecord(fuzz::Sandbox& box, const std::string& text) {
    box.Write("Fuzz.ovrel", text);
    std::filesystem::remove(box.folder() / "Fuzz.corrupt");
    box.log().Clear();
    T record{};
    const bool loaded = SaveUtility::TryLoadFromDisk("Fuzz", record);
    const auto errors = box.log().Messages(engine::LogType::Error);
    FUZZ_CHECK(box.Read("Fuzz.ovrel") == text);
    if (loaded) {
        FUZZ_CHECK(errors.empty());
        FUZZ_CHECK(!box.Read("Fuzz.corrupt"));
        const std::string written = engine::json::Write(record, false);
        box.Write("Again.ovrel", written);
        T again{};
        FUZZ_CHECK(SaveUtility::TryLoadFromDisk("Again", again));
        FUZZ_CHECK(engine::json::Write(again, false) == written);
        return;
    }
    FUZZ_CHECK(engine::json::Write(record, false) == engine::json::Write(T{}, false));
    FUZZ_CHECK(errors.size() <= 1);
    if (errors.empty()) {
        FUZZ_CHECK(!box.Read("Fuzz.corrupt"));  // no file content: nothing to keep
    } else {
        FUZZ_CHECK(errors[0].rfind("LoadFromDisk errored out: ", 0) == 0);
        FUZZ_CHECK(box.Read("Fuzz.corrupt") == text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    fuzz::Sandbox box;
    CheckRecord<ovrel::SettingsData>(box, text);
    CheckRecord<game::StatisticManager::Data>(box, text);
    CheckRecord<game::TutorialManager::Data>(box, text);
    CheckRecord<game::PlayerInventory::Data>(box, text);
    CheckRecord<game::PlayerUnit::Data>(box, text);
    CheckRecord<game::DungeonManager::Data>(box, text);
    CheckRecord<game::EnemySpawnManager::Data>(box, text);
    CheckRecord<game::DungeonChestManager::Data>(box, text);
    CheckRecord<game::LabController::Data>(box, text);
    CheckRecord<game::Workbench::Data>(box, text);
    CheckRecord<ovrel::ValueDatabase<bool>::SerializedData>(box, text);
    return 0;
}

/*
 * Maps save names to files in the data folder and carries out the reading, writing and erasing
 * behind the save templates. Saving, loading and erasing first run FirstUse, which creates the
 * global boolean database, whose constructor calls back into this class. The file-scope variables
 * hold that database, the count of full erases and the write barrier. EraseAllData raises the
 * barrier as its last change to the saves, and the next scene switch or EndEraseBarrier lowers it.
 */
#include "kit/saves/SaveUtility.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "kit/saves/ValueDatabase.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/Files.h"

namespace ovrel {

namespace fs = std::filesystem;

namespace {
// Set before the database is constructed: its constructor loads and saves
// through SaveUtility, which must then see the first use as done.
bool firstUseDone = false;
// Null before the first use, after a reset, and also while the database is being constructed.
std::unique_ptr<ValueDatabase<bool>> boolDatabase;
long eraseAllCount = 0;
bool writeBarrier = false;

// The variable exists only so that its initialiser registers the reset during static
// initialisation.
const bool resetRegistered = [] {
    engine::RegisterStaticReset([] {
        SaveUtility::ResetFirstUse();
        eraseAllCount = 0;
        writeBarrier = false;
    });
    return true;
}();

// The scene switch after an erase: its new build writes again.
void LiftBarrierAtSwitch(int /*buildIndex*/) {
    SaveUtility::EndEraseBarrier();
}

// The name as a quoted JSON string, so control bytes show in the log line.
std::string Quoted(std::string_view text) {
    return engine::json::Dump(engine::json::Value(std::string(text)), false);
}

fs::path DataFolder() {
    return fs::path(engine::Application::persistentDataPath());
}

bool EndsWithExtension(const std::string& name) {
    const std::string_view ext = SaveUtility::SAVE_FILE_EXTENSION;
    // The size test must come first, since the unsigned subtraction would wrap for a shorter name.
    // For "slot.ovrel" it compares the 6 characters from position 10 - 6 = 4.
    return name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}
}  // namespace

void SaveUtility::FirstUse() {
    if (firstUseDone) return;
    firstUseDone = true;
    boolDatabase = std::make_unique<ValueDatabase<bool>>("_GlobalBool");
}

void SaveUtility::ResetFirstUse() {
    boolDatabase.reset();
    firstUseDone = false;
}

ValueDatabase<bool>& SaveUtility::BoolDatabase() {
    FirstUse();
    // The pointer is assigned only after the constructor returns. A call from inside the
    // construction passes FirstUse, finds null here and throws instead of dereferencing it.
    if (!boolDatabase) throw std::logic_error("BoolDatabase used while it is being created");
    return *boolDatabase;
}

std::string SaveUtility::BuildPath(const std::string& saveName) {
    FirstUse();
    return (DataFolder() / (saveName + std::string(SAVE_FILE_EXTENSION))).string();
}

bool SaveUtility::IsValidSaveName(std::string_view saveName) {
    // The length 3 is given because the character list itself holds a NUL, at which a plain
    // literal would end.
    return !saveName.empty() &&
           saveName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool SaveUtility::Indented() {
    return engine::Application::isEditor();
}

bool SaveUtility::CheckName(std::string_view operation, const std::string& saveName) {
    if (!IsValidSaveName(saveName)) {
        engine::Debug::LogError(std::string(operation) + " errored out: refused the save name " +
                                Quoted(saveName) + " (empty, or holding '/', '\\' or NUL)");
        return false;
    }
    // With an empty folder the joined path would be relative, and the save would land in the
    // working directory.
    if (DataFolder().empty()) {
        engine::Debug::LogError(std::string(operation) + " errored out: there is no persistent data folder");
        return false;
    }
    return true;
}

bool SaveUtility::DroppedAfterErase(const std::string& saveName) {
    if (!writeBarrier) return false;
    engine::Debug::Log("SaveToDisk dropped " + Quoted(saveName) +
                       ": every save was erased and the next scene is not built yet");
    return true;
}

void SaveUtility::EndEraseBarrier() {
    // Calling this with no erase pending does nothing, so a failed load can call it in any case.
    if (!writeBarrier) return;
    writeBarrier = false;
    if (engine::Engine::HasCurrent())
        engine::Engine::Current().sceneSwitching().Remove<&LiftBarrierAtSwitch>();
}

bool SaveUtility::IsWriteBarrierUp() {
    return writeBarrier;
}

void SaveUtility::WriteText(const std::string& saveName, const std::string& text) {
    std::string error;
    if (!engine::files::WriteAtomic(BuildPath(saveName), text, &error))
        engine::Debug::LogError("SaveToDisk errored out: " + error);
}

std::optional<std::string> SaveUtility::ReadText(const std::string& saveName) {
    const fs::path path = BuildPath(saveName);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before the error code, because the status call may set that for a missing file too,
    // and having no save yet is not an error.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (ec) {
        LoadFailed("cannot inspect " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    // The status call follows links, so a link to a regular file is read, while a folder is
    // refused.
    if (status.type() != fs::file_type::regular) {
        LoadFailed(path.string() + " is not a regular file");
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> text = engine::files::ReadAll(path, &error);
    if (!text) {
        LoadFailed(error);
        return std::nullopt;
    }
    // A text shorter than three bytes just compares unequal. A file of exactly the three mark
    // bytes counts as empty; otherwise the mark stays in the returned text for the JSON reader to
    // skip.
    const bool bom = text->compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (text->size() == (bom ? 3u : 0u)) return std::nullopt;
    return text;
}

void SaveUtility::LoadFailed(std::string_view reason) {
    engine::Debug::LogError("LoadFromDisk errored out: " + std::string(reason));
}

void SaveUtility::Rejected(const std::string& saveName, std::string_view bytes, std::string_view reason) {
    // The copy's extension differs from that of a save, so EraseAllData does not pick it up. It is
    // written before logging, so that the line can say whether it was kept.
    const fs::path copy = DataFolder() / (saveName + std::string(CORRUPT_FILE_EXTENSION));
    std::string error;
    if (engine::files::WriteAtomic(copy, bytes, &error)) {
        LoadFailed(std::string(reason) + "; the rejected file is kept as " + copy.string());
    } else {
        LoadFailed(std::string(reason) + "; the rejected file could not be kept as " + copy.string() + ": " +
                   error);
    }
}

void SaveUtility::EraseData(const std::string& saveName) {
    FirstUse();
    if (!CheckName("EraseData", saveName)) return;
    const fs::path path = BuildPath(saveName);
    std::error_code ec;
    // This looks at the entry itself, so a link is deleted and its target stays, and a link whose
    // target is gone is still found.
    const fs::file_type type = fs::symlink_status(path, ec).type();
    if (type == fs::file_type::not_found || type == fs::file_type::none) return;
    if (type == fs::file_type::directory) {
        engine::Debug::LogError("EraseData errored out: " + path.string() +
                                " is a folder and was left in place");
        return;
    }
    // A false result without an error code means that the file had already gone, which is no
    // failure.
    if (!fs::remove(path, ec) && ec)
        engine::Debug::LogError("EraseData errored out: cannot delete " + path.string() + ": " +
                                ec.message());
}

long SaveUtility::EraseAllCount() {
    return eraseAllCount;
}

void SaveUtility::EraseAllData() {
    // Counted before anything can return early, so a saver comparing the figure notices the erase
    // even when there is no data folder.
    ++eraseAllCount;
    FirstUse();
    const fs::path folder = DataFolder();
    if (folder.empty()) {
        engine::Debug::LogError("EraseAllData errored out: there is no persistent data folder");
        return;
    }
    // The paths are gathered first and deleted afterwards, because a directory iterator need not
    // reflect entries removed while it runs.
    std::vector<fs::path> saves;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // The error code is tested before the iterator is used. If listing stops halfway, the paths
    // found so far are still deleted.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        if (EndsWithExtension(it->path().filename().string())) saves.push_back(it->path());
    // A data folder that does not exist yet simply holds no saves.
    if (ec && ec != std::errc::no_such_file_or_directory)
        engine::Debug::LogError("EraseAllData errored out: cannot list " + folder.string() + ": " +
                                ec.message());
    for (const fs::path& path : saves) {
        // The entry itself, not what a link points at: only regular files go.
        std::error_code statusError;
        if (fs::symlink_status(path, statusError).type() != fs::file_type::regular) continue;
        std::error_code removeError;
        if (!fs::remove(path, removeError) && removeError)
            engine::Debug::LogError("EraseAllData could not delete " + path.string() + ": " +
                                    removeError.message());
    }
    // The barrier may still be up from an earlier erase with no scene switch since.
    writeBarrier = false;  // the erase's own write of the global database goes through
    BoolDatabase().ClearAndSave();
    writeBarrier = true;
    // Without an engine there is no scene switch to wait for, and the barrier stays up until
    // EndEraseBarrier or the static reset.
    if (!engine::Engine::HasCurrent()) return;
    auto& switching = engine::Engine::Current().sceneSwitching();
    // Removing before adding keeps a single registration when two erases come before one switch.
    switching.Remove<&LiftBarrierAtSwitch>();
    switching.Add<&LiftBarrierAtSwitch>();
}

}  // namespace ovrel

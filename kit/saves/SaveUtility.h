#pragma once
// The one place where the game writes, reads and erases its save files.
//
// A record (a SaveData) is stored as one JSON object in the file
// "<save name>.ovrel" directly in the persistent data folder: compact in the
// shipped game, indented when running in the editor, UTF-8 without a
// byte-order mark (one is accepted on reading).
//
// Save names are literal, case-sensitive file-name stems. A name that is
// empty or holds '/', '\' or NUL is refused with an error line and touches
// nothing, so no save operation ever reaches outside the data folder; so is
// any operation while the engine has no data folder.
//
// Failures are log lines, never exceptions: "SaveToDisk errored out: " or
// "LoadFromDisk errored out: " followed by the reason. A write goes to a
// temporary file that replaces the old one only once complete, so a failed
// write leaves the previous file whole.
//
// The first use of any operation creates BoolDatabase ("_GlobalBool"), whose
// own construction loads and saves through this class; the engine's static
// reset (or ResetFirstUse) forgets it, so a fresh data folder starts anew.
// Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "kit/saves/SaveData.h"
#include "platform/engine/io/Json.h"

namespace ovrel {

template <class T>
class ValueDatabase;

class SaveUtility {
  public:
    static constexpr std::string_view SAVE_FILE_EXTENSION = ".ovrel";
    // The extension of the copy kept of a rejected save file.
    static constexpr std::string_view CORRUPT_FILE_EXTENSION = ".corrupt";

    // The kit's global boolean database, file name "_GlobalBool".
    static ValueDatabase<bool>& BoolDatabase();

    // The data folder joined with saveName + ".ovrel"; the name is not checked.
    static std::string BuildPath(const std::string& saveName);

    // Writes the record as the whole content of its file; a failed write is
    // logged and the caller goes on.
    template <class T>
    static void SaveToDisk(const std::string& saveName, const T& data) {
        static_assert(std::is_base_of_v<SaveData, T>, "saved records derive from SaveData");
        FirstUse();
        if (!CheckName("SaveToDisk", saveName) || DroppedAfterErase(saveName)) return;
        WriteText(saveName, engine::json::Write(data, Indented()));
    }

    // The record read from its file, built from its constructor values with
    // every member present in the file written over them; nothing when there
    // is no file or it is empty (no log line), or when it cannot be read or
    // does not hold such a record (an error line; the file is left as it is).
    //
    // A file that was read but rejected (not JSON, or JSON that does not fit
    // the record, such as one member of the wrong type) is first kept, byte
    // for byte, as "<save name>.corrupt" beside it, replacing an older copy,
    // so that an owner writing its defaults over the save loses nothing for
    // good; the error line names the copy.
    template <class T>
    static std::optional<T> LoadFromDisk(const std::string& saveName) {
        static_assert(std::is_base_of_v<SaveData, T>, "saved records derive from SaveData");
        FirstUse();
        if (!CheckName("LoadFromDisk", saveName)) return std::nullopt;
        const std::optional<std::string> text = ReadText(saveName);
        if (!text) return std::nullopt;
        try {
            T data{};
            engine::json::Read(*text, data);  // skips a byte-order mark
            return data;
        } catch (const std::exception& e) {
            Rejected(saveName, *text, e.what());
            return std::nullopt;
        }
    }

    // LoadFromDisk into `data`; true when a record was read. On false `data`
    // holds a value-initialised record.
    template <class T>
    static bool TryLoadFromDisk(const std::string& saveName, T& data) {
        std::optional<T> loaded = LoadFromDisk<T>(saveName);
        data = loaded ? std::move(*loaded) : T{};
        return loaded.has_value();
    }

    // Deletes the save file if there is one (a regular file or a link, never
    // a folder); a failure is logged.
    static void EraseData(const std::string& saveName);

    // Deletes every regular file directly in the data folder whose name ends
    // in ".ovrel" (not links, folders or anything in subfolders; a file that
    // cannot be deleted is logged and skipped), then clears and saves
    // BoolDatabase. The preference store is not touched.
    //
    // From then until the next scene switch's build (the engine's
    // sceneSwitching) or a failed load (EndEraseBarrier), SaveToDisk drops
    // every write with an info line naming it: the old scene lives on while
    // the loading screen closes, and nothing of it may pass into the new game.
    static void EraseAllData();
    // Lifts the barrier of EraseAllData (a scene load that failed).
    static void EndEraseBarrier();
    static bool IsWriteBarrierUp();
    // How many times EraseAllData has run since the static reset. A saver that
    // must not write after a full erase in its scene takes the figure at
    // creation and compares.
    static long EraseAllCount();

    static bool IsValidSaveName(std::string_view saveName);

    // Forgets BoolDatabase, so the next use creates it again.
    static void ResetFirstUse();

  private:
    static void FirstUse();
    static bool Indented();
    static bool CheckName(std::string_view operation, const std::string& saveName);
    // True, with an info line naming the save, while the erase barrier is up.
    static bool DroppedAfterErase(const std::string& saveName);
    static void WriteText(const std::string& saveName, const std::string& text);
    // The file's bytes as they are; nothing when there is no file, it is
    // empty (or holds only a byte-order mark), or it cannot be read (logged).
    static std::optional<std::string> ReadText(const std::string& saveName);
    static void LoadFailed(std::string_view reason);
    // Keeps the rejected file's bytes as "<save name>.corrupt" and logs the
    // reason, naming the copy.
    static void Rejected(const std::string& saveName, std::string_view bytes, std::string_view reason);
};

}  // namespace ovrel

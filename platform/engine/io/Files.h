#pragma once
// File helpers of the storage layer.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// Writes `data` to `path` so that the file is never left half-written: the
// bytes go to a temporary file in the same folder, which is flushed, synced
// and renamed over `path`. On failure returns false with the reason in
// `error`, and the previous file stays whole.
bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// The steps of WriteAtomic, at which a test can make a write fail.
enum class WriteStage { Create, Write, Sync, Rename };

// A test hook called at each step of WriteAtomic with the target path. A reason
// returned fails the write at that step exactly as a real failure there would
// (at Write, after half the bytes have gone to the temporary file). Cleared by
// passing an empty function and by the engine's static reset.
using WriteFault = std::function<std::optional<std::string>(WriteStage, const std::filesystem::path&)>;
void SetWriteFault(WriteFault fault);

// The system calls WriteAtomic makes, in this order: open the temporary file
// (exclusively: O_CREAT | O_EXCL), write (repeated until every byte is out),
// fsync and close it, rename it over the target, then open, fsync and close
// the folder. Each returns what the system call returns and sets errno the
// same way. The production table calls the real ones; a test may install a
// table that records the calls, forwards them or fails one.
struct FileCalls {
    std::function<int(const char* path, int flags, unsigned mode)> open;
    std::function<long(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
};
// The table of the real system calls.
FileCalls SystemFileCalls();
// Replaces the table WriteAtomic uses; reset to the real calls by passing
// SystemFileCalls() and by the engine's static reset.
void SetFileCalls(FileCalls calls);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);

// The user's data home for the game: $XDG_DATA_HOME/ovrel-game, else
// ~/.local/share/ovrel-game.
std::filesystem::path DefaultDataHome();

}  // namespace engine::files

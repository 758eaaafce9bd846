#pragma once
// File helpers of the storage layer.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// Writes `data` to `path` so that the file is never left half-written: the
// bytes go to a temporary file in the same folder, which is flushed, synced
// and renamed over `path`. On failure returns false with the reason in
// `error`, and the previous file stays whole.
bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);

// The user's data home for the game: $XDG_DATA_HOME/ovrel-game, else
// ~/.local/share/ovrel-game.
std::filesystem::path DefaultDataHome();

}  // namespace engine::files

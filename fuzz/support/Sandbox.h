#pragma once
// A fresh engine for one fuzz input: an empty data folder (one per process,
// emptied for each input), a log capture and the static state reset before
// and after, so no input sees what the one before left behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace fuzz {

class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // The process's data folder, emptied.
    static const std::filesystem::path& Folder();

    const std::filesystem::path& folder() const { return Folder(); }
    engine::Engine& engine() { return *engine_; }
    engine::LogCapture& log() { return *log_; }

    // Replaces the engine with a new one on the same folder, as a restart of
    // the game: the files stay, the static state and the log start anew.
    void Restart();

    // Writes or reads a file of the data folder, byte for byte.
    void Write(const std::string& name, std::string_view bytes) const;
    // The file's bytes, or nothing when there is none.
    std::optional<std::string> Read(const std::string& name) const;

  private:
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::Engine> engine_;
};

// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// True when `needle` (a non-empty text) is in any log line.
bool Logged(const engine::LogCapture& log, std::string_view needle);

}  // namespace fuzz

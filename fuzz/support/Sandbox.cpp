#include "fuzz/support/Sandbox.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Files.h"

namespace fuzz {

const std::filesystem::path& Sandbox::Folder() {
    // In memory when the machine has a tmpfs: saves are durable writes, and
    // their syncs to a disk would make every input slow.
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        return base / ("ovrel-fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}

Sandbox::Sandbox() {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    std::filesystem::create_directories(Folder());
    Restart();
}

Sandbox::~Sandbox() {
    engine_.reset();
    log_.reset();
    engine::ResetStatics();
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
}

void Sandbox::Restart() {
    engine_.reset();
    log_.reset();
    engine::ResetStatics();
    engine::EngineSettings settings;
    settings.dataPath = Folder();
    engine_ = std::make_unique<engine::Engine>(settings);
    log_ = std::make_unique<engine::LogCapture>();
}

void Sandbox::Write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // A file the input could not be written to is a broken harness, not a finding of the game.
    if (!out) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", (Folder() / name).c_str());
        std::abort();
    }
}

std::optional<std::string> Sandbox::Read(const std::string& name) const {
    if (!std::filesystem::exists(Folder() / name)) return std::nullopt;
    return engine::files::ReadAll(Folder() / name);
}

bool Logged(const engine::LogCapture& log, std::string_view needle) {
    for (const engine::LogEntry& e : log.entries())
        if (e.message.find(needle) != std::string::npos || e.context.find(needle) != std::string::npos)
            return true;
    return false;
}

}  // namespace fuzz

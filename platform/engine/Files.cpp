/*
 * Replaces files by way of a temporary sibling, reads whole files as bytes, and picks the data
 * folder from the environment. The writer and the reader report failure in their return value and
 * put the reason in the caller's string when one is given.
 */
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::files {

namespace {
std::atomic<unsigned> tempCounter{0};

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}
}  // namespace

bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string* error) {
    std::error_code ec;
    const auto folder = path.parent_path();
    // A failure here is not reported on its own; it surfaces when the open below fails.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // The process id and counter keep writers apart: the first write of save.json in process 42
    // uses save.json.tmp42_0. Staying in the target's folder keeps both names on one filesystem,
    // which rename needs.
    const auto temp = folder / (path.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
                                std::to_string(tempCounter.fetch_add(1)));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < data.size()) {
        // A write may take fewer bytes than asked: if 4 of 10 go through, the next call starts at
        // offset 4 with 6 left.
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Taken before close and unlink, which may change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return Fail(error, "cannot write " + temp.string() + ": " + reason);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return Fail(error, "cannot sync " + temp.string() + ": " + reason);
    }
    // Reached only after the sync succeeded, so the name never switches to unsynced data.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + path.string() + ": " + reason);
    }
    return true;
}

std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return out.str();
}

std::filesystem::path DefaultDataHome() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ovrel-game";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ovrel-game";
    return std::filesystem::current_path() / "ovrel-game-data";
}

}  // namespace engine::files

#include "platform/engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/engine/core/StaticReset.h"

namespace engine::files {

namespace {
std::atomic<unsigned> tempCounter{0};

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

WriteFault& Fault() {
    static WriteFault fault;
    return fault;
}
FileCalls& Calls() {
    static FileCalls calls = SystemFileCalls();
    return calls;
}
const bool faultReset = [] {
    RegisterStaticReset([] {
        Fault() = nullptr;
        Calls() = SystemFileCalls();
    });
    return true;
}();

std::optional<std::string> Injected(WriteStage stage, const std::filesystem::path& path) {
    if (!Fault()) return std::nullopt;
    return Fault()(stage, path);
}

// Makes the folder's new entry durable; a folder that cannot be synced
// (some file systems) leaves the write as done as the rename made it.
void SyncFolder(const std::filesystem::path& folder) {
    const FileCalls& sys = Calls();
    const int fd = sys.open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    sys.fsync(fd);
    sys.close(fd);
}
}  // namespace

void SetWriteFault(WriteFault fault) {
    Fault() = std::move(fault);
}

FileCalls SystemFileCalls() {
    return FileCalls{
        [](const char* path, int flags, unsigned mode) {
            return ::open(path, flags, static_cast<mode_t>(mode));
        },
        [](int fd, const void* data, std::size_t size) { return static_cast<long>(::write(fd, data, size)); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](const char* path) { return ::unlink(path); },
    };
}

void SetFileCalls(FileCalls calls) {
    Calls() = std::move(calls);
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string* error) {
    std::error_code ec;
    const auto folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    auto tempName = [&] {
        return folder / (path.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
                         std::to_string(tempCounter.fetch_add(1)));
    };
    auto temp = tempName();
    if (auto reason = Injected(WriteStage::Create, path))
        return Fail(error, "cannot create " + temp.string() + ": " + *reason);
    // A fresh file of our own: never one left by another run, never through a
    // link standing at the temporary name.
    const FileCalls& sys = Calls();
    int fd = -1;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fd = sys.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
        temp = tempName();
    }
    if (fd < 0) return Fail(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
    auto abandon = [&](const std::string& what, const std::string& reason) {
        sys.close(fd);
        sys.unlink(temp.c_str());
        return Fail(error, what + temp.string() + ": " + reason);
    };
    const auto writeFault = Injected(WriteStage::Write, path);
    const std::size_t toWrite = writeFault ? data.size() / 2 : data.size();
    std::size_t written = 0;
    while (written < toWrite) {
        const long n = sys.write(fd, data.data() + written, toWrite - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write ", std::strerror(errno));
        }
        written += static_cast<std::size_t>(n);
    }
    if (writeFault) return abandon("cannot write ", *writeFault);
    if (auto reason = Injected(WriteStage::Sync, path)) return abandon("cannot sync ", *reason);
    if (sys.fsync(fd) != 0) return abandon("cannot sync ", std::strerror(errno));
    if (sys.close(fd) != 0) {
        const std::string reason = std::strerror(errno);
        sys.unlink(temp.c_str());
        return Fail(error, "cannot sync " + temp.string() + ": " + reason);
    }
    auto renameFault = Injected(WriteStage::Rename, path);
    if (renameFault || sys.rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = renameFault ? *renameFault : std::strerror(errno);
        sys.unlink(temp.c_str());
        return Fail(error, "cannot replace " + path.string() + ": " + reason);
    }
    SyncFolder(folder);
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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ovrel-game";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ovrel-game";
    return std::filesystem::current_path() / "ovrel-game-data";
}

}  // namespace engine::files

/*
 * Swaps the engine's file calls for lambdas that build a journal line, let Fails decide whether to
 * fail it, and otherwise record it and forward to the system call. Names are remembered per
 * descriptor at open, so that write, fsync and close can be journaled by file name. The lambdas
 * hold `this`, so the recorder must outlive their use; its destructor installs the system calls
 * again.
 */
#include "tests/support/FileCallRecorder.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

namespace testing_support {

namespace fs = std::filesystem;

namespace {
// A file name with the varying tail of a temporary name dropped.
std::string Display(const char* path) {
    std::string name = fs::path(path).filename().string();
    // Keeps the four characters of ".tmp" and drops the rest: "save.json.tmp83" becomes
    // "save.json.tmp".
    if (const auto at = name.find(".tmp"); at != std::string::npos) name.resize(at + 4);
    return name;
}
}  // namespace

FileCallRecorder::FileCallRecorder() : real_(engine::files::SystemFileCalls()) {
    engine::files::FileCalls table;
    table.open = [this](const char* path, int flags, unsigned mode) {
        const bool folder = (flags & O_DIRECTORY) != 0;
        const std::string name = Display(path);
        const std::string line = (folder ? "open folder " : "open ") + name;
        if (!folder) {
            openFlags.push_back(flags);
            if (beforeOpen) beforeOpen(path);
        }
        if (Fails(line)) return -1;
        calls.push_back(line);
        const int fd = real_.open(path, flags, mode);
        if (fd >= 0) open_.emplace_back(fd, name);
        return fd;
    };
    table.write = [this](int fd, const void* data, std::size_t size) -> long {
        const std::string line = "write " + NameOf(fd);
        // Comes before Fails and leaves no journal line, so an interrupted write does not use up a
        // failure armed with FailFirst.
        if (interruptedWrites > 0) {
            --interruptedWrites;
            errno = EINTR;
            return -1;
        }
        if (Fails(line)) return -1;
        if (calls.empty() || calls.back() != line) calls.push_back(line);  // one line for a run of writes
        // A short count makes the caller write again: with a chunk of 4, a 10-byte buffer takes
        // three writes (4, 4, 2), journaled as one line.
        return real_.write(fd, data, writeChunk ? std::min(size, writeChunk) : size);
    };
    table.fsync = [this](int fd) {
        const std::string line = "fsync " + NameOf(fd);
        if (Fails(line)) return -1;
        calls.push_back(line);
        return real_.fsync(fd);
    };
    table.close = [this](int fd) {
        const std::string line = "close " + NameOf(fd);
        // The system may hand out the same number again, and NameOf returns the first match, so a
        // stale entry would give the new file the old name. The line above must read the name
        // before this.
        std::erase_if(open_, [fd](const auto& e) { return e.first == fd; });
        if (Fails(line)) {
            real_.close(fd);  // a failed close still releases the descriptor
            return -1;
        }
        calls.push_back(line);
        return real_.close(fd);
    };
    table.rename = [this](const char* from, const char* to) {
        const std::string line = "rename " + Display(from) + " " + Display(to);
        if (Fails(line)) return -1;
        calls.push_back(line);
        return real_.rename(from, to);
    };
    table.unlink = [this](const char* path) {
        calls.push_back("unlink " + Display(path));
        return real_.unlink(path);
    };
    engine::files::SetFileCalls(std::move(table));
}

FileCallRecorder::~FileCallRecorder() {
    engine::files::SetFileCalls(engine::files::SystemFileCalls());
}

void FileCallRecorder::FailFirst(std::string prefix, int error) {
    failPrefix_ = std::move(prefix);
    failError_ = error;
}

bool FileCallRecorder::Fails(const std::string& line) {
    // Matches at the start of the line only, so "open " also catches "open folder ". Clearing the
    // prefix below makes the failure happen once.
    if (failPrefix_.empty() || line.rfind(failPrefix_, 0) != 0) return false;
    failPrefix_.clear();
    calls.push_back(line + " failed");
    // Set after the journal entry, since the allocation there could change errno.
    errno = failError_;
    return true;
}

std::string FileCallRecorder::NameOf(int fd) const {
    for (const auto& [open, name] : open_)
        if (open == fd) return name;
    return "?";
}

}  // namespace testing_support

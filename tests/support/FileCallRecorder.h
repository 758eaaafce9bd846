#pragma once
// Installs a file-call table that journals each system call of a durable
// write, forwards it to the real one, and can fail a chosen call instead.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/io/Files.h"

namespace testing_support {

class FileCallRecorder {
  public:
    // One journal line per call: "open <name>", "open folder <name>",
    // "write <name>", "fsync <name>", "close <name>", "rename <from> <to>",
    // "unlink <name>": file names only, a temporary name cut after ".tmp".
    std::vector<std::string> calls;
    // Flags of every open of a file (not a folder), in order.
    std::vector<int> openFlags;

    FileCallRecorder();
    ~FileCallRecorder();  // puts the real calls back
    FileCallRecorder(const FileCallRecorder&) = delete;
    FileCallRecorder& operator=(const FileCallRecorder&) = delete;

    // Makes the first call whose journal line starts with `prefix` fail with
    // `error` (journalled with " failed") instead of reaching the system.
    void FailFirst(std::string prefix, int error);
    // Runs before each open of a file is forwarded, with its path.
    std::function<void(const std::filesystem::path&)> beforeOpen;
    // Largest number of bytes one write passes on (0: all).
    std::size_t writeChunk = 0;
    // Makes the next `count` writes fail with EINTR before they reach the system.
    int interruptedWrites = 0;

  private:
    bool Fails(const std::string& line);
    std::string NameOf(int fd) const;
    std::string failPrefix_;
    int failError_ = 0;
    std::vector<std::pair<int, std::string>> open_;
    engine::files::FileCalls real_;
};

}  // namespace testing_support

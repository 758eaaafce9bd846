// The system calls of a durable write, in order, and a failure of each one:
// the write fails with the reason and the previous file stays whole.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Prefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileCallRecorder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileCallRecorder;

// An unreadable file gives a marker text, so a comparison fails with a clear message and does not
// pass for an empty file.
std::string Slurp(const fs::path& p) {
    return engine::files::ReadAll(p).value_or("<unreadable>");
}

std::vector<std::string> EntriesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // A directory iterator gives entries in no fixed order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// Needs no engine, so it resets the statics itself: file calls replaced by a test must not reach
// the next one.
class DurableWrite : public ::testing::Test {
  protected:
    ~DurableWrite() override { engine::ResetStatics(); }
    testing_support::TempDir dir;
    // The tests do not create this folder; the first WriteAtomic has to.
    fs::path folder() const { return dir.path() / "saves"; }
    fs::path target() const { return folder() / "record.ovrel"; }
};

// The order carries the guarantee. The data is synced before the rename, so the final name cannot
// point at content that is not yet on disk; the rename swaps old for new in one step; syncing the
// folder then makes the new name itself survive a crash.
const std::vector<std::string> kDurableOrder = {
    "open record.ovrel.tmp",
    "write record.ovrel.tmp",
    "fsync record.ovrel.tmp",
    "close record.ovrel.tmp",
    "rename record.ovrel.tmp record.ovrel",
    "open folder saves",
    "fsync saves",
    "close saves",
};

TEST_F(DurableWrite, GoesTempFileWriteSyncRenameThenSyncsTheFolder) {
    // From here to the end of its scope the recorder sees the file calls; it must exist before the
    // write it is to journal.
    FileCallRecorder calls;
    ASSERT_TRUE(engine::files::WriteAtomic(target(), "the record"));
    EXPECT_EQ(calls.calls, kDurableOrder);
    // Just the temporary file counts here, although the journal lists the opening of the folder
    // too.
    ASSERT_EQ(calls.openFlags.size(), 1u);
    // A fresh file of its own: created exclusively, never an existing one.
    EXPECT_EQ(calls.openFlags[0] & (O_CREAT | O_EXCL), O_CREAT | O_EXCL);
    // The access mode is a field of bits, not a single flag, so it is masked out before it is
    // compared.
    EXPECT_EQ(calls.openFlags[0] & O_ACCMODE, O_WRONLY);
    EXPECT_EQ(calls.openFlags[0] & O_TRUNC, 0);
    EXPECT_EQ(Slurp(target()), "the record");

    // Replacing an existing file takes the same path.
    calls.calls.clear();
    ASSERT_TRUE(engine::files::WriteAtomic(target(), "second"));
    EXPECT_EQ(calls.calls, kDurableOrder);
    EXPECT_EQ(Slurp(target()), "second");
}

TEST_F(DurableWrite, ShortAndInterruptedWritesStillWriteEveryByte) {
    FileCallRecorder calls;
    // Each write takes at most 3 bytes, so the 45 bytes need at least 15 calls, and two attempts
    // are interrupted first. The journal still shows one write line, because repeated writes are
    // folded into one.
    calls.writeChunk = 3;
    calls.interruptedWrites = 2;
    const std::string record = "a record longer than one chunk of three bytes";
    ASSERT_TRUE(engine::files::WriteAtomic(target(), record));
    EXPECT_EQ(Slurp(target()), record);
    EXPECT_EQ(calls.calls, kDurableOrder);
}

TEST_F(DurableWrite, AFailingSystemCallFailsTheWriteCleanlyWithItsReason) {
    // One failing step, with the start of the error it gives and the full journal expected,
    // cleanup included.
    struct Case {
        const char* call;     // the journal line that fails
        const char* message;  // how the error starts
        std::vector<std::string> journal;
    };
    // Cleanup depends on how far the write got. A failed open leaves nothing to undo; a failed
    // write or fsync closes and then unlinks; a failed close is not tried again and counts as a
    // failed sync, since the data may not have arrived; a failed rename has the file closed
    // already and just unlinks it.
    const std::vector<Case> cases = {
        {"open record", "cannot create", {"open record.ovrel.tmp failed"}},
        {"write",
         "cannot write",
         {"open record.ovrel.tmp", "write record.ovrel.tmp failed", "close record.ovrel.tmp",
          "unlink record.ovrel.tmp"}},
        {"fsync record",
         "cannot sync",
         {"open record.ovrel.tmp", "write record.ovrel.tmp", "fsync record.ovrel.tmp failed",
          "close record.ovrel.tmp", "unlink record.ovrel.tmp"}},
        {"close record",
         "cannot sync",
         {"open record.ovrel.tmp", "write record.ovrel.tmp", "fsync record.ovrel.tmp",
          "close record.ovrel.tmp failed", "unlink record.ovrel.tmp"}},
        {"rename",
         "cannot replace",
         {"open record.ovrel.tmp", "write record.ovrel.tmp", "fsync record.ovrel.tmp",
          "close record.ovrel.tmp", "rename record.ovrel.tmp record.ovrel failed",
          "unlink record.ovrel.tmp"}},
    };
    // Gives each case an older file to preserve.
    ASSERT_TRUE(engine::files::WriteAtomic(target(), "previous record"));
    for (const Case& c : cases) {
        // A new recorder for each case, so neither the journal nor the planned failure carries
        // over.
        FileCallRecorder calls;
        calls.FailFirst(c.call, ENOSPC);
        std::string error;
        EXPECT_FALSE(engine::files::WriteAtomic(target(), "the new record that never lands", &error))
            << c.call;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.call << ": " << error;
        // The error must also hold the system's own text for the code, here the one for a full
        // disk.
        EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << c.call << ": " << error;
        EXPECT_EQ(calls.calls, c.journal) << c.call;
        EXPECT_EQ(Slurp(target()), "previous record") << c.call;
        // No temporary file may stay behind next to the record.
        EXPECT_EQ(EntriesIn(folder()), std::vector<std::string>{"record.ovrel"}) << c.call;
    }
}

// The folder is synced after the rename, when the new content is already in place. Reporting
// failure then would tell the caller that the old file is still there, so the write counts as
// done. Some file systems refuse to sync a folder with EINVAL.
TEST_F(DurableWrite, AFolderThatCannotBeSyncedLeavesTheWriteDone) {
    for (const char* failing : {"open folder", "fsync saves"}) {
        FileCallRecorder calls;
        calls.FailFirst(failing, EINVAL);
        // The name of the failing call also serves as the content, so each pass proves that its
        // own write landed.
        EXPECT_TRUE(engine::files::WriteAtomic(target(), failing)) << failing;
        EXPECT_EQ(Slurp(target()), failing);
        EXPECT_EQ(EntriesIn(folder()), std::vector<std::string>{"record.ovrel"}) << failing;
    }
}

TEST_F(DurableWrite, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
    const fs::path outside = dir.path() / "outside.txt";
    { std::ofstream(outside) << "untouched"; }
    struct Case {
        const char* name;
        bool everyName;  // a link at every temporary name tried, or at the first only
    };
    for (const Case c : {Case{"at the first name", false}, Case{"at every name", true}}) {
        ASSERT_TRUE(engine::files::WriteAtomic(target(), "previous record"));
        FileCallRecorder calls;
        std::vector<fs::path> planted;
        // Runs just before each open of a temporary file, so the link is there when the exclusive
        // create is tried. With O_CREAT and O_EXCL an existing link makes open fail and is not
        // followed.
        calls.beforeOpen = [&](const fs::path& path) {
            // In the first case one link is enough: the next name is left free and the write
            // succeeds there.
            if (!c.everyName && !planted.empty()) return;
            // Throws if the path exists, so each retry has to come with a different name.
            fs::create_symlink(outside, path);
            planted.push_back(path);
        };
        std::string error;
        const bool written = engine::files::WriteAtomic(target(), "new record", &error);
        EXPECT_EQ(Slurp(outside), "untouched") << c.name;
        // symlink_status looks at the entry itself; status would follow a link and report the file
        // behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target()))) << c.name;
        // With every name taken the attempts must come to an end and report that the file cannot
        // be created.
        if (c.everyName) {
            EXPECT_FALSE(written) << c.name;
            EXPECT_EQ(error.rfind("cannot create", 0), 0u) << error;
            EXPECT_EQ(Slurp(target()), "previous record") << c.name;
        } else {
            EXPECT_TRUE(written) << c.name << ": " << error;
            EXPECT_EQ(Slurp(target()), "new record") << c.name;
        }
        // The writer may remove just the files it made, so the planted links must still be there.
        // They are then deleted so that the folder check below and the next case start from the
        // record alone.
        for (const fs::path& p : planted) {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(p))) << c.name;
            fs::remove(p);
        }
        EXPECT_EQ(EntriesIn(folder()), std::vector<std::string>{"record.ovrel"}) << c.name;
    }
}

TEST_F(DurableWrite, TheStaticResetPutsTheRealCallsBack) {
    {
        // Starts from the real calls and replaces rename alone, so the write fails at its last
        // step before the new file takes its name.
        engine::files::FileCalls failing = engine::files::SystemFileCalls();
        failing.rename = [](const char*, const char*) {
            // A replaced call must set errno like the real one, because the reason for the failure
            // is read from there.
            errno = EIO;
            return -1;
        };
        engine::files::SetFileCalls(failing);
        EXPECT_FALSE(engine::files::WriteAtomic(target(), "x"));
    }
    engine::ResetStatics();
    // Succeeds only if the reset removed the failing rename.
    EXPECT_TRUE(engine::files::WriteAtomic(target(), "y"));
    EXPECT_EQ(Slurp(target()), "y");
}

// ---------------------------------------------------------------- preferences

class DurablePrefs : public testing_support::EngineTest {};

TEST_F(DurablePrefs, SavingThePreferencesIsADurableWrite) {
    engine->prefs().SetInt("volume", 3);
    // Set up after the engine has started and before Save, so the journal holds the calls of this
    // save.
    FileCallRecorder calls;
    ASSERT_TRUE(engine->prefs().Save());
    ASSERT_EQ(calls.calls.size(), kDurableOrder.size());
    // Compares the starts of the lines, because the names of the preferences file and its folder
    // do not matter here.
    EXPECT_EQ(calls.calls[0].rfind("open ", 0), 0u);
    EXPECT_EQ(calls.calls[3].rfind("close ", 0), 0u);
    EXPECT_EQ(calls.calls[4].rfind("rename ", 0), 0u);
    EXPECT_EQ(calls.calls[5].rfind("open folder ", 0), 0u);
    EXPECT_EQ(calls.calls[6].rfind("fsync ", 0), 0u);

    // A failed write keeps the stored preferences and says so.
    engine->prefs().SetInt("volume", 9);
    // Matches the first fsync, that of the temporary file, so the save fails before the rename.
    calls.FailFirst("fsync", EIO);
    // Makes the count of 1 below belong to this save alone.
    log->Clear();
    EXPECT_FALSE(engine->prefs().Save());
    EXPECT_EQ(log->Count(engine::LogType::Error, "Preferences could not be saved"), 1);
    // The 9 was held in memory and is lost with the restart; reading 3 shows that the stored file
    // was left as it was.
    Restart();
    EXPECT_EQ(engine->prefs().GetInt("volume", 0), 3);
}

}  // namespace

/*
 * Exercises the all-or-nothing file write on real files in a temporary folder: creation,
 * replacement, missing parent folders, a failure injected at a chosen stage, a real failure, and a
 * symbolic link at the target. The injected fault is static state that outlives a test, so the
 * fixture resets the statics when it is destroyed. Counting the folder's entries reveals stray
 * temporary files, which reading the target alone would miss.
 */
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::files::WriteStage;

// An unreadable file yields a marker text instead of an empty string, so a failed comparison tells
// a missing file from an empty one.
std::string Slurp(const fs::path& p) {
    return engine::files::ReadAll(p).value_or("<unreadable>");
}

int EntriesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

class WriteAtomicTest : public ::testing::Test {
  protected:
    // Runs even when a failed ASSERT ended the test body early, so a fault set there cannot reach
    // the next test.
    ~WriteAtomicTest() override { engine::ResetStatics(); }
    testing_support::TempDir dir;
    fs::path target() const { return dir.path() / "record.ovrel"; }
};

TEST_F(WriteAtomicTest, CreatesAndReplacesTheWholeFile) {
    // The longer text goes first: writing over it without truncation would leave its tail after
    // "second".
    ASSERT_TRUE(engine::files::WriteAtomic(target(), "first, longer content"));
    ASSERT_TRUE(engine::files::WriteAtomic(target(), "second"));
    EXPECT_EQ(Slurp(target()), "second");
    EXPECT_EQ(EntriesIn(dir.path()), 1);  // no temporary file left behind
}

TEST_F(WriteAtomicTest, CreatesMissingFolders) {
    const fs::path deep = dir.path() / "a" / "b" / "c.txt";
    ASSERT_TRUE(engine::files::WriteAtomic(deep, "x"));
    EXPECT_EQ(Slurp(deep), "x");
}

class WriteAtomicFault : public WriteAtomicTest, public ::testing::WithParamInterface<WriteStage> {};

TEST_P(WriteAtomicFault, AFailureAtAnyStepKeepsThePreviousFileWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(engine::files::WriteAtomic(target(), "previous record"));
    const WriteStage failing = GetParam();
    // Returning a text fails the stage being asked about with that reason; nullopt lets the stage
    // go ahead.
    engine::files::SetWriteFault([failing](WriteStage stage, const fs::path&) -> std::optional<std::string> {
        if (stage == failing) return "disk full";
        return std::nullopt;
    });
    std::string error;
    EXPECT_FALSE(engine::files::WriteAtomic(target(), "the new record that never lands", &error));
    EXPECT_NE(error.find("disk full"), std::string::npos) << error;
    EXPECT_EQ(Slurp(target()), "previous record");
    EXPECT_EQ(EntriesIn(dir.path()), 1);

    // With the hook gone the same target must be writable again, so the failed attempt may leave
    // nothing that blocks a later one.
    engine::files::SetWriteFault(nullptr);
    EXPECT_TRUE(engine::files::WriteAtomic(target(), "later"));
    EXPECT_EQ(Slurp(target()), "later");
}

INSTANTIATE_TEST_SUITE_P(Steps, WriteAtomicFault,
                         ::testing::Values(WriteStage::Create, WriteStage::Write, WriteStage::Sync,
                                           WriteStage::Rename));

TEST_F(WriteAtomicTest, ARealFailureIsReportedWithItsReason) {
    // A folder standing where the file should go cannot be replaced by it.
    fs::create_directories(target() / "inside");
    std::string error;
    EXPECT_FALSE(engine::files::WriteAtomic(target(), "data", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(target() / "inside"));
    // The one entry is the blocking folder itself.
    EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST_F(WriteAtomicTest, ALinkAtTheTargetIsReplacedNotFollowed) {
    const fs::path outside = dir.path() / "outside.txt";
    { std::ofstream(outside) << "untouched"; }
    fs::create_symlink(outside, target());
    // Following the link would put "new" into outside.txt; the write has to replace the link under
    // its own name.
    ASSERT_TRUE(engine::files::WriteAtomic(target(), "new"));
    EXPECT_EQ(Slurp(outside), "untouched");
    EXPECT_FALSE(fs::is_symlink(target()));
    EXPECT_EQ(Slurp(target()), "new");
}

TEST_F(WriteAtomicTest, TheStaticResetClearsTheFault) {
    engine::files::SetWriteFault(
        [](WriteStage, const fs::path&) { return std::optional<std::string>("no"); });
    engine::ResetStatics();
    EXPECT_TRUE(engine::files::WriteAtomic(target(), "ok"));
}

}  // namespace

// Saving a record is a durable write: temporary file, write, fsync, rename
// over the save, fsync of the folder; a failure of any step keeps the old save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "kit/saves/SaveUtility.h"
#include "tests/kit/saves/SaveTestSupport.h"
#include "tests/support/FileCallRecorder.h"

namespace {

using namespace save_tests;
using ovrel::SaveUtility;
using testing_support::FileCallRecorder;

TEST_F(SaveTest, SavingARecordSyncsItBeforeTheRenameAndTheFolderAfter) {
    TutorialData d;
    d.tutorialIndex = 4;
    FileCallRecorder calls;
    SaveUtility::SaveToDisk("Tutorial", d);
    // The rename serves as an anchor: the four calls before it and the three after it are
    // compared, and calls further away do not matter.
    const auto rename =
        std::find(calls.calls.begin(), calls.calls.end(), "rename Tutorial.ovrel.tmp Tutorial.ovrel");
    ASSERT_NE(rename, calls.calls.end());
    // Keeps both iterators in the vector: rename - 4 must not pass its start, nor rename + 4,
    // which is exclusive, its end.
    ASSERT_GE(rename - calls.calls.begin(), 4);
    ASSERT_GE(calls.calls.end() - rename, 4);
    const std::string folder = data.path().filename().string();
    EXPECT_EQ(std::vector<std::string>(rename - 4, rename + 4),
              (std::vector<std::string>{"open Tutorial.ovrel.tmp", "write Tutorial.ovrel.tmp",
                                        "fsync Tutorial.ovrel.tmp", "close Tutorial.ovrel.tmp",
                                        "rename Tutorial.ovrel.tmp Tutorial.ovrel", "open folder " + folder,
                                        "fsync " + folder, "close " + folder}));
    EXPECT_EQ(ReadRaw("Tutorial.ovrel"), R"({"tutorialIndex":4})");
}

TEST_F(SaveTest, AFailedSystemCallWhileSavingKeepsThePreviousSaveAndIsLogged) {
    TutorialData d;
    d.tutorialIndex = 1;
    SaveUtility::SaveToDisk("Tutorial", d);
    // Each entry is matched against the start of a recorded call, so "open Tutorial" hits the
    // temporary file and not the folder. The folder's calls are not listed because they come after
    // the rename, when the new save is already in place.
    for (const char* failing :
         {"open Tutorial", "write Tutorial", "fsync Tutorial", "close Tutorial", "rename"}) {
        FileCallRecorder calls;
        calls.FailFirst(failing, ENOSPC);
        log->Clear();
        // The new value differs from the saved 1, so a write that reached the save despite the
        // failure would show.
        d.tutorialIndex = 2;
        SaveUtility::SaveToDisk("Tutorial", d);
        EXPECT_EQ(log->Count(engine::LogType::Error, "SaveToDisk errored out"), 1) << failing;
        EXPECT_EQ(ReadRaw("Tutorial.ovrel"), R"({"tutorialIndex":1})") << failing;
        // A failed save must not leave its temporary file behind either.
        for (const auto& e : std::filesystem::directory_iterator(data.path()))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << failing;
    }
}

}  // namespace

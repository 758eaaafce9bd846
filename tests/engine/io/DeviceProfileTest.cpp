// The device profile the analytics service is told about, and the device's
// unique identifier kept in the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/io/SystemInfo.h"
#include "tests/support/EngineFixture.h"

namespace {

class DeviceProfileTest : public testing_support::EngineTest {
  protected:
    // Names the file in which the engine keeps the identifier, so a test can spoil it from
    // outside.
    std::filesystem::path IdFile() const { return data.path() / "device_id"; }
};

TEST_F(DeviceProfileTest, FieldsSetOneByOneUntilTheReset) {
    // This is a copy: changes to p reach the engine only through SetDeviceProfile.
    engine::DeviceProfile p = engine::SystemInfo::deviceProfile();
    EXPECT_GT(p.systemMemorySize, 0) << "the host's";
    EXPECT_EQ(p.processorCount, engine::SystemInfo::processorCount());
    p.deviceModel = "Pixel 9";
    p.graphicsShaderLevel = 45;
    p.installerName = "com.android.vending";
    engine::SystemInfo::SetDeviceProfile(p);
    EXPECT_EQ(engine::SystemInfo::deviceProfile().deviceModel, "Pixel 9");
    EXPECT_EQ(engine::SystemInfo::deviceProfile().graphicsShaderLevel, 45);
    EXPECT_EQ(engine::SystemInfo::deviceProfile().installerName, "com.android.vending");
    Restart();
    // Compares with a default-built profile, so the test need not know what the default model is.
    EXPECT_EQ(engine::SystemInfo::deviceProfile().deviceModel, engine::DeviceProfile{}.deviceModel);
}

TEST_F(DeviceProfileTest, UniqueIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
    // The form is 32 lowercase hexadecimal digits.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);
    Restart();  // a new launch on the same folder
    EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceProfileTest, UnreadableIdentifierFileIsReplaced) {
    // Covers an empty file, a text too short, one of the right length with wrong characters, and
    // bytes that are not text.
    for (const char* text : {"", "short", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", "\xff\xfe binary"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of the statement, so the bad text is on disk
        // before the identifier is asked for. Opening it also cuts off what the pass before left
        // there.
        std::ofstream(IdFile()) << text;
        const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        // The same answer twice shows that the replacement is kept and not made anew at each call.
        EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);
    }
}

}  // namespace

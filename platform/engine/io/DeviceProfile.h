#pragma once
// What the app and the device report about themselves, as the analytics
// service's new-session request sends it: one profile per process, which a
// test (or the runner) sets field by field. The defaults describe the
// headless player; the system memory and processor count are the host's.
// The device's unique identifier is not part of it: it is made once and kept
// in the data folder (SystemInfo::deviceUniqueIdentifier).
#include <optional>
#include <string>

namespace engine {

struct DeviceProfile {
    std::string buildVersion = "1.0.0";
    std::string companyName = "Ovrel";
    std::string productName = "Ovrel Action";
    std::string identifier = "com.ovrel.action";
    std::string buildGuid = "00000000000000000000000000000000";
    std::string engineVersion = "ovrel-engine 1.0";
    // The package name of the store that installed the app; none when sideloaded.
    std::optional<std::string> installerName;
    std::string systemLanguage = "English";
    std::string deviceModel = "Headless";
    std::string deviceName = "headless";
    std::string operatingSystem = "Linux";
    int systemMemorySize = 0;    // MB; 0: the host's
    int processorCount = 0;      // 0: the host's
    int processorFrequency = 0;  // MHz
    std::string processorType = "x86_64";
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceType = "Null";
    std::string graphicsDeviceVendor = "Ovrel";
    std::string graphicsDeviceVersion = "NULL 1.0 [1.0]";
    int graphicsMemorySize = 0;  // MB
    bool graphicsMultiThreaded = false;
    int graphicsShaderLevel = 0;
};

}  // namespace engine

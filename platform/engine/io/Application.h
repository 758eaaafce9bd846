#pragma once
// Static access to the running application: frame rate, build flags, data
// folder, pause and focus, quitting, and the quality settings.
#include <string>

#include "platform/engine/core/AppSettings.h"

namespace engine {

class Application {
  public:
    static int targetFrameRate();
    // Logs an info line when the value changes.
    static void SetTargetFrameRate(int fps);
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority p);
    static bool isEditor();
    static bool isDevelopmentBuild();
    // The running platform's name: "Android" on an Android device, else
    // "LinuxPlayer" (the headless player).
    static std::string platform();
    static bool isAndroid();
    static std::string persistentDataPath();
    static bool isPaused();
    static bool isFocused();
    static void Quit();
};

class QualitySettings {
  public:
    static int vSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine

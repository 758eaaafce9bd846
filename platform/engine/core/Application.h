#pragma once
// Static access to the running engine: time, application and screen settings,
// scenes and the random generator.
#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/Assets.h"

namespace engine {

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Time {
  public:
    // Scaled frame time (the fixed step inside a fixed update).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
};

class Application {
  public:
    static int targetFrameRate();
    // Logs an info line when the value changes.
    static void SetTargetFrameRate(int fps);
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority p);
    static bool isEditor();
    static bool isDevelopmentBuild();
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

class Screen {
  public:
    static int width();
    static int height();
    static RefreshRate currentRefreshRate();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

class SceneManager {
  public:
    static bool LoadScene(int buildIndex) { return Engine::Current().LoadScene(buildIndex); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
        return Engine::Current().LoadSceneAsync(buildIndex);
    }
    static Scene GetActiveScene() { return Engine::Current().activeScene(); }
    static int sceneCountInBuildSettings() { return Engine::Current().sceneCountInBuildSettings(); }
    static bool HasScene(int buildIndex) { return Engine::Current().HasScene(buildIndex); }
};

class Resources {
  public:
    // The asset registered under `path` (see Assets.h), or nullptr.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return AssetRegistry::Load<T>(path);
    }
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets() {
        return Engine::Current().UnloadUnusedAssets();
    }
};

// The engine's seedable random generator.
class Random {
  public:
    static void InitState(unsigned seed);
    // A float in [0, 1], both ends possible.
    static float value();
    // An integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends possible.
    static float Range(float min, float max);
    // A point drawn uniformly inside the unit disc.
    static Vector2 insideUnitCircle();
    // Makes value() return `forced` (and Range its matching figure) until
    // cleared with ClearForced(); for tests.
    static void Force(float forced);
    static void ClearForced();
};

}  // namespace engine

/*
 * Forwards scene loading and scene queries to whichever engine Engine::Current() returns at the
 * moment of the call; it keeps no state of its own, so there is nothing here to reset between
 * runs.
 */
#pragma once
// Static access to the running engine's scenes.
#include <memory>

#include "platform/engine/core/Engine.h"

namespace engine {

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

}  // namespace engine

#pragma once
// Static access to the game's resources: assets by path, and the release of
// unused ones.
#include <memory>
#include <string>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/scene/Assets.h"

namespace engine {

class Resources {
  public:
    // The asset registered under `path` (see Assets.h), or nullptr.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return AssetRegistry::Load<T>(path);
    }
    // Completes on the frame after it is asked.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

}  // namespace engine

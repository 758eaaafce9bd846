#pragma once
// The entry scene's launcher: applies the display settings, then loads the
// first game scene once the SDK initializer announces the launch.
#include <optional>

#include "kit/core/MonoSingleton.h"

namespace ovrel {

class EntrySceneHandler : public MonoSingleton<EntrySceneHandler> {
  public:
    static constexpr int FIRST_SCENE_INDEX = 2;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnSDKInitLaunched();

    // The screen's refresh rate truncated to an integer, or nothing (with a
    // warning) when the ratio is not finite or does not fit an int.
    static std::optional<int> RefreshRateAsFrameRate();

  private:
    bool subscribed_ = false;
};

}  // namespace ovrel

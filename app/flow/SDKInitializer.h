#pragma once
// Announces the launch one frame after the entry scene starts.
#include <string_view>

#include "kit/core/MonoSingleton.h"

namespace ovrel {

class SDKInitializer : public MonoSingleton<SDKInitializer> {
  public:
    engine::Event<> InitLaunchedEvent;

    void Awake() override;
    void Start() override;

    // True while a live initializer exists.
    static bool SDKsInitialized();
    // An info line "(Analytics) msg", or "(Analytics - Not Initialized) msg"
    // without a live initializer.
    static void Log(std::string_view msg);

  private:
    engine::Routine LaunchRoutine();
};

}  // namespace ovrel

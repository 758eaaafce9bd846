#pragma once
// The bootstrap scene's SDK starter.
//
// At creation it sets the target frame rate to 60 and the vertical-sync
// count to 0 and publishes its authored configuration as
// Trevic::TrevicConfigObject. While enabled it listens to
// Trevic::OnSdkInitializationEnd. At start it creates the facade (which
// starts the initialisation) and moves all its children, the partner
// adapters, under the facade's object, in their order, so that they survive
// scene loads with it. 0.25 s after the end callback it loads the entry scene
// (build index 1) asynchronously, once.
#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicConfigObject.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

class TrevicInitializer final : public engine::MonoBehaviour {
  public:
    static constexpr int kEntrySceneIndex = 1;
    static constexpr float kEntrySceneDelay = 0.25f;

    std::shared_ptr<const TrevicConfigObject> trevicConfigObject;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnSdkInitializationEnd(float percentage, const std::string& text);

    // The facade it created.
    const engine::Ref<Trevic>& instance() const { return _instance; }

  private:
    engine::Routine OnSdkInitializationEndInternal();

    engine::Ref<Trevic> _instance;
    bool _entrySceneRequested = false;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic

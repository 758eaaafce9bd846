#pragma once
// Builders of the authored scenes.
#include <memory>

#include "content/Game.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {
class TrevicConfigObject;
}

namespace content {

// The SDK's bootstrap scene: a TrevicInitializer with the authored
// configuration, which starts the SDK and then opens the entry scene.
void BuildBootstrapScene(const GameSetup& setup);
void BuildEntryScene();
void BuildBaseScene();

// The authored SDK configuration with the settings file (see GameSetup) laid
// over it. A file that cannot be read is logged and leaves the rest in place.
std::shared_ptr<Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject> LoadSdkConfiguration(
    const GameSetup& setup);

}  // namespace content

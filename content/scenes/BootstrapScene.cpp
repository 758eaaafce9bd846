#include "content/scenes/Scenes.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "sdk/TrevicConfigObject.h"
#include "sdk/TrevicInitializer.h"

namespace content {

using Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicInitializer;

std::shared_ptr<TrevicConfigObject> LoadSdkConfiguration(const GameSetup& setup) {
    auto config = std::make_shared<TrevicConfigObject>();
    config->ApplyFile(setup.dataFolder / kSdkConfigFile);
    std::filesystem::path settings;
    if (setup.sdkSettingsFile) {
        settings = *setup.sdkSettingsFile;
    } else {
        const std::filesystem::path candidate =
            std::filesystem::path(engine::Application::persistentDataPath()) / kSdkSettingsFile;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) settings = candidate;
    }
    if (!settings.empty() && config->ApplyFile(settings))
        engine::Debug::Log("SDK settings applied from " + settings.filename().string());
    return config;
}

void BuildBootstrapScene(const GameSetup& setup) {
    // The partner adapters go under this object as children; none is part of
    // this build yet, so every step of the sequence only waits.
    auto* initializer = engine::GameObject::Create("TrevicInitializer")->AddComponent<TrevicInitializer>();
    initializer->trevicConfigObject = LoadSdkConfiguration(setup);
}

}  // namespace content

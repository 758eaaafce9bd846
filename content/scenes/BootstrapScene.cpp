#include "content/scenes/Scenes.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "sdk/TrevicBootstrapSceneLoadingHandler.h"
#include "sdk/TrevicConfigObject.h"
#include "sdk/TrevicInitializer.h"

namespace content {

using engine::GameObject;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicBootstrapSceneLoadingHandler;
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

namespace {
// The loading screen: a bar from 0 to 100 with the current step above it and
// the percentage below, kept up to date by the loading handler.
void BuildLoadingScreen() {
    GameObject* root = GameObject::Create("LoadingScreen");
    root->AddComponent<engine::Canvas>()->sortingOrder = 100;
    root->AddComponent<engine::RectTransform>()->Stretch();

    GameObject* background = GameObject::Create("Background", &root->transform());
    background->AddComponent<engine::RectTransform>()->Stretch();
    background->AddComponent<engine::Image>()->color = engine::Color::black();

    auto place = [&](const char* name, engine::Vector2 anchor, engine::Vector2 size) {
        GameObject* g = GameObject::Create(name, &root->transform());
        auto* rect = g->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = anchor;
        rect->sizeDelta = size;
        return g;
    };
    auto* slider = place("ProgressSlider", {0.5f, 0.15f}, {720, 32})->AddComponent<engine::Slider>();
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    slider->interactable = false;
    auto* details = place("DetailsText", {0.5f, 0.19f}, {900, 60})->AddComponent<engine::Text>();
    auto* progress = place("ProgressText", {0.5f, 0.11f}, {300, 60})->AddComponent<engine::Text>();

    auto* handler = root->AddComponent<TrevicBootstrapSceneLoadingHandler>();
    handler->slider = slider;
    handler->textDetails = details;
    handler->textProgress = progress;
}
}  // namespace

void BuildBootstrapScene(const GameSetup& setup) {
    BuildLoadingScreen();
    BuildEventSystem();
    // The partner adapters go under this object as children; none is part of
    // this build yet, so every step of the sequence only waits.
    auto* initializer = engine::GameObject::Create("TrevicInitializer")->AddComponent<TrevicInitializer>();
    initializer->trevicConfigObject = LoadSdkConfiguration(setup);
}

}  // namespace content

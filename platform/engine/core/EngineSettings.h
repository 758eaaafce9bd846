#pragma once
// What an engine is made with: build flags, screen, data folder, time steps
// and the random seed. Fixed for the engine's life.
#include <filesystem>

#include "platform/engine/core/RefreshRate.h"

namespace engine {

struct EngineSettings {
    bool editor = false;            // running inside the authoring editor
    bool developmentBuild = false;  // a development (debug) build
    bool android = false;           // running on an Android device (`play --android`)
    int screenWidth = 1080;
    int screenHeight = 2340;
    RefreshRate refreshRate{};
    std::filesystem::path dataPath;  // persistent data folder
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int asyncLoadFrames = 3;  // frames an asynchronous scene load takes
    unsigned seed = 1;
};

}  // namespace engine

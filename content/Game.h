#pragma once
// The authored game: registers every scene and prefab with the engine.
#include <filesystem>
#include <optional>

#include "platform/engine/core/Engine.h"

namespace content {

inline constexpr int kBootstrapScene = 0;
inline constexpr int kEntryScene = 1;
inline constexpr int kBaseScene = 2;

// The authored SDK configuration, and the name of the optional settings file
// in the data folder that supplies its keys.
inline constexpr const char* kSdkConfigFile = "TrevicConfigObject.json";
inline constexpr const char* kSdkSettingsFile = "trevic_settings.json";

// Which provider the ads object gets: the SDK's, or the test provider that
// answers every request with success or with failure.
enum class AdsProviderChoice { Trevic, Success, Fail };

struct GameSetup {
    // The settings file laid over the authored SDK configuration; when
    // absent, kSdkSettingsFile in the data folder if it exists.
    std::optional<std::filesystem::path> sdkSettingsFile;
    // The folder of the authored data (the content/data folder by default).
    std::filesystem::path dataFolder = OVREL_CONTENT_DATA_DIR;
    AdsProviderChoice ads = AdsProviderChoice::Trevic;
    // The SDK alone: build index 1 is its demo screen instead of the entry scene.
    bool demo = false;
};

void RegisterGame(engine::Engine& engine, GameSetup setup = {});

}  // namespace content

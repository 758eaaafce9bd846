#pragma once
// What the benchmarks' scenes are set up from: an engine writing into its own
// folder under the temporary directory, with a blank stand-in scene loaded
// (the game's prefabs registered first when asked), its shutdown with the
// statics reset, and the authored arena scaled to an enemy count.
#include <filesystem>
#include <memory>

#include "content/Game.h"
#include "content/arena/Arena.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"

namespace bench {

inline constexpr int kBenchScene = 10;

// An engine with its data in the temporary directory's `folder` and the blank
// scene `scene` loaded; `withGame` registers the game's prefabs before.
inline std::unique_ptr<engine::Engine> StartEngine(const char* folder, const char* scene, bool withGame) {
    engine::EngineSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / folder;
    auto e = std::make_unique<engine::Engine>(settings);
    if (withGame) content::RegisterGame(*e);
    e->RegisterScene(kBenchScene, scene, [] {});
    e->LoadScene(kBenchScene);
    return e;
}

// Drops the engine, then resets what it left in statics for the next run.
inline void StopEngine(std::unique_ptr<engine::Engine>& e) {
    e.reset();
    engine::ResetStatics();
}

// The arena for `enemies`: a tenth as many obstacles around a ring that
// widens with the count, so the density is about the same at every size.
inline content::ArenaOptions ArenaFor(int enemies) {
    content::ArenaOptions o;
    o.enemies = enemies;
    o.obstacles = enemies / 10;
    o.innerRadius = 10;
    o.outerRadius = 10 + static_cast<float>(enemies) / 50;
    o.obstacleRadius = o.outerRadius + 5;
    return o;
}

}  // namespace bench

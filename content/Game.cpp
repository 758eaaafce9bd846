#include "content/Game.h"

#include "content/scenes/Scenes.h"

namespace content {

void RegisterGame(engine::Engine& engine, GameSetup setup) {
    engine.RegisterScene(kBootstrapScene, "Bootstrap", [setup] { BuildBootstrapScene(setup); });
    engine.RegisterScene(kEntryScene, "Entry", BuildEntryScene);
    engine.RegisterScene(kBaseScene, "Base", [setup] { BuildBaseScene(setup); });
}

}  // namespace content

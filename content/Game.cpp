#include "content/Game.h"

#include "content/scenes/Scenes.h"

namespace content {

void RegisterGame(engine::Engine& engine) {
    engine.RegisterScene(kBootstrapScene, "Bootstrap", BuildBootstrapScene);
    engine.RegisterScene(kEntryScene, "Entry", BuildEntryScene);
    engine.RegisterScene(kBaseScene, "Base", BuildBaseScene);
}

}  // namespace content

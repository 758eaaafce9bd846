/*
 * Registers the prefabs first, then the scenes, whose builders are stored as callbacks holding
 * their own copy of the setup where they need it. A DefinitionError from the combat or economy
 * prefabs is logged and registration carries on with the next group. Other exceptions reach the
 * caller.
 */
#include "content/Game.h"

#include "content/definitions/Definition.h"
#include "content/devtools/DevTools.h"
#include "content/economy/EconomyPrefabs.h"
#include "content/enemies/CombatPrefabs.h"
#include "content/scenes/Scenes.h"

namespace content {

void RegisterGame(engine::Engine& engine, GameSetup setup) {
    try {
        RegisterCombatPrefabs(engine, setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string(e.what()) + "; no enemies or bullets are registered");
    }
    try {
        RegisterEconomyPrefabs(engine, setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string(e.what()) +
                                "; no pick-ups, items, zones or price labels are registered");
    }
    RegisterLogConsolePrefabs(engine);
    engine.RegisterScene(kBootstrapScene, "Bootstrap", [setup] { BuildBootstrapScene(setup); });
    // Both branches register under kEntryScene, so one setup gets exactly one builder for that
    // index.
    if (setup.demo)
        engine.RegisterScene(kEntryScene, "Demo", [] { BuildDemoScene(); });
    else
        engine.RegisterScene(kEntryScene, "Entry", [setup] { BuildEntryScene(setup); });
    engine.RegisterScene(kBaseScene, "Base", [setup] { BuildBaseScene(setup); });
    RegisterDungeonScenes(engine, setup);
}

}  // namespace content

// A dungeon scene: what every game scene has, with the gun; the floor and
// walls; the enemy movement system and pools; the run's manager and
// countdown; the spawners and the boss under their spawn manager; the chests
// under theirs with the chest and boss displays; the exit a
// few metres from the start with its popup; and the ending popup.
#include <string>

#include "app/popups/PopupHider.h"
#include "content/definitions/Definition.h"
#include "content/dungeon/DungeonDefinitions.h"
#include "content/dungeon/DungeonFixtures.h"
#include "content/enemies/CombatLayers.h"
#include "content/enemies/CombatPrefabs.h"
#include "content/scenes/PopupParts.h"
#include "content/scenes/Scenes.h"
#include "game/dungeon/BossDisplayer.h"
#include "game/dungeon/ChestDisplayer.h"
#include "game/dungeon/DungeonChest.h"
#include "game/dungeon/DungeonChestManager.h"
#include "game/dungeon/DungeonExit.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/DungeonTimer.h"
#include "game/dungeon/EndingPopup.h"
#include "game/dungeon/EnemySpawnManager.h"
#include "game/dungeon/EnemySpawner.h"
#include "game/dungeon/ExitDungeonPopup.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/ui/Canvas.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// A floor of 64 x 84 m and walls around it, on the obstacle layer (enemies
// steer around them and spawners place nothing beyond them).
void BuildDungeonGround() {
    // Boxes are placed by their centre. The floor is 1 m thick at y -0.5, so its top is y 0, and
    // the walls, 3 m high at y 1.5, stand exactly on it. Only boxes flagged as obstacles go on the
    // obstacle layer; the floor must stay off it, or the spawners' obstacle mask would match the
    // ground everywhere.
    auto box = [](const char* name, Vector3 center, Vector3 size, bool obstacle) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(center);
        if (obstacle) g->SetLayer(kObstacleLayer);
        g->AddComponent<engine::BoxCollider>()->SetSize(size);
    };
    box("Floor", {0, -0.5f, 0}, {70, 1, 90}, false);
    // The walls are 1 m thick, and each is 1 m longer than the span it closes so that the corners
    // have no gap: 65 m reaches x -32.5 to 32.5, the outer faces of the east and west walls.
    box("WallNorth", {0, 1.5f, 42}, {65, 3, 1}, true);
    box("WallSouth", {0, 1.5f, -42}, {65, 3, 1}, true);
    box("WallEast", {32, 1.5f, 0}, {1, 3, 85}, true);
    box("WallWest", {-32, 1.5f, 0}, {1, 3, 85}, true);
}

// Turns one definition into a spawner object under the manager. Ordinary spawners and the boss
// both come through here, so a change affects both.
void BuildSpawner(GameObject& manager, const SpawnerDefinition& d, const std::string& name) {
    GameObject* g = GameObject::Create(name.c_str(), &manager.transform());
    g->transform().SetPosition(d.position);
    auto* s = g->AddComponent<game::EnemySpawner>();
    s->spawnRadius = d.spawnRadius;
    s->maxSpawnDistance = d.maxSpawnDistance;
    s->spawnDistanceCheckGap = d.spawnDistanceCheckGap;
    s->respawnCooldown = d.respawnCooldown;
    // The mask holds one bit per layer, so the layer's index has to be shifted: layer 3, for
    // example, would give 8, not 3.
    s->obstacleLayerMask = 1 << kObstacleLayer;
    for (const EnemyEntryDefinition& e : d.enemies) {
        // Recipes are looked up under "Enemy." plus the kind, so a kind in the file must match a
        // combat recipe's name without that prefix. An unknown kind is logged and does not throw,
        // so the spawner's other entries still work.
        auto recipe = CombatRecipe("Enemy." + e.kind);
        if (!recipe) {
            engine::Debug::LogError(std::string(kDungeonsFile) + ": " + name + ": no enemy kind '" + e.kind +
                                    "'; the entry is left out");
            recipe = nullptr;
        }
        // An entry left out keeps its place, so the death record's indexes stay.
        s->spawnInfo.push_back({recipe, recipe ? e.count : 0, e.maxHp, e.speed});
    }
}

// Each spawner has its own try block, so a bad definition costs that spawner and no other.
void BuildSpawners(const Definition& scene) {
    GameObject* root = GameObject::Create("EnemySpawnManager");
    root->AddComponent<game::EnemySpawnManager>();
    const Definition list = scene["spawners"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            // The definition is read before BuildSpawner is entered, so a read error leaves no
            // half-made object behind. The name uses the position in the file: if entry 1 fails,
            // the scene has Spawner0 and Spawner2, and the names still point to the right entries.
            BuildSpawner(*root, ReadSpawner(list[i]), "Spawner" + std::to_string(i));
        } catch (const DefinitionError& e) {
            engine::Debug::LogError(std::string("A spawner is not built: ") + e.what());
        }
    }
    try {
        // The boss is a spawner like the others under the same manager, told apart here by its
        // name and by its own section of the file.
        BuildSpawner(*root, ReadBoss(scene["boss"]), "BossSpawner");
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The boss is not built: ") + e.what());
    }
}

void BuildChest(GameObject& manager, const ChestDefinition& d, const std::string& name) {
    GameObject* g = GameObject::Create(name.c_str(), &manager.transform());
    g->transform().SetPosition(d.position);
    auto* box = g->AddComponent<engine::BoxCollider>();
    // A trigger reports what enters it without blocking movement.
    box->SetTrigger(true);
    box->SetSize({1.6f, 1.2f, 1.2f});
    // The centre is half the height, 0.6 of 1.2, so the box rests on the chest's origin instead of
    // sinking halfway below it.
    box->SetCenter({0, 0.6f, 0});
    auto* chest = g->AddComponent<game::DungeonChest>();
    chest->dropsItem = d.dropsItem;
    chest->itemType = d.itemType;
    chest->itemStatBonus = d.itemStatBonus;
    chest->itemPrefab = d.itemPrefab;
    chest->collectableReward = ChestRewardRecipe(d.collectableReward);
    GameObject* model = GameObject::Create("Model", &g->transform());
    model->AddComponent<engine::MeshRenderer>();
    auto* animator = model->AddComponent<engine::Animator>();
    animator->AddState(0, "Closed", 1);
    animator->AddState(0, "Open", 0.7f);
    // The cover is a child of the model, so it follows the model's movement, and the chest gets
    // its transform as well. The glow below hangs on the chest itself and stays put when the model
    // moves.
    GameObject* cover = GameObject::Create("Cover", &model->transform());
    cover->transform().SetLocalPosition({0, 1, -0.5f});
    cover->AddComponent<engine::MeshRenderer>();
    chest->chestCover = &cover->transform();
    auto* glow = GameObject::Create("Glow", &g->transform())->AddComponent<engine::ParticleSystem>();
    // One burst of 1.5 s that stays silent until something plays it.
    glow->main.loop = false;
    glow->main.duration = 1.5f;
    glow->main.playOnAwake = false;
}

void BuildChests(const Definition& scene) {
    GameObject* root = GameObject::Create("DungeonChestManager");
    // The manager holds a health recipe of its own, apart from the reward that each chest takes
    // from its definition.
    root->AddComponent<game::DungeonChestManager>()->healthCollectableRecipe = ChestRewardRecipe("Health");
    const Definition list = scene["chests"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            BuildChest(*root, ReadChest(list[i], engine::Engine::Current()), "Chest" + std::to_string(i));
        } catch (const DefinitionError& e) {
            engine::Debug::LogError(std::string("A chest is not built: ") + e.what());
        }
    }
}

void BuildExitPopup(GameObject* canvas) {
    GameObject* panel = nullptr;
    // Popup() creates the panel and returns it through the last argument, so the title and buttons
    // can only be added after this call.
    auto* popup =
        Popup<game::ExitDungeonPopup>("ExitDungeonPopup", canvas, kCenter, {0, 0}, {900, 700}, true, &panel);
    Label("Title", panel, {0, 200}, "LEAVE THE DUNGEON?");
    // The button centres are 400 units apart and each button is 320 wide, which leaves 80 units
    // between them. Widening a button means moving both.
    popup->yesButton = Button("YesButton", panel, kCenter, {-200, -150}, {320, 140});
    Label("Text", popup->yesButton->gameObject(), {0, 0}, "YES");
    popup->noButton = Button("NoButton", panel, kCenter, {200, -150}, {320, 140});
    Label("Text", popup->noButton->gameObject(), {0, 0}, "NO");
}

void BuildEndingPopup(GameObject* canvas) {
    GameObject* panel = nullptr;
    auto* popup = Popup<game::EndingPopup>("EndingPopup", canvas, kCenter, {0, 0}, {900, 1000}, true, &panel);
    Label("Title", panel, {0, 300}, "DUNGEON CLEARED");
    // The logo does not catch taps, unlike the button below it.
    popup->logo = Element("Logo", panel, kCenter, {0, 80}, {400, 240}, false);
    popup->button = Button("ContinueButton", panel, kCenter, {0, -300}, {400, 140});
    Label("Text", popup->button->gameObject(), {0, 0}, "CONTINUE");
}

// The countdown, top centre of the heads-up canvas.
void BuildTimer() {
    GameObject* hud = GameObject::Create("DungeonHud");
    // Order 20 is above the damage numbers at 3 and below the popups at 30, so an open popup
    // covers the countdown.
    hud->AddComponent<engine::Canvas>()->sortingOrder = 20;
    hud->AddComponent<engine::RectTransform>()->Stretch();
    auto* scaler = hud->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    auto label = [&](const char* name, engine::Vector2 at) {
        // The anchor is the middle of the top edge, so a negative y moves a label down from the
        // top. With heights of 100, the timer at -140 and the two displays at -260 are 20 units
        // apart vertically.
        auto* t = Element(name, hud, {0.5f, 1}, at, {300, 100}, false)->AddComponent<engine::Text>();
        t->raycastTarget = false;
        return t;
    };
    engine::Text* timer = label("DungeonTimer", {0, -140});
    // Each display component sits on the same object as the text it is given to write.
    timer->gameObject()->AddComponent<game::DungeonTimer>()->timerText = timer;
    engine::Text* chests = label("ChestDisplay", {-260, -260});
    chests->gameObject()->AddComponent<game::ChestDisplayer>()->infoText = chests;
    engine::Text* boss = label("BossDisplay", {260, -260});
    boss->gameObject()->AddComponent<game::BossDisplayer>()->infoText = boss;
}

}  // namespace

// Builds the dungeon scene of the given build index. Everything the run and the layout need is
// read first and the objects are created afterwards, so a bad file gives a plain game scene with
// the gun and not half a dungeon.
void BuildDungeonScene(const GameSetup& setup, int buildIndex) {
    // Declared outside the try block because the spawners and chests are read from it further
    // down. The empty object is only a starting value, replaced by the loaded file.
    Definition file = Definition::Parse("{}", kDungeonsFile);
    DungeonRunDefinition run;
    DungeonSceneDefinition scene;
    // Kept after the search for the same reason: it selects the scene entry that the spawners and
    // chests come from.
    std::size_t sceneIndex = 0;
    try {
        file = LoadDungeons(setup.dataFolder);
        run = ReadDungeonRun(file, engine::Engine::Current());
        const Definition scenes = file["scenes"];
        for (sceneIndex = 0; sceneIndex < scenes.size(); ++sceneIndex)
            if (scenes[sceneIndex]["buildIndex"].Int() == buildIndex) break;
        // The loop stops at the match, so an index equal to the size means none was found: with
        // three scenes and no match it ends at 3.
        if (sceneIndex == scenes.size())
            scenes.Fail("has no scene of build index " + std::to_string(buildIndex));
        scene = ReadDungeonScene(scenes[sceneIndex]);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The dungeon is not built: ") + e.what());
        // This path returns, so the base scene is built once whichever way the read goes.
        BuildGameScene(setup, PlayerAttack::Ranged);
        return;
    }
    // The base scene comes first: it returns the canvas that the exit and ending popups are
    // attached to, and the search below can then find a pooling manager it may have made.
    GameObject* popups = BuildGameScene(setup, PlayerAttack::Ranged, scene.start);
    BuildDungeonGround();

    // The player's bullets join the pick-ups' pools (the spawners add their enemies').
    auto* pools = engine::Engine::Current().FindObjectOfType<ovrel::PoolingManager>(true);
    // A second manager is created only when the scene has none, so the recipes collect in one
    // place.
    if (!pools) pools = GameObject::Create("PoolingManager")->AddComponent<ovrel::PoolingManager>();
    // A missing bullet recipe is not added, so the list gets no null entry from here.
    if (auto bullet = CombatRecipe("PlayerBullet")) pools->poolRecipes.push_back(bullet);
    try {
        auto* system = GameObject::Create("EnemyMovementSystem")->AddComponent<game::EnemyMovementSystem>();
        // If this throws, the system object already exists and stays in the scene, and the rest of
        // the dungeon is still built.
        ConfigureMovementSystem(*system, setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The enemy movement system is not configured: ") + e.what());
    }

    auto* manager = GameObject::Create("DungeonManager")->AddComponent<game::DungeonManager>();
    // These settings apply to the whole run and come from the file's run definition, not from the
    // entry of this scene.
    manager->timePerTicket = run.timePerTicket;
    manager->dungeonSceneIndexes = run.dungeonSceneIndexes;
    manager->healthIncreasePerLoop = run.healthIncreasePerLoop;
    manager->speedIncreasePerLoop = run.speedIncreasePerLoop;

    BuildSpawners(file["scenes"][sceneIndex]);
    BuildChests(file["scenes"][sceneIndex]);

    GameObject* exit = GameObject::Create("DungeonExit");
    exit->transform().SetPosition(scene.exit);
    exit->AddComponent<game::DungeonExit>();
    BuildInteractionZone(*exit, 1);

    BuildTimer();
    BuildExitPopup(popups);
    BuildEndingPopup(popups);
}

// Makes the dungeon scenes loadable by build index. The file is used here only for each scene's
// index and name; BuildDungeonScene reads it again whenever a scene is built.
void RegisterDungeonScenes(engine::Engine& engine, const GameSetup& setup) {
    // Done before the file is opened, so the prefabs are registered even when the file cannot be
    // read.
    RegisterDungeonPrefabs(engine);
    try {
        const Definition scenes = LoadDungeons(setup.dataFolder)["scenes"];
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            const int index = scenes[i]["buildIndex"].Int();
            // The engine keeps this function and calls it later, after this loop has ended, so
            // setup and index are captured by copy. A reference to index would dangle.
            engine.RegisterScene(index, scenes[i]["name"].String(),
                                 [setup, index] { BuildDungeonScene(setup, index); });
        }
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string(e.what()) + "; no dungeon scenes are registered");
    }
}

}  // namespace content

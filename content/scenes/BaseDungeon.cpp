// The base's side of the dungeons: the run's manager with the point the
// player comes back to, the door and the ticket trader with their popups,
// and the crystal.
#include "app/popups/PopupHider.h"
#include "content/definitions/Definition.h"
#include "content/dungeon/DungeonDefinitions.h"
#include "content/dungeon/DungeonFixtures.h"
#include "content/scenes/PopupParts.h"
#include "content/scenes/Scenes.h"
#include "game/base/InteractableAccessor.h"
#include "game/dungeon/CenterCrystal.h"
#include "game/dungeon/DungeonDoor.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/DungeonTicketPopup.h"
#include "game/dungeon/DungeonTicketTrader.h"
#include "game/dungeon/EnterDungeonPopup.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"

namespace content {

using engine::GameObject;

namespace {

// Creates the object at the top of the scene, so the authored position is a world position.
GameObject* Fixture(const char* name, engine::Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    return g;
}

// A popup's close button, top right of its panel.
void CloseButton(GameObject* panel) {
    // Closing needs no wiring in the popup: the hider sits on the button's own object. With a
    // centred pivot, the 110 wide button at -70 keeps 15 units clear of the panel's top and right
    // sides.
    Button("CloseButton", panel, {1, 1}, {-70, -70}, {110, 110})
        ->gameObject()
        ->AddComponent<ovrel::PopupHider>();
}

void BuildEnterPopup(GameObject* canvas) {
    // Popup hands the panel back through its last argument. The parts are made on that panel and
    // not on the canvas, so it has to be called before them.
    GameObject* panel = nullptr;
    auto* popup = Popup<game::EnterDungeonPopup>("EnterDungeonPopup", canvas, kCenter, {0, 0}, {900, 800},
                                                 true, &panel);
    Label("Title", panel, {0, 280}, "DUNGEON");
    popup->infoText = Label("InfoText", panel, {0, 100}, "");
    // Shares its place with the buy button below, so the two overlap whenever both are visible.
    // Moving one means moving the other.
    popup->notEnoughText = Label("NotEnoughText", panel, {0, -200}, "");
    popup->buyButton = Button("BuyButton", panel, kCenter, {0, -200}, {400, 140});
    Label("Text", popup->buyButton->gameObject(), {0, 0}, "ENTER");
    CloseButton(panel);
}

// Laid out like the enter popup, with the gem cost in place of the info text; the refusal text and
// the buy button share one place here too.
void BuildTicketPopup(GameObject* canvas) {
    GameObject* panel = nullptr;
    auto* popup = Popup<game::DungeonTicketPopup>("DungeonTicketPopup", canvas, kCenter, {0, 0}, {900, 800},
                                                  true, &panel);
    Label("Title", panel, {0, 280}, "DUNGEON TICKET");
    popup->gemCostText = Label("GemCostText", panel, {0, 100}, "");
    popup->notEnoughText = Label("NotEnoughText", panel, {0, -200}, "");
    popup->buyButton = Button("BuyButton", panel, kCenter, {0, -200}, {400, 140});
    Label("Text", popup->buyButton->gameObject(), {0, 0}, "BUY");
    CloseButton(panel);
}

// The crystal under the interactable accessor, where the tutorial finds the
// base's controllers: a trigger the player mines it from, the spinning mesh
// and its drifting glow.
void BuildCrystal(const BaseDungeonDefinition& base) {
    // Without an accessor in the scene the crystal is still built, but at the top of the scene.
    auto* accessor = engine::Engine::Current().FindObjectOfType<game::InteractableAccessor>(true);
    GameObject* g = GameObject::Create("CenterCrystal", accessor ? &accessor->transform() : nullptr);
    // Set as a world position after parenting, so the authored point holds wherever the accessor
    // stands.
    g->transform().SetPosition(base.crystalPosition);
    auto* trigger = g->AddComponent<engine::SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(base.crystalTriggerRadius);
    // The sphere's centre is 1 above the crystal's origin, so its reach at the height of the
    // origin is a little under the radius: a radius of 3 gives the root of 9 - 1, about 2.83.
    trigger->SetCenter({0, 1, 0});
    auto* crystal = g->AddComponent<game::CenterCrystal>();
    crystal->rotationSpeed = base.crystalRotationSpeed;
    crystal->gemThrowRadius = base.gemThrowRadius;
    // The mesh is a child of its own, so it can turn without turning the trigger. The glow hangs
    // under the mesh and moves along with it.
    GameObject* mesh = GameObject::Create("Mesh", &g->transform());
    mesh->transform().SetLocalPosition({0, 1.2f, 0});
    mesh->AddComponent<engine::MeshRenderer>();
    crystal->mesh = &mesh->transform();
    crystal->hitFXRecipe = CrystalHitRecipe();
    auto* glow = GameObject::Create("Glow", &mesh->transform())->AddComponent<engine::ParticleSystem>();
    glow->main.loop = true;
    glow->main.playOnAwake = true;
    crystal->glowPc = glow;
}

}  // namespace

// Both definitions are read before the first object is made, so the door, trader, crystal and
// manager appear together or not at all. An error is logged and the rest of the base goes on
// loading.
void BuildBaseDungeonFixtures(const GameSetup& setup, GameObject* popupCanvas) {
    DungeonRunDefinition run;
    BaseDungeonDefinition base;
    try {
        const Definition file = LoadDungeons(setup.dataFolder);
        run = ReadDungeonRun(file, engine::Engine::Current());
        base = ReadBaseDungeon(file);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The dungeon door, trader and crystal are not built: ") +
                                e.what());
        return;
    }
    // Made before the manager, which keeps only a pointer to this object's transform; the object
    // has to exist for as long as the manager uses the point.
    GameObject* doorPoint = Fixture("DungeonDoorPoint", base.dungeonDoorPoint);
    auto* manager = GameObject::Create("DungeonManager")->AddComponent<game::DungeonManager>();
    manager->timePerTicket = run.timePerTicket;
    manager->dungeonSceneIndexes = run.dungeonSceneIndexes;
    manager->healthIncreasePerLoop = run.healthIncreasePerLoop;
    manager->speedIncreasePerLoop = run.speedIncreasePerLoop;
    manager->dungeonDoorPoint = &doorPoint->transform();

    GameObject* door = Fixture("DungeonDoor", base.doorPosition);
    door->AddComponent<game::DungeonDoor>()->minEnteranceCost = base.minEnteranceCost;
    // The zone is built onto the door's own object, after the door component and its cost are in
    // place; the trader below follows the same order.
    BuildInteractionZone(*door, base.doorInteractionDuration);

    GameObject* traderObject = Fixture("DungeonTicketTrader", base.traderPosition);
    auto* trader = traderObject->AddComponent<game::DungeonTicketTrader>();
    trader->firstTicketCost = base.firstTicketCost;
    trader->ticketCost = base.ticketCost;
    trader->ticketReward = base.ticketReward;
    BuildInteractionZone(*traderObject, base.traderInteractionDuration);
    BuildCrystal(base);

    // A null canvas is allowed: the fixtures above are built all the same, just without the two
    // popups.
    if (popupCanvas) {
        BuildEnterPopup(popupCanvas);
        BuildTicketPopup(popupCanvas);
    }
}

}  // namespace content

// The base's side of the dungeons: the run's manager with the point the
// player comes back to, the door and the ticket trader with their popups,
// and the crystal.
#include "app/popups/PopupHider.h"
#include "content/definitions/Definition.h"
#include "content/dungeon/DungeonDefinitions.h"
#include "content/dungeon/DungeonFixtures.h"
#include "content/scenes/PopupParts.h"
#include "content/scenes/Scenes.h"
#include "game/dungeon/DungeonDoor.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/DungeonTicketPopup.h"
#include "game/dungeon/DungeonTicketTrader.h"
#include "game/dungeon/EnterDungeonPopup.h"
#include "platform/engine/core/Log.h"

namespace content {

using engine::GameObject;

namespace {

GameObject* Fixture(const char* name, engine::Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    return g;
}

// A popup's close button, top right of its panel.
void CloseButton(GameObject* panel) {
    Button("CloseButton", panel, {1, 1}, {-70, -70}, {110, 110})
        ->gameObject()
        ->AddComponent<ovrel::PopupHider>();
}

void BuildEnterPopup(GameObject* canvas) {
    GameObject* panel = nullptr;
    auto* popup = Popup<game::EnterDungeonPopup>("EnterDungeonPopup", canvas, kCenter, {0, 0}, {900, 800},
                                                 true, &panel);
    Label("Title", panel, {0, 280}, "DUNGEON");
    popup->infoText = Label("InfoText", panel, {0, 100}, "");
    popup->notEnoughText = Label("NotEnoughText", panel, {0, -200}, "");
    popup->buyButton = Button("BuyButton", panel, kCenter, {0, -200}, {400, 140});
    Label("Text", popup->buyButton->gameObject(), {0, 0}, "ENTER");
    CloseButton(panel);
}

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

}  // namespace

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
    GameObject* doorPoint = Fixture("DungeonDoorPoint", base.dungeonDoorPoint);
    auto* manager = GameObject::Create("DungeonManager")->AddComponent<game::DungeonManager>();
    manager->timePerTicket = run.timePerTicket;
    manager->dungeonSceneIndexes = run.dungeonSceneIndexes;
    manager->healthIncreasePerLoop = run.healthIncreasePerLoop;
    manager->speedIncreasePerLoop = run.speedIncreasePerLoop;
    manager->dungeonDoorPoint = &doorPoint->transform();

    GameObject* door = Fixture("DungeonDoor", base.doorPosition);
    door->AddComponent<game::DungeonDoor>()->minEnteranceCost = base.minEnteranceCost;
    BuildInteractionZone(*door, 1.5f, base.doorInteractionDuration);

    GameObject* traderObject = Fixture("DungeonTicketTrader", base.traderPosition);
    auto* trader = traderObject->AddComponent<game::DungeonTicketTrader>();
    trader->firstTicketCost = base.firstTicketCost;
    trader->ticketCost = base.ticketCost;
    trader->ticketReward = base.ticketReward;
    BuildInteractionZone(*traderObject, 1.5f, base.traderInteractionDuration);

    if (popupCanvas) {
        BuildEnterPopup(popupCanvas);
        BuildTicketPopup(popupCanvas);
    }
}

}  // namespace content

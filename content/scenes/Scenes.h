#pragma once
// Builders of the authored scenes.
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "platform/engine/core/GameObject.h"

namespace ovrel {
class PoolingManager;
}

namespace Orv::TrevicSDK::Runtime::_Trevic {
class TrevicConfigObject;
}

namespace content {

// The player's attack: the pickaxe of the base (its crystal) or the gun of
// the dungeons and the arena.
enum class PlayerAttack { Melee, Ranged };

// The SDK's bootstrap scene: a TrevicInitializer with the authored
// configuration, which starts the SDK and then opens the entry scene.
void BuildBootstrapScene(const GameSetup& setup);
// The entry scene: the entry handler, the SDK initializer, the analytics
// bridge, the ads object and the loading screen, all kept across loads.
void BuildEntryScene(const GameSetup& setup);
// The home base: what every game scene has (below), the ground, and the
// dungeon door, ticket trader and crystal with their popups.
void BuildBaseScene(const GameSetup& setup);
// What every game scene has: the game manager, input, the touch surface and
// joystick, cameras, audio, the economy managers, the player (with `attack`,
// at `playerAt` or where player.json puts it), the resource counters, the
// pick-ups, the damage numbers and the popup layer, whose canvas it returns
// for the scene's own popups.
engine::GameObject* BuildGameScene(const GameSetup& setup, PlayerAttack attack,
                                   std::optional<engine::Vector3> playerAt = {});
// A dungeon scene, the one of dungeons.json listed with `buildIndex`.
void BuildDungeonScene(const GameSetup& setup, int buildIndex);
// The base's dungeon manager, door and trader (with the enter and ticket
// popups on `popupCanvas`) and the crystal, from dungeons.json; a broken
// definition leaves them out with one error line naming the file and member.
void BuildBaseDungeonFixtures(const GameSetup& setup, engine::GameObject* popupCanvas);
// The dungeon scenes of dungeons.json, by build index, and the crystal's hit
// effect; a broken file registers no scene, with one error line.
void RegisterDungeonScenes(engine::Engine& engine, const GameSetup& setup);

// Parts of the game scenes. BuildPlayer and BuildResourceHud throw
// DefinitionError, having built nothing, when their definition is missing or
// malformed; the follower goes onto `followCamera` when one is given; the
// player stands at `spawnAt`, or where player.json puts it.
void BuildPlayer(const GameSetup& setup, engine::GameObject* followCamera,
                 PlayerAttack attack = PlayerAttack::Ranged, std::optional<engine::Vector3> spawnAt = {});
void BuildResourceHud(const GameSetup& setup);
// The player's animator states and events, effects, material overrider and
// health bar (presentation.json); throws DefinitionError, having added
// nothing, when the definition is missing or malformed.
void BuildPlayerPresentation(engine::GameObject* player, const GameSetup& setup);
// The damage text prefab (presentation.json), a screen canvas whose
// full-screen area holds the texts' pool (a parented recipe of `pools`, so
// call it in the same build) and the manager that shows them; throws
// DefinitionError, having built nothing, when the definition is missing or
// malformed.
void BuildDamageNumbers(const GameSetup& setup, ovrel::PoolingManager& pools);
void BuildEconomyManagers();
// The pools, the pick-up spawn manager and movement system (from
// pickups.json) and the interactable accessor; throws DefinitionError when
// the movement system's definition is missing or malformed, the rest built.
void BuildPickups(const GameSetup& setup);
// The farm under the interactable accessor and its buying popups (from
// farm.json); throws DefinitionError, having built nothing, when the
// definition is missing or malformed.
void BuildFarm(const GameSetup& setup);
// The lab (door, workshop, spaceship) and the workbench under the
// interactable accessor, and the repair station popup (from lab.json);
// throws DefinitionError, having built nothing, when the definition is
// missing or malformed.
void BuildLab(const GameSetup& setup);
// The quest manager with the chain of quests.json, the quest panel and the
// tutorial (content/scenes/BaseQuests.cpp); throws DefinitionError, having
// built nothing, when the chain is missing or malformed.
void BuildQuests(const GameSetup& setup);
// The floor of the base and the walls around it.
void BuildGround();
// The base scene's popups, their manager and the settings controls.
engine::GameObject* BuildPopupLayer();
// A scene's own UI event system, which gives way to one already live.
void BuildEventSystem();
// The SDK's demo screen (build index 1 of `play --demo`).
void BuildDemoScene();

// The ads object of the entry scene: the provider of the setup's choice, the
// ads manager and the ads event manager, kept across scene loads.
void BuildAdsObject(const GameSetup& setup);
// The rewarded resource offer's canvas of the entry scene, kept across loads
// (from ads.json); a broken definition, a rewarded request without a
// placement among them, logs an error and builds nothing.
void BuildResourceOffer(const GameSetup& setup);
// The interstitial break of a game scene with its countdown panel (from
// ads.json); a broken definition logs an error and builds nothing.
void BuildInterstitialBreak(const GameSetup& setup);

// The authored SDK configuration with the settings file (see GameSetup) laid
// over it. A file that cannot be read is logged and leaves the rest in place.
// The settings file may hold "deployment": {"apiHost", "eventHost",
// "connectTo", "caBundle"}, which is taken out and applied (see
// ApplySdkDeployment) before the rest is laid over the configuration.
std::shared_ptr<Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject> LoadSdkConfiguration(
    const GameSetup& setup);
// Where the analytics service is: its API and event hosts (host names; empty
// fails every request), "connectTo" ({"host:port": loopback port}) and the
// CA bundle's path. A member that does not fit is logged by name (never by
// value) and ignored; false then.
bool ApplySdkDeployment(const nlohmann::json& deployment, std::string_view source);

}  // namespace content

#pragma once
// Builders of the authored scenes.
#include <memory>

#include "content/Game.h"
#include "platform/engine/core/GameObject.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {
class TrevicConfigObject;
}

namespace content {

// The SDK's bootstrap scene: a TrevicInitializer with the authored
// configuration, which starts the SDK and then opens the entry scene.
void BuildBootstrapScene(const GameSetup& setup);
// The entry scene: the entry handler, the SDK initializer, the analytics
// bridge, the ads object and the loading screen, all kept across loads.
void BuildEntryScene(const GameSetup& setup);
// The home base: input, cameras, audio, the ground, the player and the
// resource counters (from player.json and resources.json in the data folder).
void BuildBaseScene(const GameSetup& setup);

// Parts of the base scene. BuildPlayer and BuildResourceHud throw
// DefinitionError, having built nothing, when their definition is missing or
// malformed; the follower goes onto `followCamera` when one is given.
void BuildPlayer(const GameSetup& setup, engine::GameObject* followCamera);
void BuildResourceHud(const GameSetup& setup);
void BuildEconomyManagers();
// The pools, the pick-up spawn manager and movement system (from
// pickups.json) and the interactable accessor; throws DefinitionError when
// the movement system's definition is missing or malformed, the rest built.
void BuildPickups(const GameSetup& setup);
// The floor of the base and the walls around it.
void BuildGround();
// The base scene's popups, their manager and the settings controls.
void BuildPopupLayer();
// A scene's own UI event system, which gives way to one already live.
void BuildEventSystem();

// The ads object of the entry scene: the provider of the setup's choice, the
// ads manager and the ads event manager, kept across scene loads.
void BuildAdsObject(const GameSetup& setup);
// The interstitial break of a game scene with its countdown panel (from
// ads.json); a broken definition logs an error and builds nothing.
void BuildInterstitialBreak(const GameSetup& setup);

// The authored SDK configuration with the settings file (see GameSetup) laid
// over it. A file that cannot be read is logged and leaves the rest in place.
std::shared_ptr<Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject> LoadSdkConfiguration(
    const GameSetup& setup);

}  // namespace content

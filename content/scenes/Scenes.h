#pragma once
// Builders of the authored scenes.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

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
// The floor of the base and the walls around it.
void BuildGround();
// The base scene's popups, their manager and the settings controls.
void BuildPopupLayer();

// The ads object of the entry scene: the provider of the setup's choice, the
// ads manager and the ads event manager, kept across scene loads.
void BuildAdsObject(const GameSetup& setup);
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

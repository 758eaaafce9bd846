/*
 * Start sends one round of sample calls through the facade, and OnGUI then both draws the controls
 * and handles their clicks, since a button call returns whether it was pressed. The two ad buttons
 * run a check first and ask for the ad from the check's success callback, ending in a log line.
 * The two text fields keep their contents in the component's public strings, which GetRemoteConfig
 * reads and writes.
 */
#include "sdk/TrevicDemoScript.h"

#include <limits>

#include "platform/engine/core/Log.h"
#include "platform/engine/io/Screen.h"
#include "platform/engine/ui/DebugGui.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicEventLabels.h"

namespace Orv::TrevicSDK::Runtime::_Trevic::Demo {

namespace {
using engine::DebugGui;

// A rect in fractions of the screen's width (x, width) and height (y, height).
engine::Rect Place(float x, float y, float width, float height) {
    // The size is read on each call, so the layout follows a changed screen. On a 1000 x 2000
    // screen, Place(0.10f, 0.15f, 0.80f, 0.08f) gives x 100, y 300, width 800 and height 160.
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    return {x * w, y * h, width * w, height * h};
}

void LogClick(const char* button) {
    engine::Debug::Log(std::string("TrevicDemo: ") + button + " clicked");
}
}  // namespace

void TrevicDemoScript::Start() {
    Trevic& trevic = Trevic::Instance();
    const TrevicParameters placement = {{"placement", "DemoScript"}};
    trevic.ANALYTICS_CustomEvent("TrevicDemo:WithValue", 3.0f);
    // NaN compares unequal even to itself, so a receiver cannot recognise this value with ==.
    trevic.ANALYTICS_CustomEvent("TrevicDemo:WithoutValue", std::numeric_limits<float>::quiet_NaN());
    // ToString returns a string_view, hence the std::string around it before the +. The name sent
    // is "Trevic_Custom:TrevicDemo:Dictionary", while the last call of Start sends the same
    // parameters without the label.
    trevic.ANALYTICS_CustomEvent(
        std::string(ToString(EventStructure::TrevicEventLabels::Trevic_Custom)) + ":TrevicDemo:Dictionary",
        placement);
    trevic.ANALYTICS_ProgressionEvents().LevelStart(1);
    trevic.ANALYTICS_ProgressionEvents().LevelFail(1);
    trevic.ANALYTICS_GameEconomyEvents.Earned_Soft_Currency(12, "gold", "levelComplete");
    trevic.ANALYTICS_ProgressionEvents().TutorialStart("BasicMovement");
    trevic.ANALYTICS_CustomEvent("TrevicDemo:Dictionary", placement);
}

void TrevicDemoScript::OnGUI() {
    DebugGui::SetBackgroundColor({0, 0, 1, 1});
    // The cast drops the fraction: a width of 1080 gives 37.8 and so size 37.
    DebugGui::SetButtonFontSize(static_cast<int>(static_cast<float>(engine::Screen::width()) * 0.035f));
    if (DebugGui::Button(Place(0.10f, 0.15f, 0.80f, 0.08f), "Show Rewarded")) {
        LogClick("Show Rewarded");
        ShowRewarded();
    }
    if (DebugGui::Button(Place(0.10f, 0.25f, 0.80f, 0.08f), "Show Interstitial")) {
        LogClick("Show Interstitial");
        ShowInterstitial();
    }
    // The two banner buttons share a row: 0.10 to 0.45 and 0.55 to 0.90, in line with the outer
    // edges of the full-width controls.
    if (DebugGui::Button(Place(0.10f, 0.35f, 0.35f, 0.08f), "Load Banner")) {
        LogClick("Load Banner");
        Trevic::Instance().MEDIATION_ShowBanner();
    }
    if (DebugGui::Button(Place(0.55f, 0.35f, 0.35f, 0.08f), "Destroy Banner")) {
        LogClick("Destroy Banner");
        Trevic::Instance().MEDIATION_DestroyBanner();
    }
    // The field returns the edited text, which has to be stored back, or typing would be lost at
    // the next draw.
    remoteConfigKey = DebugGui::TextField(Place(0.10f, 0.45f, 0.80f, 0.08f), remoteConfigKey, 48);
    if (DebugGui::Button(Place(0.10f, 0.55f, 0.80f, 0.08f), "Get Remote Config")) GetRemoteConfig();
    // Drawn after the lookup button, so a value fetched by this click already shows in the same
    // pass.
    remoteConfigValue = DebugGui::TextField(Place(0.10f, 0.65f, 0.80f, 0.08f), remoteConfigValue, 48);
}

void TrevicDemoScript::ShowRewarded() {
    // The "True" line is written when the show call reports success, not when the check does; a
    // failure of either step writes the "False" line with its message.
    Trevic::Instance().MEDIATION_HasRewarded(
        [] {
            Trevic::Instance().MEDIATION_ShowRewarded(
                "demo", [] { engine::Debug::Log("isRewardedVideoAvailable - True"); },
                [](const std::string& message) {
                    engine::Debug::Log("isRewardedVideoAvailable - False - " + message);
                });
        },
        [](const std::string& message) {
            engine::Debug::Log("isRewardedVideoAvailable - False - " + message);
        });
}

void TrevicDemoScript::ShowInterstitial() {
    Trevic::Instance().MEDIATION_HasInterstitial(
        [] {
            Trevic::Instance().MEDIATION_ShowInterstitial(
                [] { engine::Debug::Log("isInterstitialVideoAvailable - True"); },
                [](const std::string& message) {
                    engine::Debug::Log("isInterstitialVideoAvailable - False - " + message);
                });
        },
        [](const std::string& message) {
            engine::Debug::Log("isInterstitialVideoAvailable - False - " + message);
        });
}

void TrevicDemoScript::GetRemoteConfig() {
    // A stored null comes back absent and shows as empty text.
    const std::optional<std::string> value = Trevic::Instance().REMOTECONFIG_Get<std::optional<std::string>>(
        remoteConfigKey, std::string("value"));
    remoteConfigValue = value.value_or("");
    engine::Debug::Log("TrevicDemo: remote config " + remoteConfigKey + " = " + remoteConfigValue);
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic::Demo

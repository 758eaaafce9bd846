/*
 * Builds the first scene: a loading screen, the event system and the SDK initializer with its
 * adapters as children. The configuration is made in two layers, the file in the data folder and
 * then an optional settings file on top. A deployment section in the settings takes another path:
 * it is checked member by member, applied to the analytics API and the shared web client, and
 * removed before the rest is treated as configuration. Bad deployment members are logged and
 * skipped, so they do not stop the scene from being built.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include "content/scenes/BootstrapPartners.h"
#include "content/scenes/Scenes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/WebClient.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "sdk/TrevicBootstrapSceneLoadingHandler.h"
#include "sdk/TrevicConfigObject.h"
#include "sdk/TrevicInitializer.h"
#include "sdk/TrevicLifetime.h"
#include "sdk/analytics/TrevicTreviclytics.h"
#include "sdk/analytics/TreviclyticsApi.h"
#include "sdk/partners/TrevicUsercentrics.h"

namespace content {

using engine::GameObject;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicBootstrapSceneLoadingHandler;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicInitializer;
using Orv::TrevicSDK::Runtime::_Trevic::EventStructure::TrevicLifetime;
using Orv::TrevicSDK::Runtime::_Treviclytics::TreviclyticsApi;
using Orv::TrevicSDK::Runtime::_Treviclytics::TreviclyticsDeployment;
using Orv::TrevicSDK::Runtime::_Treviclytics::TrevicTreviclytics;
using Orv::TrevicSDK::Runtime::_Usercentrics::TrevicUsercentrics;

namespace {

// Letters, digits, dots and hyphens: a host name cannot reshape the URL.
bool IsHostName(const std::string& host) {
    // The cast to unsigned char in the lambda's parameter matters, as isalnum is undefined for
    // negative values. A colon or slash is refused, so a port or path cannot be part of the name.
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-';
    });
}

// The whole text must be a number from 1 to 65535. "443" passes; "443x" stops before the end,
// "70000" is out of range and an empty text has no digits, so all three fail.
bool ParsePort(std::string_view text, int& port) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    return ec == std::errc() && end == text.data() + text.size() && port > 0 && port < 65536;
}

}  // namespace

// Returns false if anything was refused, but the valid members are applied all the same, so false
// does not mean that nothing changed.
bool ApplySdkDeployment(const nlohmann::json& deployment, std::string_view source) {
    const std::string where = "SDK deployment in " + std::string(source) + ": ";
    if (!deployment.is_object()) {
        engine::Debug::LogError(where + "\"deployment\" is not an object; nothing applied");
        return false;
    }
    bool ok = true;
    // Starts from the deployment in force, so a host that is absent or refused keeps its present
    // value.
    TreviclyticsDeployment hosts = TreviclyticsApi::deployment();
    auto host = [&](const char* key, std::string& out) {
        const auto it = deployment.find(key);
        if (it == deployment.end()) return;
        // An empty string is accepted as well as a host name. The type is tested first because
        // get<std::string> throws on other JSON types.
        if (!it->is_string() || !(it->get<std::string>().empty() || IsHostName(it->get<std::string>()))) {
            engine::Debug::LogError(where + "member \"" + key + "\" is not a host name; ignored");
            ok = false;
            return;
        }
        out = it->get<std::string>();
    };
    host("apiHost", hosts.apiHost);
    host("eventHost", hosts.eventHost);
    TreviclyticsApi::SetDeployment(hosts);

    engine::WebClient& web = engine::WebClient::Current();
    if (const auto it = deployment.find("caBundle"); it != deployment.end()) {
        if (it->is_string()) {
            web.SetCaBundle(it->get<std::string>());
        } else {
            engine::Debug::LogError(where + "member \"caBundle\" is not a path; ignored");
            ok = false;
        }
    }
    if (const auto it = deployment.find("connectTo"); it != deployment.end()) {
        std::vector<engine::WebConnectTo> entries;
        bool valid = it->is_object();
        if (valid) {
            for (const auto& [key, value] : it->items()) {
                // Splits at the last colon. Without one the host becomes empty and the test below
                // fails on the missing colon.
                const auto colon = key.rfind(':');
                engine::WebConnectTo entry;
                entry.host = key.substr(0, colon == std::string::npos ? 0 : colon);
                // The order of the tests matters: the value is read as a number only after it is
                // known to be an integer. It is compared as long long, so that a large number is
                // refused before it is narrowed to int.
                valid = colon != std::string::npos && IsHostName(entry.host) &&
                        ParsePort(std::string_view(key).substr(colon + 1), entry.port) &&
                        value.is_number_integer() && value.get<long long>() > 0 &&
                        value.get<long long>() < 65536;
                // One bad entry rejects the whole member: the entries gathered so far are dropped
                // and the web client keeps its earlier mapping. An empty object is valid and sets
                // an empty list.
                if (!valid) break;
                entry.loopbackPort = value.get<int>();
                entries.push_back(std::move(entry));
            }
        }
        if (valid) {
            web.SetConnectTo(std::move(entries));
        } else {
            engine::Debug::LogError(where +
                                    "member \"connectTo\" is not an object of \"host:port\" to loopback "
                                    "ports; ignored");
            ok = false;
        }
    }
    return ok;
}

// Never returns null: each early return hands back the configuration with whatever the data
// folder's file gave it.
std::shared_ptr<TrevicConfigObject> LoadSdkConfiguration(const GameSetup& setup) {
    auto config = std::make_shared<TrevicConfigObject>();
    config->ApplyFile(setup.dataFolder / kSdkConfigFile);
    std::filesystem::path settings;
    // A path given in the setup wins and is used without looking for the file in the persistent
    // data folder.
    if (setup.sdkSettingsFile) {
        settings = *setup.sdkSettingsFile;
    } else {
        const std::filesystem::path candidate =
            std::filesystem::path(engine::Application::persistentDataPath()) / kSdkSettingsFile;
        std::error_code ec;
        // The error_code overload makes a failed lookup count as no file instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) settings = candidate;
    }
    if (settings.empty()) return config;
    auto json = TrevicConfigObject::ReadFile(settings);
    if (!json) return config;
    const std::string source = settings.filename().string();
    // The deployment (where the analytics service is) is no configuration field.
    if (json->is_object()) {
        // The section is applied before it is erased, since the iterator points into the same
        // object, and erased before ApplyJson sees the rest.
        if (const auto it = json->find("deployment"); it != json->end()) {
            ApplySdkDeployment(*it, source);
            json->erase(it);
        }
    }
    if (config->ApplyJson(*json, source)) engine::Debug::Log("SDK settings applied from " + source);
    return config;
}

namespace {
// The loading screen: a bar from 0 to 100 with the current step above it and
// the percentage below, kept up to date by the loading handler.
void BuildLoadingScreen() {
    GameObject* root = GameObject::Create("LoadingScreen");
    // The high sorting order keeps the loading screen above canvases of a lower order.
    root->AddComponent<engine::Canvas>()->sortingOrder = 100;
    root->AddComponent<engine::RectTransform>()->Stretch();

    GameObject* background = GameObject::Create("Background", &root->transform());
    background->AddComponent<engine::RectTransform>()->Stretch();
    background->AddComponent<engine::Image>()->color = engine::Color::black();

    // Anchors both corners to one point given as a fraction of the screen, so the elements keep
    // their relative places at any resolution. The details at 0.19 are above the bar at 0.15, and
    // the percentage at 0.11 is below it.
    auto place = [&](const char* name, engine::Vector2 anchor, engine::Vector2 size) {
        GameObject* g = GameObject::Create(name, &root->transform());
        auto* rect = g->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = anchor;
        rect->sizeDelta = size;
        return g;
    };
    auto* slider = place("ProgressSlider", {0.5f, 0.15f}, {720, 32})->AddComponent<engine::Slider>();
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    // The bar only displays progress, so the user cannot drag it.
    slider->interactable = false;
    auto* details = place("DetailsText", {0.5f, 0.19f}, {900, 60})->AddComponent<engine::Text>();
    auto* progress = place("ProgressText", {0.5f, 0.11f}, {300, 60})->AddComponent<engine::Text>();

    auto* handler = root->AddComponent<TrevicBootstrapSceneLoadingHandler>();
    handler->slider = slider;
    handler->textDetails = details;
    handler->textProgress = progress;
}
}  // namespace

void BuildBootstrapScene(const GameSetup& setup) {
    BuildLoadingScreen();
    BuildEventSystem();
    // The partner adapters go under this object as children, after its
    // component, so that the configuration is published before they awake.
    engine::Engine::Current().Build([&] {
        engine::GameObject* root = engine::GameObject::Create("TrevicInitializer");
        auto* initializer = root->AddComponent<TrevicInitializer>();
        // Besides returning the configuration, this call applies the deployment, so the analytics
        // hosts and web client settings are in place before the adapter objects below are created.
        initializer->trevicConfigObject = LoadSdkConfiguration(setup);
        engine::GameObject::Create("TrevicUsercentrics", &root->transform())
            ->AddComponent<TrevicUsercentrics>();
        engine::GameObject::Create("TrevicTreviclytics", &root->transform())
            ->AddComponent<TrevicTreviclytics>();
        engine::GameObject::Create("TrevicLifetime", &root->transform())->AddComponent<TrevicLifetime>();
        BuildPartnerAdapters(root->transform());
    });
}

}  // namespace content

/*
 * Gives each partner adapter an object of its own under one parent transform, so that they all
 * belong to that parent in the scene.
 */
#include "content/scenes/BootstrapPartners.h"

#include "platform/engine/core/GameObject.h"
#include "platform/partners/GameAnalytics.h"
#include "sdk/partners/TrevicAppsFlyer.h"
#include "sdk/partners/TrevicFacebookSDK.h"
#include "sdk/partners/TrevicFirebase.h"
#include "sdk/partners/TrevicGameAnalytics.h"
#include "sdk/partners/TrevicMaxSdk.h"
#include "sdk/partners/TrevicPurchaseListener.h"

namespace content {

// BuildBootstrapScene calls this last, once the parent's initializer holds its configuration;
// called earlier, the adapters could awake without it.
void BuildPartnerAdapters(engine::Transform& parent) {
    using engine::GameObject;
    GameObject::Create("TrevicFacebookSDK", &parent)
        ->AddComponent<Orv::TrevicSDK::Runtime::_FacebookSDK::TrevicFacebookSDK>();
    GameObject::Create("TrevicFirebase", &parent)
        ->AddComponent<Orv::TrevicSDK::Runtime::_Firebase::TrevicFirebase>();
    // This object is built before the TrevicGameAnalytics adapter because the adapter is handed a
    // pointer to it. Both of GameAnalytics' own components sit on it, apart from the adapter.
    GameObject* gameAnalytics = GameObject::Create("GameAnalytics", &parent);
    gameAnalytics->AddComponent<engine::partners::GameAnalyticsObject>();
    gameAnalytics->AddComponent<engine::partners::GameAnalyticsSpecialEvents>();
    GameObject::Create("TrevicGameAnalytics", &parent)
        ->AddComponent<Orv::TrevicSDK::Runtime::_GameAnalytics::TrevicGameAnalytics>()
        ->sceneObjectGameAnalytics = gameAnalytics;
    GameObject::Create("TrevicAppsFlyer", &parent)
        ->AddComponent<Orv::TrevicSDK::Runtime::_AppsFlyer::TrevicAppsFlyer>();
    GameObject::Create("TrevicPurchaseListener", &parent)
        ->AddComponent<Orv::TrevicSDK::Runtime::_Trevic::TrevicPurchaseListener>();
    GameObject::Create("TrevicMaxSdk", &parent)
        ->AddComponent<Orv::TrevicSDK::Runtime::_MaxSdk::TrevicMaxSdk>();
}

}  // namespace content

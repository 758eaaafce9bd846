#include <algorithm>

#include "app/analytics/Analytics.h"
#include "app/analytics/GameEvents.h"
#include "app/flow/EntrySceneHandler.h"
#include "app/flow/SDKInitializer.h"
#include "content/scenes/Scenes.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/ui/EventSystemDeduplicator.h"
#include "kit/version/GameVersionHandler.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystemComponent.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;

namespace {
// The loading screen: a full-screen canvas above everything, with a mask that
// closes over the view and a fill bar for the progress.
void BuildSceneLoader() {
    GameObject* root = GameObject::Create("SceneLoader");
    auto* loader = root->AddComponent<ovrel::SceneLoader>();
    loader->loadingPriority = engine::ThreadPriority::High;
    // The event system that outlives every load; a later scene's own gives way.
    root->AddComponent<engine::EventSystemComponent>();
    root->AddComponent<ovrel::EventSystemDeduplicator>();

    GameObject* canvasObject = GameObject::Create("LoadingCanvas", &root->transform());
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 100;
    canvasObject->AddComponent<engine::RectTransform>()->Stretch();
    canvasObject->AddComponent<engine::CanvasGroup>();
    auto* visibility = canvasObject->AddComponent<ovrel::CanvasVisibilityController>();
    visibility->startHidden = true;
    visibility->alpha.useUnscaledTime = true;  // the loading screen also fades while the game is paused

    GameObject* background = GameObject::Create("Background", &canvasObject->transform());
    background->AddComponent<engine::RectTransform>()->Stretch();
    background->AddComponent<engine::Image>()->color = engine::Color::black();

    GameObject* mask = GameObject::Create("ScreenMask", &canvasObject->transform());
    auto* maskRect = mask->AddComponent<engine::RectTransform>();
    const float side = 2.0f * static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
    maskRect->sizeDelta = {side, side};
    mask->AddComponent<engine::Image>()->raycastTarget = false;

    GameObject* fill = GameObject::Create("ProgressFill", &canvasObject->transform());
    auto* fillRect = fill->AddComponent<engine::RectTransform>();
    fillRect->anchorMin = fillRect->anchorMax = {0.5f, 0.1f};
    fillRect->sizeDelta = {600, 24};
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->raycastTarget = false;
    fillImage->SetFillAmount(0);

    loader->screenMask = maskRect;
    loader->progressFill = fillImage;
}
}  // namespace

void BuildEntryScene(const GameSetup& setup) {
    // First, so the version outcome is known to everything created after it.
    GameObject::Create("GameVersionHandler")->AddComponent<ovrel::GameVersionHandler>();
    GameObject::Create("EntrySceneHandler")->AddComponent<ovrel::EntrySceneHandler>();
    GameObject::Create("SDKInitializer")->AddComponent<ovrel::SDKInitializer>();
    // The analytics bridge; it listens to the SDK initializer's launch event.
    GameObject* analytics = GameObject::Create("Analytics");
    analytics->AddComponent<ovrel::Analytics>();
    analytics->AddComponent<ovrel::GameEvents>();
    BuildAdsObject(setup);
    BuildResourceOffer(setup);
    BuildSceneLoader();
}

}  // namespace content

// The base's quests and tutorial: the quest manager with the chain of
// quests.json, the quest panel with its card prefab, and the tutorial's
// ground pointer and arrow.
#include "content/quests/QuestChain.h"
#include "content/scenes/Scenes.h"
#include "game/quests/QuestManager.h"
#include "game/quests/TutorialManager.h"
#include "game/ui/QuestDisplayer.h"
#include "game/ui/QuestLister.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr const char* kCardPrefab = "Quest.Card";

RectTransform* Rect(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    auto* rect = g->AddComponent<RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::Text* Label(const char* name, GameObject* parent, Vector2 position) {
    auto* text = Rect(name, parent, position, {560, 60})->gameObject()->AddComponent<engine::Text>();
    text->raycastTarget = false;
    return text;
}

// A card: the quest's text, its progress and slider, and the pick-up burst.
GameObject* BuildCard(engine::Transform* parent) {
    GameObject* g = GameObject::Create("QuestCard", parent);
    auto* rect = g->AddComponent<RectTransform>();
    rect->sizeDelta = {600, 160};
    g->AddComponent<engine::Image>()->raycastTarget = false;
    auto* card = g->AddComponent<game::QuestDisplayer>();
    card->description = Label("Description", g, {0, 40});
    card->progress = Label("Progress", g, {200, -40});
    GameObject* slider = Rect("Slider", g, {-80, -40}, {380, 30})->gameObject();
    card->slider = slider->AddComponent<engine::Slider>();
    card->slider->interactable = false;
    card->pickUp =
        Rect("PickUp", g, {0, 0}, {600, 160})->gameObject()->AddComponent<engine::ParticleSystem>();
    card->pickUp->main.playOnAwake = false;
    return g;
}

// The panel at the top left of the screen: the icon of the last quest added
// and the cards below it.
void BuildPanel() {
    GameObject* canvas = GameObject::Create("QuestCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 5;
    canvas->AddComponent<RectTransform>()->Stretch();
    RectTransform* panel = Rect("QuestPanel", canvas, {340, -420}, {640, 520});
    panel->anchorMin = panel->anchorMax = {0, 1};
    GameObject* g = panel->gameObject();
    g->AddComponent<engine::CanvasGroup>();
    auto* icon = Rect("QuestIcon", g, {-250, 200}, {100, 100})->gameObject()->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    RectTransform* holder = Rect("Cards", g, {0, 0}, {600, 360});
    auto* lister = g->AddComponent<game::QuestLister>();
    lister->questDisplayerPrefab = kCardPrefab;
    lister->questDisplayerHolder = &holder->transform();
    lister->questIcon = icon;
}

// The tutorial: its pointer (moved onto the player at start) with its model,
// and the arrow; both end with the tutorial's object.
void BuildTutorial() {
    GameObject* root = GameObject::Create("Tutorial");
    GameObject* pointer = GameObject::Create("TutorialPointer", &root->transform());
    GameObject::Create("Model", &pointer->transform())->AddComponent<engine::MeshRenderer>();
    GameObject* arrow = GameObject::Create("InteractableArrow", &root->transform());
    arrow->AddComponent<engine::MeshRenderer>();
    auto* tutorial = root->AddComponent<game::TutorialManager>();
    tutorial->tutorialPointer = &pointer->transform();
    tutorial->interactableArrow = &arrow->transform();
}

}  // namespace

void BuildQuests(const GameSetup& setup) {
    const std::shared_ptr<QuestChain> chain = LoadQuestChain(setup.dataFolder);
    engine::Engine::Current().RegisterPrefab(kCardPrefab, BuildCard);
    auto* manager = GameObject::Create("QuestManager")->AddComponent<game::QuestManager>();
    manager->initialQuests = chain->initialQuests;
    BuildPanel();
    BuildTutorial();
}

}  // namespace content

#include <memory>

#include "app/ambiance/AmbianceManager.h"
#include "app/audio/GlobalAudioManager.h"
#include "app/camera/CameraManager.h"
#include "app/flow/GameManager.h"
#include "app/flow/GameStarter.h"
#include "app/input/InputManager.h"
#include "app/input/JoystickManager.h"
#include "app/input/TouchSurface.h"
#include "content/definitions/Definition.h"
#include "content/devtools/DevTools.h"
#include "content/scenes/Scenes.h"
#include "kit/pooling/PoolingManager.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;

namespace {

RectTransform* UiElement(const char* name, GameObject* parent, engine::Vector2 size,
                         GameObject** out = nullptr) {
    GameObject* g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    auto* rect = g->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    g->AddComponent<engine::Image>()->raycastTarget = false;
    if (out) *out = g;
    return rect;
}

// The game canvas: the touch surface behind everything else on it, and the
// game starter, which starts the level on its own and so catches no taps.
void BuildGameCanvas() {
    GameObject* canvas = GameObject::Create("GameCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 0;
    canvas->AddComponent<RectTransform>()->Stretch();

    GameObject* surface = GameObject::Create("TouchSurface", &canvas->transform());
    surface->AddComponent<RectTransform>()->Stretch();
    surface->AddComponent<engine::Image>()->color = engine::Color::clear();
    surface->AddComponent<ovrel::TouchSurface>();

    GameObject* starter = GameObject::Create("GameStarter", &canvas->transform());
    starter->AddComponent<RectTransform>()->Stretch();
    auto* starterImage = starter->AddComponent<engine::Image>();
    starterImage->color = engine::Color::clear();
    starterImage->raycastTarget = false;
    starter->AddComponent<ovrel::GameStarter>()->autoStart = true;
}

// The joystick: a cradle resting low in the middle of the screen, with the
// stick and the direction arrow on it. It draws above the game canvas but
// none of its images catches input.
void BuildJoystick() {
    GameObject* root = GameObject::Create("Joystick");
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<ovrel::CanvasVisibilityController>();
    auto* joystick = root->AddComponent<ovrel::JoystickManager>();

    GameObject* cradleObject = nullptr;
    RectTransform* cradle = UiElement("Cradle", root, {240, 240}, &cradleObject);
    cradle->anchorMin = cradle->anchorMax = {0, 0};
    RectTransform* stick = UiElement("Stick", cradleObject, {110, 110});
    RectTransform* indicator = UiElement("DirectionIndicator", cradleObject, {300, 300});

    joystick->fadeOutAtRelease = false;
    joystick->stickRange = 0.1f;
    joystick->stickResetSmoothing = 12;
    joystick->screenRestPosition = {0.5f, 0.18f};
    // Quicker response over the first half of the range, full output at the edge.
    engine::AnimationCurve curve({{0, 0}, {0.5f, 0.6f}, {1, 1}});
    curve.SetSmoothTangents();
    joystick->inputCurve = curve;
    joystick->cradle = cradle;
    joystick->stick = stick;
    joystick->directionIndicator = indicator;
}

// The rendering camera, driven by the rig's orthographic game camera, which
// looks down at 45 degrees from the south-west. The game camera comes first,
// so that whatever moves it in the late update does so before the brain
// copies its pose to the rendering camera. Returns the game camera's object.
GameObject* BuildCameras() {
    GameObject* gameObject = GameObject::Create("GameCam");
    gameObject->transform().SetPositionAndRotation({-14, 19.8f, -14}, engine::Quaternion::Euler(45, 45, 0));
    auto* gameCam = gameObject->AddComponent<engine::VirtualCamera>();
    gameCam->lens.orthographicSize = 12;
    gameCam->followOffset = {-14, 19.8f, -14};

    GameObject* mainObject = GameObject::Create("MainCamera");
    mainObject->SetTag("MainCamera");
    auto* mainCam = mainObject->AddComponent<engine::Camera>();
    mainCam->orthographic = true;
    mainCam->orthographicSize = 12;
    mainObject->AddComponent<engine::CameraBrain>();

    auto* manager = GameObject::Create("CameraManager")->AddComponent<ovrel::CameraManager>();
    manager->mainCam = mainCam;
    manager->gameCam = gameCam;
    return gameObject;
}

ovrel::ClipConfig Clip(ovrel::ClipTag tag, float length, float volume, bool ignorePause = false,
                       bool loop = false) {
    ovrel::ClipConfig c;
    c.Name = ovrel::ToString(tag);
    c.tag = tag;
    c.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{c.Name, length});
    c.volume = volume;
    c.ignorePause = ignorePause;
    c.loop = loop;
    return c;
}

// Six sources: the music keeps one, the short sounds share the rest. UI
// sounds and the music go on while the game is paused.
void BuildAudio() {
    using ovrel::ClipTag;
    auto* audio = GameObject::Create("GlobalAudioManager")->AddComponent<ovrel::GlobalAudioManager>();
    audio->maxAudioSources = 6;
    audio->autoplayAtStart = ClipTag::BGM_MainMenu;
    audio->clipConfigs = {
        Clip(ClipTag::UI_Tap, 0.12f, 0.5f, true),
        Clip(ClipTag::UI_Confirm, 0.35f, 0.5f, true),
        Clip(ClipTag::UI_Toggle, 0.15f, 0.5f, true),
        Clip(ClipTag::Player_Collect, 0.25f, 0.45f),
        Clip(ClipTag::Player_Shoot, 0.2f, 0.35f),
        Clip(ClipTag::Player_Damage, 0.4f, 0.6f),
        Clip(ClipTag::Heal, 0.8f, 0.5f),
        Clip(ClipTag::Crystal_Hit, 0.3f, 0.55f),
        Clip(ClipTag::Chest_Open, 1.1f, 0.6f),
        Clip(ClipTag::ItemCollect, 0.6f, 0.5f),
        Clip(ClipTag::BGM_MainMenu, 96, 0.35f, true, true),
    };
}

// The designer's light for the base: a warm horizon under a clear sky, soft
// blue shadows, and fog that thickens towards the far edge and the low ground.
void BuildAmbiance() {
    auto* ambiance = GameObject::Create("AmbianceManager")->AddComponent<ovrel::AmbianceManager>();
    ambiance->shadowColor = {0.36f, 0.42f, 0.58f, 1};
    ambiance->groundColor = {0.55f, 0.62f, 0.44f, 1};
    ambiance->horizonColor = {0.98f, 0.84f, 0.66f, 1};
    ambiance->skyColor = {0.45f, 0.68f, 0.93f, 1};
    ambiance->horizonLength = 0.35f;
    ambiance->horizonShift = 0.1f;
    ambiance->fogColor = {0.78f, 0.86f, 0.95f, 1};
    ambiance->linearFogStart = 30;
    ambiance->linearFogDepth = 45;
    ambiance->linearFogBlend = 0.6f;
    ambiance->verticalFogStart = -1;
    ambiance->verticalFogDepth = 6;
    ambiance->verticalFogBlend = 0.5f;
}

}  // namespace

engine::GameObject* BuildGameScene(const GameSetup& setup, PlayerAttack attack,
                                   std::optional<engine::Vector3> playerAt) {
    GameObject::Create("GameManager")->AddComponent<ovrel::GameManager>();
    BuildEventSystem();
    GameObject::Create("InputManager")->AddComponent<ovrel::InputManager>()->frameDeltaSmoothing = 0.05f;
    BuildGameCanvas();
    BuildJoystick();
    GameObject* gameCam = BuildCameras();
    BuildAudio();
    BuildEconomyManagers();
    // A broken definition leaves out what it defines, with an error line that
    // names the file and the member.
    try {
        BuildPlayer(setup, gameCam, attack, playerAt);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The player is not built: ") + e.what());
    }
    try {
        BuildResourceHud(setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The resource counters are not built: ") + e.what());
    }
    try {
        BuildPickups(setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The pick-ups do not move: ") + e.what());
    }
    // The floating damage numbers, pooled by the scene's pooling manager.
    if (auto* pools = engine::Engine::Current().FindObjectOfType<ovrel::PoolingManager>(true)) {
        try {
            BuildDamageNumbers(setup, *pools);
        } catch (const DefinitionError& e) {
            engine::Debug::LogError(std::string("The damage numbers are not built: ") + e.what());
        }
    }
    GameObject* popups = BuildPopupLayer();
    BuildInterstitialBreak(setup);
    return popups;
}

void BuildBaseScene(const GameSetup& setup) {
    GameObject* popups = BuildGameScene(setup, PlayerAttack::Melee);
    BuildAmbiance();
    BuildGround();
    BuildBaseDungeonFixtures(setup, popups);
    try {
        BuildFarm(setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The farm is not built: ") + e.what());
    }
    try {
        BuildLab(setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The lab is not built: ") + e.what());
    }
    try {
        BuildQuests(setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The quests are not built: ") + e.what());
    }
    BuildDevelopmentOverlay();
}

}  // namespace content

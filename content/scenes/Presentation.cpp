// What makes the player and the fights readable: the player's animator
// states and events, its effects, material overrider and health bar, and the
// floating damage numbers of a game scene, from presentation.json.
#include <memory>
#include <string>

#include "content/definitions/Definition.h"
#include "content/scenes/Scenes.h"
#include "game/player/PlayerAnimationEventHandler.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerFX.h"
#include "game/player/PlayerHealthBar.h"
#include "game/player/PlayerOrientationController.h"
#include "game/ui/DamageCounterManager.h"
#include "game/ui/DamageTextPoolable.h"
#include "kit/pooling/PoolingManager.h"
#include "kit/rendering/OvrelMaterialOverrider.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::Animator;
using engine::GameObject;

namespace {

// One name serves as the registration key and as the recipe's prefab; if the two differed, the
// pool would ask for a prefab that was not registered under that name.
constexpr const char* kDamageTextPrefab = "DamageText";

// Both builders below load the file for themselves, and its errors are not caught here, so they
// reach the caller.
Definition LoadPresentation(const GameSetup& setup) {
    return Definition::Load(setup.dataFolder / "presentation.json");
}

float Positive(const Definition& d) {
    const float v = d.Float();
    // Written as "not above 0" so that NaN, for which every comparison is false, is refused too.
    // The second test refuses infinity.
    if (!(v > 0) || !std::isfinite(v)) d.Fail("must be above 0");
    return v;
}

// Adds the state when the layer has none of that name.
void EnsureState(Animator& a, int layer, const char* name, float length, bool loop) {
    // A state that is already there keeps its own length and looping; the values passed in are
    // then ignored.
    if (!a.HasState(layer, Animator::StringToHash(name))) a.AddState(layer, name, length, loop);
}

// A particle lives as long as the effect's duration: 0.5 gives half a second for both. Nothing
// plays until other code starts it.
engine::ParticleSystem* Effect(const char* name, GameObject* parent, float duration) {
    auto* p = GameObject::Create(name, &parent->transform())->AddComponent<engine::ParticleSystem>();
    p->main.duration = duration;
    p->main.startLifetime = duration;
    p->main.playOnAwake = false;
    return p;
}

// Each call makes a new material, so changing one does not alter another. The property names must
// match those the shader and the overrider use.
std::shared_ptr<engine::Material> ToonMaterial(const char* name) {
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor("_tint", engine::Color::white());
    m->SetFloat("_alpha", 1);
    m->SetFloat("_exposure", 1);
    m->SetColor("_pulseColor", engine::Color::white());
    return m;
}

}  // namespace

// Reads and checks every value before it touches the player, so an error in the file leaves the
// player without a half-finished presentation.
void BuildPlayerPresentation(GameObject* player, const GameSetup& setup) {
    const Definition d = LoadPresentation(setup)["player"];
    const Definition clips = d["clips"];
    const float moveCoeff = d["moveAnimationCoeff"].Float();
    auto clip = [&](const char* state) { return Positive(clips[state]); };
    const float movement = clip("Movement"), attackMovement = clip("AttackMovement"), death = clip("Death"),
                hold = clip("HoldItem"), idle = clip("Idle"), attack = clip("Attack");
    const float hit = d["attackHit"].Float();
    // The hit may fall on either end of the clip but not beyond it: with an attack of 0.5, a hit
    // at 0.6 would lie past the end of the state. As in Positive(), the negated form also refuses
    // NaN.
    if (!(hit >= 0 && hit <= attack)) d["attackHit"].Fail("must lie within the attack clip");
    const float barSmoothing = d["healthBarSmoothing"].Float();
    const float barHeight = d["healthBarHeight"].Float();
    const Definition effects = d["effects"];
    const float collectSeconds = Positive(effects["collect"]), damageSeconds = Positive(effects["damage"]),
                healSeconds = Positive(effects["heal"]);

    auto* orientation = player->GetComponent<game::PlayerOrientationController>();
    // Without an orientation controller, or with one that has no mesh, the presentation is put on
    // the player object itself.
    GameObject* mesh = orientation && orientation->mesh ? orientation->mesh->gameObject() : player;
    auto* presenter = mesh->AddComponent<game::PlayerAnimator>();
    presenter->moveAnimationCoeff = moveCoeff;

    // The model and its animator: layer 0 the walk blend (by "MoveX"/"MoveY",
    // its rate by "MoveSpeed"), layer 1 the arms (the attack's rate by
    // "AttackSpeed", its hit the "Attack" event).
    Animator* animator = mesh->GetComponentInChildren<Animator>(true);
    // An animator that came with the model is reused, even an inactive one; a bare one is created
    // only when there is none.
    if (!animator) animator = GameObject::Create("Model", &mesh->transform())->AddComponent<Animator>();
    EnsureState(*animator, 0, "Movement", movement, true);
    EnsureState(*animator, 0, "AttackMovement", attackMovement, true);
    EnsureState(*animator, 0, "Death", death, false);
    EnsureState(*animator, 0, "HoldItem", hold, false);
    EnsureState(*animator, 1, "Idle", idle, true);
    EnsureState(*animator, 1, "Attack", attack, true);
    // Both walking states take their rate from the same parameter, so switching between them while
    // moving does not change the pace.
    animator->SetStateSpeedParameter(0, "Movement", "MoveSpeed");
    animator->SetStateSpeedParameter(0, "AttackMovement", "MoveSpeed");
    animator->SetStateSpeedParameter(1, "Attack", "AttackSpeed");
    // The event is tied to the attack state, whose rate follows "AttackSpeed", so the hit stays at
    // the same point of the swing when the attack is faster.
    animator->AddEvent(1, "Attack", "Attack", hit);
    // Placed at the full length of the clip, so the hold ends when the animation does. The state
    // does not loop.
    animator->AddEvent(0, "HoldItem", "StopHoldingItem", hold);
    GameObject* model = animator->gameObject();
    // The handler for the two events is put on the animator's own object, not on the player or the
    // mesh.
    model->AddComponent<game::PlayerAnimationEventHandler>();

    // The body drawn with the toon material, which the overrider makes its own.
    GameObject* body = GameObject::Create("Body", &model->transform());
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ToonMaterial("PlayerToon"));
    body->AddComponent<ovrel::OvrelMaterialOverrider>();

    // The effects hang on the player and not on the mesh, and the component gets all three
    // directly.
    auto* fx = player->AddComponent<game::PlayerFX>();
    fx->collectFX = Effect("CollectFX", player, collectSeconds);
    fx->damageFX = Effect("DamageFX", player, damageSeconds);
    fx->healFX = Effect("HealFX", player, healSeconds);

    // The world-space bar above the head; its material reads "_Ratio".
    GameObject* barObject = GameObject::Create("HealthBar", &player->transform());
    barObject->transform().SetLocalPosition({0, barHeight, 0});
    auto* bar = barObject->AddComponent<game::PlayerHealthBar>();
    bar->ratio.smoothing = barSmoothing;
    // The current and target values both start at 1, so the bar begins full instead of sliding up
    // to full. The material's "_Ratio" below starts at the same value, so the first frame agrees
    // with them.
    bar->ratio.currentValue = 1;
    bar->ratio.targetValue = 1;
    GameObject* fill = GameObject::Create("Fill", &barObject->transform());
    auto barMaterial = std::make_shared<engine::Material>("HealthBar");
    barMaterial->SetFloat("_Ratio", 1);
    fill->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(barMaterial));
}

// Sets up the floating numbers in three linked parts: a prefab that builds one number, a pool
// recipe that names this prefab, and a canvas area that the pooled numbers live under.
void BuildDamageNumbers(const GameSetup& setup, ovrel::PoolingManager& pools) {
    const Definition d = LoadPresentation(setup)["damageText"];
    const float speed = d["speed"].Float(), showTime = Positive(d["showTime"]),
                fadeTime = d["fadeTime"].Float(), fontSize = Positive(d["fontSize"]);
    // The size in the file may not exceed the largest starting size the pool recipe allows.
    const int poolSize = d["poolSize"].IntAtMost(ovrel::PoolRecipe::kMaxStartingPoolSize);
    // The function is kept by the engine and runs after this one has returned, so the settings are
    // captured by value.
    engine::Engine::Current().RegisterPrefab(kDamageTextPrefab, [=](engine::Transform* parent) {
        GameObject* g = GameObject::Create(kDamageTextPrefab, parent);
        // The root has a fixed size and carries the poolable component, while the text is a child
        // stretched over it.
        g->AddComponent<engine::RectTransform>()->sizeDelta = {240, 90};
        GameObject* number = GameObject::Create("Number", &g->transform());
        number->AddComponent<engine::RectTransform>()->Stretch();
        auto* text = number->AddComponent<engine::Text>();
        text->fontSize = fontSize;
        text->raycastTarget = false;
        auto* t = g->AddComponent<game::DamageTextPoolable>();
        t->speed = speed;
        t->showTime = showTime;
        t->fadeTime = fadeTime;
        return g;
    });
    auto recipe = std::make_shared<ovrel::PoolRecipe>(kDamageTextPrefab);
    recipe->poolablePrefab = kDamageTextPrefab;
    recipe->startingPoolSize = poolSize;

    GameObject* canvas = GameObject::Create("DamageCanvas");
    // Order 3 keeps the numbers below the heads-up canvas at 20 and the popups at 30.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 3;
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    GameObject* area = GameObject::Create("DamageArea", &canvas->transform());
    area->AddComponent<engine::RectTransform>()->Stretch();
    // The pool and the counter manager share this one recipe object. A second recipe with equal
    // values would not be the one registered with the pools.
    pools.parentedRecipes.push_back({recipe, &area->transform()});
    GameObject::Create("DamageCounterManager")->AddComponent<game::DamageCounterManager>()->textRecipe =
        recipe;
}

}  // namespace content

/*
 * Reads enemies.json and registers builders for enemies, their hit and death effects, bullets and
 * missiles, and defines the combat layers and two of the attacks. Data flows one way: Read checks
 * the file and fills CombatDefinitions, RegisterCombatPrefabs shares that struct with the
 * builders, and each builder assembles a new object tree from it when its prefab is instantiated.
 * Objects find each other's prefabs and recipes by name, so a name used in a builder must match
 * the one registered. ConfigureMovementSystem reads its own section of the same file and can be
 * applied to any movement system.
 */
#include "content/enemies/CombatPrefabs.h"

#include "content/definitions/Definition.h"
#include "content/economy/AuthoredCosts.h"
#include "content/enemies/AuthoredAttacks.h"
#include "content/enemies/CombatLayers.h"
#include "content/pooling/PoolRecipes.h"
#include "game/economy/ResourceCollectibleDropper.h"
#include "game/enemies/AttackState.h"
#include "game/enemies/ChaseState.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyContactDamager.h"
#include "game/enemies/EnemyFX.h"
#include "game/enemies/EnemyHealthBar.h"
#include "game/enemies/EnemyMissile.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/EnemyStateMachine.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/WanderState.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerUnit.h"
#include "kit/pooling/ParticlePoolable.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/Assets.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// ---------------------------------------------------------------- layers

void SetUpCombatLayers() {
    engine::LayerMask::SetLayerName(kObstacleLayer, "Obstacle");
    engine::LayerMask::SetLayerName(kEnemyLayer, "Enemy");
    engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
    engine::LayerMask::SetLayerName(kEnemyProjectileLayer, "EnemyProjectile");
    engine::LayerMask::SetLayerName(kPlayerProjectileLayer, "PlayerProjectile");
    // Each loop lists the layers a projectile should pass through; pairs not listed are left as
    // they are. The projectile's own layer is in its list, so bullets of one side do not hit each
    // other, and bullets of opposite sides ignore each other too.
    for (int other : {kEnemyLayer, kEnemyProjectileLayer, kPlayerProjectileLayer})
        engine::Physics::IgnoreLayerCollision(kEnemyProjectileLayer, other);
    for (int other : {kPlayerLayer, kPlayerProjectileLayer, kObstacleLayer})
        engine::Physics::IgnoreLayerCollision(kPlayerProjectileLayer, other);
}

// ---------------------------------------------------------------- attacks

namespace {
// Copies the player's position to out and returns true. When there is no accessor or it has no
// movement yet, it returns false and leaves out untouched, so callers must test the result before
// using it.
bool PlayerPosition(Vector3& out) {
    game::PlayerAccessor* accessor = game::PlayerAccessor::instance.get();
    if (!accessor || !accessor->movement) return false;
    out = accessor->movement->position;
    return true;
}
}  // namespace

void EnemyStrike::PerformAttack() {
    // The base part runs first and in every case, even when there is no living player left to
    // hurt.
    BaseEnemyAttack::PerformAttack();
    game::PlayerAccessor* accessor = game::PlayerAccessor::instance.get();
    if (!accessor || !accessor->unit || !accessor->unit->IsAlive()) return;
    // The distance is tested here, at the moment of the strike, so a player who has stepped out of
    // range since the attack was chosen takes no damage.
    if (IsInRange()) accessor->unit->TakeDamage(damage);
}

// Sends one missile toward the position the player has at launch. Only that position is passed on,
// not the player object. Without a player nothing is created, though the base attack has already
// run.
void EnemyMissileLauncher::PerformAttack() {
    BaseEnemyAttack::PerformAttack();
    Vector3 target;
    if (!PlayerPosition(target)) return;
    // Starts one unit above the launcher's own position, so the missile does not leave from ground
    // level.
    auto* missile = engine::Instantiate<game::EnemyMissile>(
        missilePrefab, transform().position() + Vector3{0, 1, 0}, engine::Quaternion::identity());
    if (!missile) return;
    // Set before Initialize, so whatever that call starts already has this attack's damage instead
    // of the prefab's value.
    missile->damage = damage;
    missile->Initialize(target);
}

// ---------------------------------------------------------------- definitions

namespace {

// One attack of an enemy. The members without an initializer are assigned by Read for every kind;
// the projectile members have defaults because Read fills them only for "Bullets". A new member
// needs one or the other, or it would hold an indeterminate value.
struct AttackDefinition {
    std::string kind;
    float damage, cooldown, attackDistance, attackDuration;
    int weight;
    int projectileCount = 1, serialAttackCount = 1;
    float projectileAngle = 0, projectileScale = 1, serialAttackGap = 0;
};

// Length and starting pool size of a hit or death effect. Each effect has its own pool, apart from
// the enemy's.
struct EffectDefinition {
    float duration;
    int poolSize;
};

// Everything BuildEnemy needs for one kind. The name is the key: "Melee" leads to the prefab
// "Enemy.Melee" and to the effects "EnemyFX.Melee.Hit" and "EnemyFX.Melee.Death". Most numbers
// have no initializer and rely on Read to set them.
struct EnemyDefinition {
    std::string name;
    game::EnemyType type = game::EnemyType::Base;
    int poolSize;
    float moveClip, idleClip, attackClip;
    EffectDefinition hitEffect, deathEffect;
    float radius, height;
    float velocitySmoothing, orientationSmoothing, healthBarSmoothing;
    float maxPlayerDistance, wanderDuration, wanderRadius;
    float attackCooldown, contactDistance;
    std::vector<AttackDefinition> attacks;
    std::vector<game::ResourceCost> drops;
};

// The parsed file as the builders share it. After registration it is const, which matters because
// builders keep indexes and pointers into the enemies vector; changing that vector could leave
// them pointing at freed memory.
struct CombatDefinitions {
    std::vector<EnemyDefinition> enemies;
    float bulletSpeed, bulletLifeTime, bulletRadius;
    float missileRadius, missileJumpPower, missileJumpDuration;
    float playerBulletSpeed, playerBulletLifeTime, playerBulletRadius;
    int playerBulletPool;
};

// The comparison is negated so that NaN, for which v > 0 is false, is refused along with zero and
// negative numbers.
float Positive(const Definition& d) {
    const float v = d.Float();
    if (!(v > 0)) d.Fail("must be above 0");
    return v;
}

// Walks the file once and throws at the first bad value. Optional members are tested with Has
// before they are read: "type" falls back to Base and "drops" to an empty list.
CombatDefinitions Read(const Definition& d) {
    CombatDefinitions c;
    const Definition list = d["enemies"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Definition e = list[i];
        EnemyDefinition x;
        x.name = e["name"].String();
        if (e.Has("type")) {
            const std::string type = e["type"].String();
            if (type == "Boss")
                x.type = game::EnemyType::Boss;
            else if (type != "Base")
                e["type"].Fail("'" + type + "' is not an enemy type (Base or Boss)");
        }
        x.poolSize = e["poolSize"].IntAtMost(ovrel::PoolRecipe::kMaxStartingPoolSize);
        x.radius = Positive(e["capsuleRadius"]);
        x.height = Positive(e["capsuleHeight"]);
        // A capsule's two round ends alone take up twice the radius. With radius 0.5 a height of
        // 0.9 is refused, while exactly 1 passes.
        if (x.height < 2 * x.radius) e["capsuleHeight"].Fail("must be at least twice the radius");
        x.velocitySmoothing = e["velocitySmoothing"].Float();
        x.orientationSmoothing = e["orientationSmoothing"].Float();
        x.healthBarSmoothing = e["healthBarSmoothing"].Float();
        const Definition w = e["wander"];
        x.maxPlayerDistance = w["maxPlayerDistance"].Float();
        x.wanderDuration = w["wanderDuration"].Float();
        x.wanderRadius = w["wanderRadius"].Float();
        x.attackCooldown = e["attackCooldown"].Float();
        x.contactDistance = e["contactDistance"].Float();
        if (e.Has("drops")) x.drops = ReadCosts(e["drops"]);
        const Definition attacks = e["attacks"];
        // BuildEnemy makes one child per entry under the attack state, so an empty list would give
        // an enemy whose attack state has no attack at all.
        if (attacks.size() == 0) attacks.Fail("needs at least one attack");
        for (std::size_t k = 0; k < attacks.size(); ++k) {
            const Definition a = attacks[k];
            AttackDefinition y;
            y.kind = a["kind"].String();
            if (y.kind != "Strike" && y.kind != "Bullets" && y.kind != "Missile")
                a["kind"].Fail("'" + y.kind + "' is not an attack kind (Strike, Bullets or Missile)");
            y.damage = a["damage"].Float();
            y.cooldown = a["cooldown"].Float();
            y.attackDistance = Positive(a["attackDistance"]);
            y.attackDuration = a["attackDuration"].Float();
            y.weight = a["weight"].Int();
            // Other kinds may leave these members out of the file; they then keep the defaults of
            // one projectile and one serial attack.
            if (y.kind == "Bullets") {
                y.projectileCount = a["projectileCount"].Int();
                y.projectileAngle = a["projectileAngle"].Float();
                y.projectileScale = Positive(a["projectileScale"]);
                y.serialAttackCount = a["serialAttackCount"].Int();
                y.serialAttackGap = a["serialAttackGap"].Float();
            }
            x.attacks.push_back(y);
        }
        const Definition clips = e["animator"];
        x.moveClip = Positive(clips["Move"]);
        x.idleClip = Positive(clips["Idle"]);
        x.attackClip = Positive(clips["Attack"]);
        // Reads two nodes of the same shape with one body. Each pair joins a member name with the
        // address of the field to fill. Those addresses point into the local x, so this must stay
        // ahead of the move into c.enemies below.
        for (auto [member, out] :
             {std::pair{"hitEffect", &x.hitEffect}, std::pair{"deathEffect", &x.deathEffect}}) {
            const Definition fx = e[member];
            out->duration = Positive(fx["duration"]);
            out->poolSize = fx["poolSize"].IntAtMost(ovrel::PoolRecipe::kMaxStartingPoolSize);
        }
        c.enemies.push_back(std::move(x));
    }
    const Definition b = d["enemyBullet"];
    c.bulletSpeed = Positive(b["speed"]);
    c.bulletLifeTime = Positive(b["lifeTime"]);
    c.bulletRadius = Positive(b["radius"]);
    const Definition m = d["enemyMissile"];
    c.missileRadius = Positive(m["damageRadius"]);
    c.missileJumpPower = m["jumpPower"].Float();
    c.missileJumpDuration = Positive(m["jumpDuration"]);
    const Definition p = d["playerBullet"];
    c.playerBulletSpeed = Positive(p["speed"]);
    c.playerBulletLifeTime = Positive(p["lifeTime"]);
    c.playerBulletRadius = Positive(p["radius"]);
    c.playerBulletPool = p["poolSize"].IntAtMost(ovrel::PoolRecipe::kMaxStartingPoolSize);
    return c;
}

// The prefab of an enemy kind's hit or death effect.
std::string EffectPrefab(const std::string& kind, const char* effect) {
    // For kind "Melee" and effect "Hit" this gives "EnemyFX.Melee.Hit". Registration and lookup
    // both build the name here, which keeps them in step.
    return "EnemyFX." + kind + "." + effect;
}

GameObject* Child(const char* name, GameObject* parent) {
    return GameObject::Create(name, &parent->transform());
}

// Adds a particle child. playOnAwake follows loop: a looping trail starts by itself, while a
// one-shot explosion waits until its owner plays it.
engine::ParticleSystem* Effect(const char* name, GameObject* parent, bool loop, float duration,
                               float lifetime) {
    auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
    p->main.loop = loop;
    p->main.duration = duration;
    p->main.startLifetime = lifetime;
    p->main.playOnAwake = loop;
    return p;
}

// Assembles the full enemy: body and collider on the root, a mesh child with the animator, a
// health bar, and a "States" branch holding the state machine's states with the attacks below the
// attack state. Health and speed are not set here, as they belong to the spawner's entries and not
// to the enemy kind.
GameObject* BuildEnemy(const EnemyDefinition& d, Transform* parent) {
    GameObject* root = GameObject::Create("Enemy." + d.name, parent);
    root->SetLayer(kEnemyLayer);
    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    // With gravity off, rotation frozen and the Y position frozen, contacts can push an enemy
    // across the floor but cannot tip it over or lift it.
    rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                       engine::RigidbodyConstraints::FreezePositionY);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(d.radius);
    capsule->SetHeight(d.height);
    // Puts the bottom of the capsule at the root's origin: a height of 2 gives a centre at 1 and a
    // span from 0 to 2, so the root's position is where the enemy stands.
    capsule->SetCenter({0, d.height / 2, 0});
    auto* poolable = root->AddComponent<game::EnemyPoolable>();
    // The lookup relies on the root's name being the same "Enemy." string that
    // RegisterCombatPrefabs gives the recipe. Renaming the root alone would break the link to its
    // pool.
    poolable->enemyRecipe = CombatRecipe(root->name());
    root->AddComponent<game::EnemyUnit>()->type = d.type;
    auto* movement = root->AddComponent<game::EnemyMovementController>();
    movement->velocity.smoothing = d.velocitySmoothing;
    movement->orientation.smoothing = d.orientationSmoothing;
    GameObject* mesh = Child("Mesh", root);
    mesh->AddComponent<engine::MeshRenderer>();
    movement->meshHolder = &mesh->transform();
    root->AddComponent<game::EnemyContactDamager>()->contactDistance = d.contactDistance;
    root->AddComponent<game::ResourceCollectibleDropper>()->resourceDrops = d.drops;
    // The animation controller: "Move" at its normal rate at speed 2 ("Speed" 1).
    auto* animator = mesh->AddComponent<engine::Animator>();
    animator->AddState(0, "Move", d.moveClip, true, "Speed");
    animator->AddState(0, "Idle", d.idleClip, true);
    animator->AddState(0, "Attack", d.attackClip, false);
    mesh->AddComponent<game::EnemyAnimator>();
    auto* fx = root->AddComponent<game::EnemyFX>();
    // Uses the kind's bare name without the "Enemy." prefix, as the effect registration does.
    fx->hitFXRecipe = CombatRecipe(EffectPrefab(d.name, "Hit"));
    fx->deathFXRecipe = CombatRecipe(EffectPrefab(d.name, "Death"));

    GameObject* bar = Child("HealthBar", root);
    // Sits 0.4 above the top of the capsule, so an enemy of height 2 has its bar at 2.4.
    bar->transform().SetLocalPosition({0, d.height + 0.4f, 0});
    bar->AddComponent<engine::MeshRenderer>();
    bar->AddComponent<game::EnemyHealthBar>()->ratio.smoothing = d.healthBarSmoothing;

    auto* machine = root->AddComponent<game::EnemyStateMachine>();
    GameObject* states = Child("States", root);
    auto* wander = Child("Wander", states)->AddComponent<game::WanderState>();
    wander->maxPlayerDistance = d.maxPlayerDistance;
    wander->wanderDuration = d.wanderDuration;
    wander->wanderRadius = d.wanderRadius;
    auto* chase = Child("Chase", states)->AddComponent<game::ChaseState>();
    GameObject* attackObject = Child("Attack", states);
    auto* attack = attackObject->AddComponent<game::AttackState>();
    attack->cooldown = d.attackCooldown;
    // Defines the moves between states. Wandering can lead to attack or chase, chase to attack,
    // and attack back to chase. No list contains wander, so these links offer no way back to it
    // once an enemy has left it. The lists hold pointers, which is why all three states are
    // created first.
    wander->transitableStates = {attack, chase};
    chase->transitableStates = {attack};
    attack->transitableStates = {chase};
    machine->initialState = wander;

    // Each attack gets its own child of the attack state, so an enemy can carry several, even two
    // of the same kind with different settings.
    for (const AttackDefinition& a : d.attacks) {
        GameObject* g = Child(a.kind.c_str(), attackObject);
        game::BaseEnemyAttack* attackComponent = nullptr;
        if (a.kind == "Strike") {
            attackComponent = g->AddComponent<EnemyStrike>();
        } else if (a.kind == "Bullets") {
            auto* gun = g->AddComponent<game::EnemyRangedAttack>();
            gun->projectileCount = a.projectileCount;
            gun->projectileAngle = a.projectileAngle;
            gun->projectileScale = a.projectileScale;
            gun->serialAttackCount = a.serialAttackCount;
            gun->serialAttackGap = a.serialAttackGap;
            // A prefab name, not a pointer; it must match the registration at the end of
            // RegisterCombatPrefabs.
            gun->enemyBulletPrefab = "EnemyBullet";
            attackComponent = gun;
        } else {
            auto* launcher = g->AddComponent<EnemyMissileLauncher>();
            launcher->missilePrefab = "EnemyMissile";
            attackComponent = launcher;
        }
        // These settings belong to the base class, so they are written once through the base
        // pointer whichever branch ran.
        attackComponent->damage = a.damage;
        attackComponent->cooldown = a.cooldown;
        attackComponent->attackDistance = a.attackDistance;
        attackComponent->attackDuration = a.attackDuration;
        attackComponent->weight = a.weight;
    }
    return root;
}

// A pooled one-shot effect: it goes back to its pool when its particles end.
GameObject* BuildEnemyEffect(const std::string& prefab, const EffectDefinition& d, Transform* parent) {
    GameObject* g = GameObject::Create(prefab, parent);
    auto* p = g->AddComponent<engine::ParticleSystem>();
    p->main.duration = d.duration;
    p->main.startLifetime = d.duration;
    // Starts on waking, so the code that spawns the effect need not play it, unlike the explosions
    // made by Effect.
    p->main.playOnAwake = true;
    p->main.stopAction = engine::ParticleSystemStopAction::Callback;
    g->AddComponent<ovrel::ParticlePoolable>();
    return g;
}

// Builds a bullet that is moved by its own component and not by forces. The body is kinematic and
// the sphere a trigger, so it reports what it touches without shoving it or being deflected.
GameObject* BuildEnemyBullet(const CombatDefinitions& c, Transform* parent) {
    GameObject* g = GameObject::Create("EnemyBullet", parent);
    g->SetLayer(kEnemyProjectileLayer);
    g->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* sphere = g->AddComponent<engine::SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(c.bulletRadius);
    auto* bullet = g->AddComponent<game::EnemyBullet>();
    bullet->speed = c.bulletSpeed;
    bullet->lifeTime = c.bulletLifeTime;
    // A bit mask, not a layer number: layer 8 becomes 1 << 8, which is 256. Assigning
    // kObstacleLayer directly would select another layer.
    bullet->obstacleLayer = 1 << kObstacleLayer;
    GameObject* mesh = Child("Mesh", g);
    mesh->AddComponent<engine::MeshRenderer>();
    bullet->mesh = &mesh->transform();
    Effect("Trail", g, true, 1, 0.3f);
    bullet->explosionFX = Effect("Explosion", g, false, 0.3f, 0.6f);
    return g;
}

// Unlike the bullets, the missile gets no collider, body or layer here. Its reach is given by
// damageRadius and its flight by the jump settings.
GameObject* BuildEnemyMissile(const CombatDefinitions& c, Transform* parent) {
    GameObject* g = GameObject::Create("EnemyMissile", parent);
    auto* missile = g->AddComponent<game::EnemyMissile>();
    missile->damageRadius = c.missileRadius;
    missile->jumpPower = c.missileJumpPower;
    missile->jumpDuration = c.missileJumpDuration;
    GameObject* mesh = Child("Mesh", g);
    mesh->AddComponent<engine::MeshRenderer>();
    missile->mesh = &mesh->transform();
    missile->explosionFX = Effect("Explosion", g, false, 0.4f, 0.8f);
    return g;
}

// Much like the enemy bullet, but on the player's projectile layer and without an obstacle mask or
// explosion, since SetUpCombatLayers makes that layer ignore obstacles.
GameObject* BuildPlayerBullet(const CombatDefinitions& c, Transform* parent) {
    GameObject* g = GameObject::Create("PlayerBullet", parent);
    g->SetLayer(kPlayerProjectileLayer);
    g->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* sphere = g->AddComponent<engine::SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(c.playerBulletRadius);
    auto* bullet = g->AddComponent<game::PlayerBullet>();
    bullet->speed = c.playerBulletSpeed;
    bullet->lifeTime = c.playerBulletLifeTime;
    Effect("Trail", g, true, 1, 0.2f);
    return g;
}

}  // namespace

// Returns the recipes that exist, hit before death. A missing one is skipped and not added as
// null, so callers can use each element directly but must not assume there are two.
std::vector<std::shared_ptr<ovrel::PoolRecipe>> EnemyEffectRecipes(const std::string& kind) {
    std::vector<std::shared_ptr<ovrel::PoolRecipe>> out;
    for (const char* effect : {"Hit", "Death"})
        if (auto r = CombatRecipe(EffectPrefab(kind, effect))) out.push_back(std::move(r));
    return out;
}

std::shared_ptr<ovrel::PoolRecipe> CombatRecipe(const std::string& prefab) {
    return LoadPoolRecipe(prefab);
}

// Must run before enemies are built, as their builder looks up the recipes registered here. The
// file is read before anything else, so a bad one throws with no layer or prefab changed.
void RegisterCombatPrefabs(engine::Engine& engine, const GameSetup& setup) {
    const auto defs =
        std::make_shared<const CombatDefinitions>(Read(Definition::Load(setup.dataFolder / "enemies.json")));
    SetUpCombatLayers();
    for (std::size_t i = 0; i < defs->enemies.size(); ++i) {
        const std::string prefab = "Enemy." + defs->enemies[i].name;
        // The builder may run long after this call, so it holds a share of defs and its own copy
        // of the index.
        engine.RegisterPrefab(prefab,
                              [defs, i](Transform* parent) { return BuildEnemy(defs->enemies[i], parent); });
        RegisterPoolRecipe(prefab, defs->enemies[i].poolSize);
        const EnemyDefinition& e = defs->enemies[i];
        for (auto [effect, fx] : {std::pair{"Hit", &e.hitEffect}, std::pair{"Death", &e.deathEffect}}) {
            const std::string name = EffectPrefab(e.name, effect);
            // A plain copy of the binding: clang 14 (the fuzz build) cannot capture one.
            const auto* definition = fx;
            // definition points into the data owned by defs. The body does not mention defs, yet
            // it must stay in the capture list: it keeps that data alive for as long as the prefab
            // is registered.
            engine.RegisterPrefab(name, [defs, name, definition](Transform* parent) {
                return BuildEnemyEffect(name, *definition, parent);
            });
            RegisterPoolRecipe(name, fx->poolSize);
        }
    }
    // The names here are the ones the attacks in BuildEnemy refer to. This function registers a
    // pool recipe for the player's bullet but none for the enemy bullet or missile.
    engine.RegisterPrefab("EnemyBullet",
                          [defs](Transform* parent) { return BuildEnemyBullet(*defs, parent); });
    engine.RegisterPrefab("EnemyMissile",
                          [defs](Transform* parent) { return BuildEnemyMissile(*defs, parent); });
    engine.RegisterPrefab("PlayerBullet",
                          [defs](Transform* parent) { return BuildPlayerBullet(*defs, parent); });
    RegisterPoolRecipe("PlayerBullet", defs->playerBulletPool);
}

// Overwrites the settings of an existing system with those from the file. They are assigned as
// they are read, so a failure partway leaves the earlier ones already changed.
void ConfigureMovementSystem(game::EnemyMovementSystem& system, const GameSetup& setup) {
    const Definition d = Definition::Load(setup.dataFolder / "enemies.json")["movementSystem"];
    system.castDistance = Positive(d["castDistance"]);
    system.castsPerEnemy = d["castsPerEnemy"].IntAtMost(game::EnemyMovementSystem::kMaxCastsPerEnemy);
    system.angleSpan = d["angleSpan"].Float();
    system.castRadius = Positive(d["castRadius"]);
    system.castOrientationBlend = d["castOrientationBlend"].Float();
    system.obstacleMask = 1 << kObstacleLayer;
    // Comes last so that the directions are computed from the values just assigned and not from
    // those the system held before.
    system.CalculateLocalRaycastDirections();
}

}  // namespace content

// The player with its stats and follow camera, the resource counters and the
// economy managers of the base, built from the definitions in the data folder.
#include <array>
#include <memory>
#include <vector>

#include "content/definitions/Definition.h"
#include "content/enemies/CombatLayers.h"
#include "content/enemies/CombatPrefabs.h"
#include "content/scenes/Scenes.h"
#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/StatisticManager.h"
#include "game/player/CameraPlayerFollower.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerMeleeController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerOrientationController.h"
#include "game/player/PlayerRangedController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "game/player/PlayerWeaponIKController.h"
#include "game/ui/TimerManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/Rig.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;
using game::Stat;

namespace {

// Both the parser and the completeness check walk this list: StatTypeOf accepts only these names,
// and ReadStats demands one entry for each. A type added here becomes mandatory in the stats list
// of player.json, and the names in StatTypeOf's message are written by hand and must be kept in
// step.
constexpr std::array<Stat::Type, 5> kStatTypes{Stat::Type::MaxHealth, Stat::Type::Damage,
                                               Stat::Type::MoveSpeed, Stat::Type::AttackRange,
                                               Stat::Type::FireRate};
// The order here is the order on screen: each type's place in the list becomes its row index in
// BuildResourceHud, so Gem is at the top and DungeonTicket at the bottom. Each name is also a
// required member of resources.json.
constexpr std::array<game::ResourceType, 3> kResourceTypes{game::ResourceType::Gem, game::ResourceType::Ingot,
                                                           game::ResourceType::DungeonTicket};

// Finds the type by comparing the text with game::ToString of each known type, so spelling and
// case must match exactly. No value is returned after Fail, so it has to leave by throwing.
Stat::Type StatTypeOf(const Definition& d) {
    const std::string name = d.String();
    for (Stat::Type t : kStatTypes)
        if (name == game::ToString(t)) return t;
    d.Fail("'" + name + "' is not a stat type (MaxHealth, Damage, MoveSpeed, AttackRange or FireRate)");
}

// Works in two passes: the first turns each entry into a Stat, the second checks that no type is
// absent. Entries keep their order in the file, and a second entry of the same type is kept too,
// as only absence is checked.
std::vector<std::shared_ptr<Stat>> ReadStats(const Definition& list) {
    std::vector<std::shared_ptr<Stat>> stats;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Definition entry = list[i];
        auto stat = std::make_shared<Stat>(entry["startingValue"].Float(), StatTypeOf(entry["type"]));
        stat->minValue = entry["minValue"].Float();
        stats.push_back(std::move(stat));
    }
    // Four entries without FireRate, for example, get through the first pass and fail here with
    // FireRate named. An empty list fails on MaxHealth, the first type looked for.
    for (Stat::Type t : kStatTypes) {
        bool found = false;
        for (const auto& s : stats) found = found || s->type == t;
        if (!found) list.Fail(std::string("has no stat of type ") + game::ToString(t));
    }
    return stats;
}

// Everything BuildPlayer needs from player.json, held as plain values so that the file is read to
// its end before the first object is created.
struct PlayerDefinition {
    std::vector<std::shared_ptr<Stat>> stats;
    float invincibility;
    Vector3 spawn;
    float mass, radius, height;
    float velocitySmoothing, forwardSmoothing;
    float horizontalAngle, verticalAngle, zoom;
    Vector3 offset;
};

// Reads every member first and checks the ranges last. Any failure leaves through Fail on the
// member concerned, so the error can point at it.
PlayerDefinition ReadPlayer(const Definition& d) {
    PlayerDefinition p;
    p.stats = ReadStats(d["stats"]);
    p.invincibility = d["unit"]["afterDamageInvincibilityDuration"].Float();
    const Definition body = d["body"];
    p.spawn = body["spawnPosition"].Vector();
    p.mass = body["mass"].Float();
    p.radius = body["capsuleRadius"].Float();
    p.height = body["capsuleHeight"].Float();
    p.velocitySmoothing = d["movement"]["velocitySmoothing"].Float();
    p.forwardSmoothing = d["orientation"]["forwardSmoothing"].Float();
    const Definition camera = d["camera"];
    p.horizontalAngle = camera["horizontalAngle"].Float();
    p.verticalAngle = camera["verticalAngle"].Float();
    p.zoom = camera["zoom"].Float();
    p.offset = camera["offset"].Vector();
    if (p.mass <= 0) body["mass"].Fail("must be above 0");
    if (p.radius <= 0) body["capsuleRadius"].Fail("must be above 0");
    // A capsule's height includes its two round ends, each as tall as the radius. With a radius of
    // 0.5 a height of 1 still passes and gives a sphere, while 0.9 fails.
    if (p.height < 2 * p.radius) body["capsuleHeight"].Fail("must be at least twice the radius");
    return p;
}

// Text made here takes no raycasts, so the counters, which are drawn above the game canvas, do not
// catch touches meant for the touch surface below them.
engine::Text* AddText(const char* name, GameObject* parent, engine::Vector2 size, const std::string& text) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    g->AddComponent<RectTransform>()->sizeDelta = size;
    auto* t = g->AddComponent<engine::Text>();
    t->text = text;
    t->raycastTarget = false;
    return t;
}

// One counter row: its content (the first child, shown while the count is
// above 0) holds the icon, whose child text the flying copies use, the count
// and the gain text.
void BuildResourceRow(GameObject* list, game::ResourceType type, int index, const Definition& d) {
    GameObject* row = GameObject::Create(game::ToString(type) + "Counter", &list->transform());
    auto* rowRect = row->AddComponent<RectTransform>();
    // Anchor and pivot both sit at the top left corner, so the position is measured from the
    // list's own top left and a negative y goes down.
    rowRect->anchorMin = rowRect->anchorMax = {0, 1};
    rowRect->pivot = {0, 1};
    rowRect->sizeDelta = {320, 96};
    // Rows are 96 high and 110 apart, which leaves a gap of 14. Index 2 starts at -220 and ends at
    // -316, inside the list's height of 340; a fourth row would need a taller list.
    rowRect->anchoredPosition = {0, -110.0f * static_cast<float>(index)};
    auto* controller = row->AddComponent<game::ResourceController>();
    controller->resourceType = type;
    controller->startingCount = d["startingCount"].Int();

    GameObject* content = GameObject::Create("Content", &row->transform());
    content->AddComponent<RectTransform>()->Stretch();
    GameObject* icon = GameObject::Create("Icon", &content->transform());
    auto* iconRect = icon->AddComponent<RectTransform>();
    iconRect->anchorMin = iconRect->anchorMax = {0, 0.5f};
    iconRect->sizeDelta = {80, 80};
    iconRect->anchoredPosition = {48, 0};
    auto* image = icon->AddComponent<engine::Image>();
    image->sprite = d["sprite"].String();
    image->raycastTarget = false;
    AddText("Amount", icon, {120, 48}, "");
    engine::Text* count = AddText("Count", content, {160, 64}, "0");
    count->GetComponent<RectTransform>()->anchoredPosition = {60, 0};
    engine::Text* added = AddText("Added", content, {160, 48}, "");
    added->GetComponent<RectTransform>()->anchoredPosition = {60, -56};
    // The gain text starts empty and fully transparent, so nothing shows beside the count until
    // its alpha is raised.
    added->SetAlpha(0);

    controller->resourceIcon = iconRect;
    controller->resourceCountText = count;
    controller->addedResourceCountText = added;
}

// The pickaxe and the animator that swings it: layer 0 walks ("Movement",
// "AttackMovement"), layer 1 strikes ("Idle", "Attack" of one 2.2 s clip).
void BuildMelee(GameObject& player, GameObject& mesh) {
    // The controller goes on the player, but the weapon and the animator belong to the mesh, so
    // the pickaxe follows the mesh when it turns.
    auto* melee = player.AddComponent<game::PlayerMeleeController>();
    GameObject* weapon = GameObject::Create("Weapon", &mesh.transform());
    weapon->transform().SetLocalPosition({0.3f, 1.0f, 0.4f});
    melee->weapon = weapon;
    auto* animator = mesh.AddComponent<engine::Animator>();
    animator->AddState(0, "Movement", 1.0f);
    animator->AddState(0, "AttackMovement", 1.0f);
    animator->AddState(1, "Idle", 1.0f);
    // The strike's length comes from the controller's own constant, so the state and the
    // controller cannot drift apart when that duration is changed.
    animator->AddState(1, "Attack", game::PlayerMeleeController::DEFAULT_ATTACK_DURATION);
}

}  // namespace

// Loads and checks player.json before creating anything, so a DefinitionError from that step
// leaves no half-built player in the scene. The attack chooses between pickaxe and gun; the
// remaining components are the same for both.
void BuildPlayer(const GameSetup& setup, GameObject* followCamera, PlayerAttack attack,
                 std::optional<Vector3> spawnAt) {
    PlayerDefinition p = ReadPlayer(Definition::Load(setup.dataFolder / "player.json"));
    // Replaces only the position, and does so before any use of it, so the player and the camera
    // both start from the new place. The file must still hold a valid spawnPosition.
    if (spawnAt) p.spawn = *spawnAt;

    auto* statManager = GameObject::Create("PlayerStatManager")->AddComponent<game::PlayerStatManager>();
    statManager->stats = p.stats;

    GameObject* player = GameObject::Create("Player");
    player->transform().SetPosition(p.spawn);
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->SetMass(p.mass);
    // With rotation frozen, collisions cannot tip the capsule over. Facing is handled on the mesh
    // child, which the orientation controller is given below.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* capsule = player->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(p.radius);
    capsule->SetHeight(p.height);
    // Raises the capsule by half its height so that its bottom is at the object's origin: a height
    // of 1.8 gives a centre of 0.9 and a span from 0 to 1.8. The spawn position is therefore where
    // the feet stand.
    capsule->SetCenter({0, p.height / 2, 0});
    GameObject* mesh = GameObject::Create("Mesh", &player->transform());

    auto* unit = player->AddComponent<game::PlayerUnit>();
    unit->afterDamageInvincibilityDuration = p.invincibility;
    player->AddComponent<game::PlayerInventory>();
    auto* movement = player->AddComponent<game::PlayerMovementController>();
    movement->velocity.smoothing = p.velocitySmoothing;
    auto* orientation = player->AddComponent<game::PlayerOrientationController>();
    orientation->mesh = &mesh->transform();
    orientation->forward.smoothing = p.forwardSmoothing;
    player->SetLayer(kPlayerLayer);
    if (attack == PlayerAttack::Melee) {
        BuildMelee(*player, *mesh);
    } else {
        // The gun: it fires only where there are enemies and a pool of bullets.
        auto* gun = player->AddComponent<game::PlayerRangedController>();
        gun->playerBullet = CombatRecipe("PlayerBullet");
        // The muzzle hangs under the mesh and so turns with it, while the range indicator hangs
        // under the player, whose rotation is frozen.
        GameObject* muzzle = GameObject::Create("Muzzle", &mesh->transform());
        muzzle->transform().SetLocalPosition({0, 1.2f, 0.5f});
        gun->bulletSpawnPoint = &muzzle->transform();
        gun->rangeIndicator = &GameObject::Create("RangeIndicator", &player->transform())->transform();
    }
    GameObject* spine = GameObject::Create("Spine", &mesh->transform());
    // At weight 0 the constraint has no effect, so the spine keeps its ordinary pose until the
    // weight is raised.
    spine->AddComponent<engine::MultiAimConstraint>()->SetWeight(0);
    player->AddComponent<game::PlayerWeaponIKController>()->spineConstraintWeight.smoothing = 20;
    player->AddComponent<game::PlayerAccessor>();
    // A bad presentation definition is caught here, so the player stays usable and the camera is
    // still attached. Let through, the error would end this function early and BuildGameScene
    // would report the whole player as not built.
    try {
        BuildPlayerPresentation(player, setup);
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The player's presentation is not built: ") + e.what());
    }

    // Without a camera object the player is complete but nothing follows it.
    if (followCamera) {
        auto* follower = followCamera->AddComponent<game::CameraPlayerFollower>();
        follower->horizontalAngle = p.horizontalAngle;
        follower->verticalAngle = p.verticalAngle;
        follower->zoom = p.zoom;
        follower->offset = p.offset;
        // Puts the camera at its following position at once, replacing the one from BuildCameras,
        // so it need not travel to the player first. The angles and zoom are set before this call
        // so that CameraPosition can work from them.
        followCamera->transform().SetPosition(follower->CameraPosition(p.spawn + p.offset));
    }
}

// Throws before the canvas exists if any counter's definition is bad, so the counters appear all
// together or not at all.
void BuildResourceHud(const GameSetup& setup) {
    const Definition d = Definition::Load(setup.dataFolder / "resources.json");
    for (game::ResourceType type : kResourceTypes) {  // check the whole file before building
        const Definition row = d[game::ToString(type)];
        // The values are dropped on purpose: the calls are made only so that a missing or mistyped
        // member fails now. BuildResourceRow reads them again.
        row["startingCount"].Int();
        row["sprite"].String();
    }
    GameObject* canvas = GameObject::Create("ResourceCanvas");
    // Order 5 draws the counters above the game canvas at 0 and below the joystick at 10.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 5;
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* list = GameObject::Create("ResourceManager", &canvas->transform());
    auto* listRect = list->AddComponent<RectTransform>();
    listRect->anchorMin = listRect->anchorMax = {0, 1};
    listRect->pivot = {0, 1};
    listRect->sizeDelta = {320, 340};
    listRect->anchoredPosition = {40, -140};
    list->AddComponent<game::ResourceManager>();
    int index = 0;
    for (game::ResourceType type : kResourceTypes)
        BuildResourceRow(list, type, index++, d[game::ToString(type)]);
}

// Creates colliders only, with no renderer, so these boxes stop bodies without being seen.
void BuildGround() {
    auto box = [](const char* name, Vector3 center, Vector3 size) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(center);
        g->AddComponent<engine::BoxCollider>()->SetSize(size);
    };
    // Centred half a unit down with a thickness of 1, the floor has its top at y = 0.
    box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    // Each wall is 51 long, reaching 25.5 to either side, which is also the outer face of the
    // walls it meets, so the corners have no gap. The inner faces leave 49 by 49 units to walk on.
    box("WallNorth", {0, 1.5f, 25}, {51, 3, 1});
    box("WallSouth", {0, 1.5f, -25}, {51, 3, 1});
    box("WallEast", {25, 1.5f, 0}, {1, 3, 51});
    box("WallWest", {-25, 1.5f, 0}, {1, 3, 51});
}

// BuildGameScene calls this before the player and the counters are built, so both managers already
// exist by then.
void BuildEconomyManagers() {
    GameObject::Create("StatisticManager")->AddComponent<game::StatisticManager>();
    GameObject::Create("TimerManager")->AddComponent<game::TimerManager>();
}

}  // namespace content

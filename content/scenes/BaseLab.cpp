// The lab of the base (from lab.json), under the interactable accessor: the
// door, the workshop and the spaceship (broken and intact forms, smoke,
// sparks, explosion, the doll, the intact ship's animator with its crash
// impact event and its own camera), then the lab controller; the workbench;
// and the repair station popup with its registered row prefab. Every value
// is checked before anything is built.
#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopupHider.h"
#include "content/definitions/Definition.h"
#include "content/economy/AuthoredCosts.h"
#include "content/scenes/PopupParts.h"
#include "content/scenes/Scenes.h"
#include "game/base/InteractableAccessor.h"
#include "game/base/LabController.h"
#include "game/base/LabDoor.h"
#include "game/base/LabWorkshop.h"
#include "game/base/Spaceship.h"
#include "game/base/SpaceshipAnimationEventHandler.h"
#include "game/base/SpaceshipRepairDataSO.h"
#include "game/base/Workbench.h"
#include "game/ui/RepairStationPopup.h"
#include "game/ui/RepairUIController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/CameraRig.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Renderer.h"

namespace content {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Used twice: BuildLab registers BuildRow under it, and BuildRepairPopup gives it to the popup as
// the part to create.
constexpr const char* kRowPrefab = "Lab.RepairRow";
// The ship's camera must rank above this. The error text in ReadShip spells the number out, so
// change both together.
constexpr int kGameCameraPriority = 10;
// Upper limit for smokeEffects, which also bounds how many objects BuildShip creates in its loop.
constexpr int kMostSmokeEffects = 64;

// The checked values of the spaceship. The impact time lies between 0 and crashLength, both ends
// included, and crashLength and flyLength are above 0 because they become the lengths of animator
// states.
struct ShipDef {
    Vector3 position;
    Vector3 triggerSize;
    int smokeEffects = 0;
    float smokeLifetime = 0;
    float sparksDuration = 0;
    float explosionDuration = 0;
    float crashLength = 0;
    float impactTime = 0;
    float flyLength = 0;
    Vector3 dollOffset;
    int cameraPriority = 0;
};

// Everything lab.json supplies, held as plain values until ReadLab has accepted all of it; only
// then does BuildLab touch the engine.
struct LabDef {
    Vector3 origin;
    Vector3 doorPosition;
    game::ResourceCost doorCost;
    Vector3 workshopPosition;
    ShipDef ship;
    std::vector<game::RepairData> repairs;
    Vector3 benchPosition;
    game::ResourceCost benchUnlockCost;
    game::ResourceCost craftCost;
    game::ResourceCost craftReward;
};

// Accepts 0. The negated comparison also rejects NaN, which a plain test for less than 0 would let
// through.
float NotNegative(const Definition& d) {
    const float v = d.Float();
    if (!(v >= 0)) d.Fail("must not be negative");
    return v;
}

// Like NotNegative, but 0 fails too; used for the lengths of animator states.
float Positive(const Definition& d) {
    const float v = d.Float();
    if (!(v > 0)) d.Fail("must be above 0");
    return v;
}

ShipDef ReadShip(const Definition& d) {
    ShipDef s;
    s.position = d["position"].Vector();
    s.triggerSize = d["triggerSize"].Vector();
    // One bad side is enough to fail: {2, 0, 2} is refused, and so is a NaN in any of the three.
    if (!(s.triggerSize.x > 0 && s.triggerSize.y > 0 && s.triggerSize.z > 0))
        d["triggerSize"].Fail("every side must be above 0");
    const Definition smoke = d["smokeEffects"];
    // The upper limit is enforced by this call and the lower one by the next line, so 1 to 64
    // pass.
    s.smokeEffects = smoke.IntAtMost(kMostSmokeEffects);
    if (s.smokeEffects < 1) smoke.Fail("must be at least 1");
    s.smokeLifetime = NotNegative(d["smokeLifetime"]);
    s.sparksDuration = NotNegative(d["sparksDuration"]);
    s.explosionDuration = NotNegative(d["explosionDuration"]);
    s.crashLength = Positive(d["crash"]["length"]);
    const Definition impact = d["crash"]["impactTime"];
    s.impactTime = NotNegative(impact);
    // Needs crashLength, which is why that is read first. For a crash of length 3, an impact at 3
    // passes and one at 3.5 fails: the state does not loop, so an event after its end would not be
    // reached.
    if (s.impactTime > s.crashLength) impact.Fail("must lie within the crash's length");
    s.flyLength = Positive(d["flyLength"]);
    s.dollOffset = d["dollOffset"].Vector();
    const Definition priority = d["cameraPriority"];
    s.cameraPriority = priority.Int();
    // Equal is not enough: 10 fails and 11 passes. With a tie it would not be certain that the
    // ship's camera takes over the view.
    if (s.cameraPriority <= kGameCameraPriority) priority.Fail("must be above the game camera's 10");
    return s;
}

// Keeps the order of the file. An empty list fails, so the workshop has at least one part to
// repair.
std::vector<game::RepairData> ReadRepairs(const Definition& list) {
    if (list.size() == 0) list.Fail("needs at least one part");
    std::vector<game::RepairData> repairs;
    for (std::size_t i = 0; i < list.size(); ++i) {
        game::RepairData part;
        part.info.name = list[i]["name"].String();
        if (part.info.name.empty()) list[i]["name"].Fail("must not be empty");
        part.info.icon = list[i]["icon"].String();
        part.repairCost = ReadCost(list[i]["cost"]);
        repairs.push_back(std::move(part));
    }
    return repairs;
}

LabDef ReadLab(const Definition& d) {
    LabDef f;
    f.origin = d["origin"].Vector();
    f.doorPosition = d["door"]["position"].Vector();
    f.doorCost = ReadCost(d["door"]["cost"]);
    f.workshopPosition = d["workshop"]["position"].Vector();
    f.ship = ReadShip(d["spaceship"]);
    f.repairs = ReadRepairs(d["repairs"]);
    const Definition bench = d["workbench"];
    f.benchPosition = bench["position"].Vector();
    f.benchUnlockCost = ReadCost(bench["unlockCost"]);
    f.craftCost = ReadCost(bench["craftCost"]);
    // An extra test on top of ReadCost, so that crafting cannot be set up with a price of zero.
    // The failure is reported on the amount itself, not on the whole cost.
    if (f.craftCost.amount <= 0) bench["craftCost"]["amount"].Fail("must be above 0");
    f.craftReward = ReadCost(bench["craftReward"]);
    return f;
}

// The parent must not be null, as it is dereferenced; the lab and the workbench, whose parent may
// be null, are created directly.
GameObject* Child(const char* name, GameObject* parent) {
    return GameObject::Create(name, &parent->transform());
}

// Creates the effect on a child object of its own, so effects under the same parent can be started
// and stopped separately.
engine::ParticleSystem* Effect(const char* name, GameObject* parent, float duration, bool loop,
                               bool playOnAwake, float lifetime) {
    auto* fx = Child(name, parent)->AddComponent<engine::ParticleSystem>();
    fx->main.duration = duration;
    fx->main.loop = loop;
    fx->main.playOnAwake = playOnAwake;
    fx->main.startLifetime = lifetime;
    return fx;
}

// Builds both forms of the ship side by side under one root. The broken one is left active and the
// intact one is hidden at the end, so the scene starts with the wreck.
void BuildShip(const ShipDef& s, GameObject* lab) {
    GameObject* root = Child("Spaceship", lab);
    root->transform().SetPosition(s.position);
    auto* trigger = root->AddComponent<engine::BoxCollider>();
    // As a trigger the box reports what enters it without blocking the way.
    trigger->SetTrigger(true);
    trigger->SetSize(s.triggerSize);
    auto* ship = root->AddComponent<game::Spaceship>();

    GameObject* broken = Child("BrokenSpaceship", root);
    broken->AddComponent<engine::MeshRenderer>();
    ship->brokenSpaceship = broken;
    // The smoke hangs under the broken ship and so disappears with it. These effects loop and
    // start by themselves, unlike the two one-shot effects at the end.
    for (int i = 0; i < s.smokeEffects; ++i)
        ship->smokeEffects.emplace_back(
            Effect(("Smoke" + std::to_string(i)).c_str(), broken, 5, true, true, s.smokeLifetime));

    GameObject* fixed = Child("FixedSpaceship", root);
    fixed->AddComponent<engine::MeshRenderer>();
    auto* animator = fixed->AddComponent<engine::Animator>();
    animator->AddState(0, "Idle", 1, true);
    animator->AddState(0, "Crash", s.crashLength, false);
    animator->AddState(0, "Fly", s.flyLength, false);
    // The event names the Crash state, which therefore has to be added first. It fires impactTime
    // into the crash, and its receiver is the handler added to the same object on the next line.
    animator->AddEvent(0, "Crash", game::SpaceshipAnimationEventHandler::kCrashEvent, s.impactTime);
    fixed->AddComponent<game::SpaceshipAnimationEventHandler>();
    GameObject* cameraObject = Child("SpaceshipCam", fixed);
    auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
    // The camera is a child of the intact ship, so it is inactive as long as that ship is hidden.
    // Once the ship is shown, the higher priority lets this camera take over from the game camera.
    camera->priority = s.cameraPriority;
    camera->lens.orthographicSize = 12;  // the game camera's
    camera->follow = &fixed->transform();
    camera->followOffset = {-14, 19.8f, -14};
    GameObject* doll = Child("PlayerDoll", fixed);
    // A local position, so the offset is measured from the intact ship and the doll moves along
    // when the ship is animated.
    doll->transform().SetLocalPosition(s.dollOffset);
    doll->AddComponent<engine::MeshRenderer>();
    ship->playerDoll = &doll->transform();
    ship->fixedSpaceship = fixed;
    fixed->SetActive(false);

    // Both effects are attached to the root and not to either form of the ship, so hiding one form
    // does not cut them off.
    ship->repairFX = Effect("RepairFX", root, s.sparksDuration, false, false, 0.5f);
    ship->explosionFX = Effect("ExplosionFX", root, s.explosionDuration, false, false, 0.5f);
}

// A row of the repair station, placed below the rows already under `parent`.
GameObject* BuildRow(engine::Transform* parent) {
    GameObject* root = GameObject::Create("RepairRow", parent);
    auto* rt = root->AddComponent<engine::RectTransform>();
    // The new row is already a child of `parent`, hence the minus 1. The first row sees a count of
    // 1 and lands at 300; the third sees 3 and lands at 300 - 400 = -100. Every child counts, so
    // anything else placed under the same parent would push the rows down.
    const int above = parent ? parent->childCount() - 1 : 0;
    rt->anchoredPosition = {0, 300 - 200 * static_cast<float>(above)};
    rt->sizeDelta = {800, 180};
    auto* row = root->AddComponent<game::RepairUIController>();
    row->icon = Element("Icon", root, kCenter, {-320, 0}, {120, 120}, false)->GetComponent<engine::Image>();
    row->desText = Label("Name", root, {-40, 30}, "");
    row->costTmp = Label("Cost", root, {-40, -40}, "");
    GameObject* holder = Element("ButtonHolder", root, kCenter, {290, 0}, {220, 130}, false);
    row->buttonHolder = holder;
    // Sits inside the holder, so hiding the holder hides the button as well. The tick below takes
    // the holder's place in the row.
    row->button = Button("Repair", holder, kCenter, {0, 0}, {200, 110});
    GameObject* tick = Element("Tick", root, kCenter, {290, 0}, {100, 100}, false);
    tick->SetActive(false);
    row->tick = tick->GetComponent<engine::Image>();
    return root;
}

void BuildRepairPopup() {
    GameObject* canvas = GameObject::Create("LabPopupCanvas");
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 30;
    GameObject* panel = nullptr;
    auto* popup = Popup<game::RepairStationPopup>("RepairStationPopup", canvas, kCenter, {0, 0}, {900, 1100},
                                                  true, &panel);
    Label("Title", panel, {0, 460}, "REPAIR STATION");
    Button("Close", panel, kCenter, {380, 480}, {120, 120})->gameObject()->AddComponent<ovrel::PopupHider>();
    // The rows go under this element, not the panel itself: BuildRow counts the children of its
    // parent, and the title and the close button would shift every row.
    popup->parent = &Element("Rows", panel, kCenter, {0, -40}, {860, 900}, false)->transform();
    popup->repairPart = kRowPrefab;
}

}  // namespace

void BuildLab(const GameSetup& setup) {
    const LabDef f = ReadLab(Definition::Load(setup.dataFolder / "lab.json"));
    engine::Engine& engine = engine::Engine::Current();
    // The door, the workshop and the workbench each instantiate this prefab. Testing once, before
    // the first registration, means a failure leaves nothing behind.
    if (!engine.HasPrefab("InteractionZone"))
        throw DefinitionError("lab.json: door: the interactables have no zone (pickups.json was not read)");
    engine.RegisterPrefab(kRowPrefab, BuildRow);

    // May be null; the lab and the workbench are then created without a parent and the controller
    // is not handed over.
    auto* accessor = engine.FindObjectOfType<game::InteractableAccessor>(true);
    engine::Transform* under = accessor ? &accessor->transform() : nullptr;
    GameObject* lab = GameObject::Create("Lab", under);
    lab->transform().SetPosition(f.origin);

    GameObject* doorObject = Child("LabDoor", lab);
    doorObject->transform().SetPosition(f.doorPosition);
    auto* door = doorObject->AddComponent<game::LabDoor>();
    door->unlockCost = f.doorCost;
    door->isBuyFromAds = f.doorCost.isAvaiableForAds;
    GameObject* leaf = Child("Leaf", doorObject);
    leaf->AddComponent<engine::MeshRenderer>();
    door->mesh = &leaf->transform();
    engine::Instantiate("InteractionZone", &doorObject->transform());

    GameObject* workshopObject = Child("LabWorkshop", lab);
    workshopObject->transform().SetPosition(f.workshopPosition);
    auto* workshop = workshopObject->AddComponent<game::LabWorkshop>();
    // The workshop receives the repair list through a shared object, which holds its own copy of
    // the parts and so outlives the local `f`.
    auto repairs = std::make_shared<game::SpaceshipRepairDataSO>();
    repairs->name = "SpaceshipRepairs";
    repairs->repairs = f.repairs;
    workshop->spaceshipRepairDataSO = repairs;
    engine::Instantiate("InteractionZone", &workshopObject->transform());

    BuildShip(f.ship, lab);
    // Last, so that the smoke has started playing when the record stops some of it.
    auto* controller = lab->AddComponent<game::LabController>();
    if (accessor) accessor->labController = controller;

    // Created beside the lab and not under it, so moving or hiding the lab's root leaves the
    // workbench alone.
    GameObject* benchObject = GameObject::Create("Workbench", under);
    benchObject->transform().SetPosition(f.benchPosition);
    auto* bench = benchObject->AddComponent<game::Workbench>();
    bench->unlockCost = f.benchUnlockCost;
    bench->isBuyFromAds = f.benchUnlockCost.isAvaiableForAds;
    bench->craftCost = f.craftCost;
    bench->craftReward = f.craftReward;
    engine::Instantiate("InteractionZone", &benchObject->transform());

    BuildRepairPopup();
}

}  // namespace content

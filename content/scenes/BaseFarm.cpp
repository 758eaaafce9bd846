// The farm of the base (from farm.json): the controller and the gem gain on
// the farm's root under the interactable accessor, the slot and seed
// prefabs, the seed converter, the speed boosters, the pipes, and the four buying
// popups. Every value is checked before anything is built.
#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopupHider.h"
#include "content/definitions/Definition.h"
#include "content/economy/AuthoredCosts.h"
#include "content/economy/EconomyPrefabs.h"
#include "content/scenes/PopupParts.h"
#include "content/scenes/Scenes.h"
#include "game/base/FarmController.h"
#include "game/base/FarmPipe.h"
#include "game/base/FarmPipeAnimator.h"
#include "game/base/FarmSeed.h"
#include "game/base/FarmSlot.h"
#include "game/base/FarmSpeedBooster.h"
#include "game/base/GemPlant.h"
#include "game/base/InteractableAccessor.h"
#include "game/base/PassiveGemGainController.h"
#include "game/base/SeedConverter.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/ui/ButtonInteraction.h"
#include "game/ui/FarmSlotPopup.h"
#include "game/ui/SeedPopup.h"
#include "game/ui/UnlockPopup.h"
#include "game/ui/WorkBenchPopup.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Each name ties a builder registered in BuildFarm to the fields that later ask for the prefab
// (farmSlotPrefab and the two seedPrefab fields), so both sides must keep using the constant.
constexpr const char* kSlotPrefab = "Farm.Slot";
constexpr const char* kSeedPrefab = "Farm.Seed";

// One entry of speedBoosters. The rate is a fraction of 0 or more, and ReadFarm also limits the
// sum over all boosters, so a single entry cannot be judged alone.
struct BoosterDef {
    Vector3 position;
    float speedUpRate = 0;
    game::ResourceCost cost;
};

// The place of a position in `positions` is the pipe's index. The three groups of lists hold such
// indexes, already checked against the number of positions, so BuildFarm can use them without
// another test.
struct PipesDef {
    float animationDuration = 0;
    float delayPerPipe = 0;
    std::vector<Vector3> positions;
    std::vector<std::vector<int>> lists;
    // Entry i belongs to farm slot i. The outer size equals the number of slot costs; an inner
    // list may be empty.
    std::vector<std::vector<int>> slotUnlocks;
    std::vector<std::vector<int>> boosterUnlocks;
};

// A plain copy of farm.json with no engine objects in it. ReadFarm fills it completely before
// BuildFarm creates anything, so a bad value cannot leave half a farm in the scene.
struct FarmDef {
    Vector3 origin;
    int perRow = 1;
    Vector2 offset;
    std::vector<game::ResourceCost> slotCosts;
    // Runs parallel to slotCosts: same length, same order.
    std::vector<int> gains;
    // May be longer than slotCosts but never shorter.
    std::vector<game::ResourceCost> seedCosts;
    Vector3 converterPosition;
    float followDuration = 0;
    float rotationSpeed = 0;
    std::vector<BoosterDef> boosters;
    float cooldown = 0;
    float delay = 0;
    std::string slotPlacement;
    std::string unlockPlacement;
    PipesDef pipes;
};

// Lists of pipe indexes; `count` lists when count >= 0, each index naming a pipe.
std::vector<std::vector<int>> ReadPipeLists(const Definition& d, std::size_t pipeCount, int count,
                                            const std::string& per) {
    // A negative count turns the test off, and because it is checked first, the cast never sees a
    // negative number. With a count of 6, both 5 and 7 lists fail; an empty inner list still
    // counts as a list.
    if (count >= 0 && d.size() != static_cast<std::size_t>(count))
        d.Fail("needs one list per " + per + " (" + std::to_string(count) + "), has " +
               std::to_string(d.size()));
    std::vector<std::vector<int>> lists;
    for (std::size_t i = 0; i < d.size(); ++i) {
        std::vector<int> list;
        for (std::size_t j = 0; j < d[i].size(); ++j) {
            const int index = d[i][j].Int();
            // Valid indexes run from 0 to pipeCount - 1: with 4 pipes, 3 passes and 4 fails. With
            // no pipes every index fails, so only empty lists get through. Repeated indexes are
            // kept as written.
            if (index < 0 || static_cast<std::size_t>(index) >= pipeCount) d[i][j].Fail("names no pipe");
            list.push_back(index);
        }
        lists.push_back(std::move(list));
    }
    return lists;
}

// Takes the slot and booster counts from the caller because the unlock lists must match them one
// to one.
PipesDef ReadPipes(const Definition& d, int slots, int boosters) {
    PipesDef p;
    p.animationDuration = d["animationDuration"].Float();
    p.delayPerPipe = d["delayPerPipe"].Float();
    if (p.animationDuration < 0) d["animationDuration"].Fail("must not be negative");
    if (p.delayPerPipe < 0) d["delayPerPipe"].Fail("must not be negative");
    const Definition positions = d["positions"];
    for (std::size_t i = 0; i < positions.size(); ++i) p.positions.push_back(positions[i].Vector());
    // The positions have to be read by now, since their number is the upper bound for every index
    // below. The -1 allows any number of lists here, as these belong to no slot or booster.
    p.lists = ReadPipeLists(d["pipeLists"], p.positions.size(), -1, "");
    p.slotUnlocks = ReadPipeLists(d["farmSlotPipeUnlocks"], p.positions.size(), slots, "farm slot");
    p.boosterUnlocks =
        ReadPipeLists(d["speedBoosterPipeUnlocks"], p.positions.size(), boosters, "speed booster");
    return p;
}

// Reads in order of dependence: the slot costs come first because their number decides how many
// gains, seed costs and slot unlock lists are needed. The code after a Fail call relies on it not
// returning.
FarmDef ReadFarm(const Definition& d) {
    FarmDef f;
    f.origin = d["origin"].Vector();
    const Definition perRow = d["maxFarmSlotCountPerRow"];
    f.perRow = perRow.Int();
    // At least one slot per row keeps the row length that FarmController receives from being zero
    // or negative.
    if (f.perRow < 1) perRow.Fail("must be at least 1");
    f.offset = {d["farmSlotOffset"][0].Float(), d["farmSlotOffset"][1].Float()};
    f.slotCosts = ReadCosts(d["farmSlotCosts"]);
    const Definition gains = d["passiveGemGains"];
    // The match must be exact, since a gain without a slot is as much a mistake as a slot without
    // a gain. A gain of 0 is accepted below.
    if (gains.size() != f.slotCosts.size())
        gains.Fail("needs one entry per farm slot (" + std::to_string(f.slotCosts.size()) + "), has " +
                   std::to_string(gains.size()));
    for (std::size_t i = 0; i < gains.size(); ++i) {
        f.gains.push_back(gains[i].Int());
        if (f.gains.back() < 0) gains[i].Fail("must not be negative");
    }
    const Definition seeds = d["seedCosts"];
    f.seedCosts = ReadCosts(seeds);
    // Extra seed costs are allowed here, unlike the gains: for 6 slots, 8 entries pass and 5 fail.
    if (f.seedCosts.size() < f.slotCosts.size())
        seeds.Fail("needs at least one entry per farm slot (" + std::to_string(f.slotCosts.size()) +
                   "), has " + std::to_string(f.seedCosts.size()));
    f.converterPosition = d["seedConverter"]["position"].Vector();
    f.followDuration = d["seed"]["followDuration"].Float();
    f.rotationSpeed = d["seed"]["rotationSpeed"].Float();
    const Definition boosters = d["speedBoosters"];
    // Summed as a double to keep rounding small near the limit. The test waits until after the
    // loop because it concerns all boosters together: three rates of 0.3 pass at about 0.9, two of
    // 0.5 fail at exactly 1, and no boosters at all pass with 0.
    double rates = 0;
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        BoosterDef b;
        b.position = boosters[i]["position"].Vector();
        const Definition rate = boosters[i]["speedUpRate"];
        b.speedUpRate = rate.Float();
        if (b.speedUpRate < 0) rate.Fail("must not be negative");
        rates += b.speedUpRate;
        b.cost = ReadCost(boosters[i]["cost"]);
        f.boosters.push_back(b);
    }
    if (rates >= 1) boosters.Fail("the speedUpRate values sum to " + std::to_string(rates) + ", not below 1");
    f.cooldown = d["passiveGainCooldown"].Float();
    f.delay = d["passiveGainDelay"].Float();
    // Only the sum matters, so one of the two may be zero: 0 and 2 pass, 0 and 0 fail. Written as
    // a negated comparison so that NaN, which compares false with everything, fails too.
    if (!(f.cooldown + f.delay > 0))
        d["passiveGainDelay"].Fail("passiveGainCooldown + passiveGainDelay must be above 0");
    f.slotPlacement = d["rewardedPlacements"]["farmSlot"].String();
    f.unlockPlacement = d["rewardedPlacements"]["unlock"].String();
    if (f.slotPlacement.empty()) d["rewardedPlacements"]["farmSlot"].Fail("must not be empty");
    if (f.unlockPlacement.empty()) d["rewardedPlacements"]["unlock"].Fail("must not be empty");
    // Comes last because both counts are final only now. They are cast to int since ReadPipeLists
    // gives negative counts a meaning of their own.
    f.pipes =
        ReadPipes(d["pipes"], static_cast<int>(f.slotCosts.size()), static_cast<int>(f.boosters.size()));
    return f;
}

// Dereferences the parent, so it must not be null. Objects whose parent may be null, such as the
// farm's root, call GameObject::Create directly.
GameObject* Child(const char* name, GameObject* parent) {
    return GameObject::Create(name, &parent->transform());
}

// A slot: its body (hidden until opened), a price sign, its zone, and a
// hidden gem plant whose plant mesh is a child of its growing body.
GameObject* BuildSlot(Transform* parent) {
    GameObject* root = GameObject::Create("FarmSlot", parent);
    auto* slot = root->AddComponent<game::FarmSlot>();
    slot->seedPrefab = kSeedPrefab;
    GameObject* mesh = Child("Mesh", root);
    mesh->AddComponent<engine::MeshRenderer>();
    slot->mesh = &mesh->transform();
    // BuildFarm has made sure that this prefab and the zone are registered before it registers
    // this builder, so neither is checked again here.
    engine::Instantiate("PriceLabel", &root->transform());
    engine::Instantiate("InteractionZone", &root->transform());
    GameObject* plantObject = Child("GemPlant", root);
    auto* plant = plantObject->AddComponent<game::GemPlant>();
    GameObject* body = Child("Body", plantObject);
    // The renderer sits one level below the body that GemPlant gets as its mesh, so scaling or
    // moving the body carries the visible plant along.
    Child("Plant", body)->AddComponent<engine::MeshRenderer>();
    plant->mesh = &body->transform();
    plant->progressBarMesh = Child("ProgressBar", plantObject)->AddComponent<engine::MeshRenderer>();
    plant->activateFX = Child("ActivateFX", plantObject)->AddComponent<engine::ParticleSystem>();
    // Without this the effect would start by itself when the plant object becomes active; the same
    // goes for the gem effect below.
    plant->activateFX->main.playOnAwake = false;
    plant->gemSpawnFX = Child("GemSpawnFX", plantObject)->AddComponent<engine::ParticleSystem>();
    plant->gemSpawnFX->main.playOnAwake = false;
    plant->gemSpawnFX->SetBurstCount(0, 1);
    plant->gemRecipe = PickupRecipe("Pickup.Gem");
    plantObject->SetActive(false);
    return root;
}

// Needs the two motion values from the definition, so it lacks the signature of a prefab builder;
// BuildFarm wraps it in a lambda that supplies them.
GameObject* BuildSeed(const FarmDef& f, Transform* parent) {
    GameObject* root = GameObject::Create("FarmSeed", parent);
    auto* seed = root->AddComponent<game::FarmSeed>();
    seed->followDuration = f.followDuration;
    seed->rotationSpeed = f.rotationSpeed;
    GameObject* mesh = Child("Mesh", root);
    mesh->AddComponent<engine::MeshRenderer>();
    seed->mesh = &mesh->transform();
    return root;
}

// Takes the list by value and moves it into the table. Callers pass lists they still hold, so each
// table owns its own copy and shares nothing with FarmDef.
std::shared_ptr<game::ResourceCostDataSO> Table(const char* name, std::vector<game::ResourceCost> costs) {
    auto t = std::make_shared<game::ResourceCostDataSO>();
    t->name = name;
    t->resourceCosts = std::move(costs);
    return t;
}

// An image with a rectangle. `catches` decides whether the image takes pointer hits: true for
// buttons and the slider, false for pictures that must not swallow a click meant for something
// beneath them.
GameObject* Element(const char* name, GameObject* parent, Vector2 position, Vector2 size, bool catches) {
    GameObject* g = Child(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    g->AddComponent<engine::Image>()->raycastTarget = catches;
    return g;
}

// The text takes no pointer hits, so a label overlapping a button does not block it. It is
// returned without content, and the caller or the popup fills it.
engine::Text* Label(const char* name, GameObject* parent, Vector2 position) {
    GameObject* g = Child(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = {700, 80};
    auto* text = g->AddComponent<engine::Text>();
    text->raycastTarget = false;
    return text;
}

// The image made by Element with catches set to true is what the pointer hits; without it the
// Button component would receive no clicks.
engine::Button* Button(const char* name, GameObject* parent, Vector2 position) {
    GameObject* g = Element(name, parent, position, {420, 140}, true);
    g->AddComponent<game::ButtonInteraction>();
    return g->AddComponent<engine::Button>();
}

// A hidden popup over the screen with a centred panel and a close button.
template <class P>
P* FarmPopup(const char* name, GameObject* canvas, GameObject** panel) {
    // Popup fills in `panel`, which the next line already uses, so the two calls cannot be
    // swapped.
    P* popup = Popup<P>(name, canvas, kCenter, {0, 0}, {900, 1100}, true, panel);
    Button("Close", *panel, {380, 480})->gameObject()->AddComponent<ovrel::PopupHider>();
    return popup;
}

void BuildPopups(const FarmDef& f) {
    GameObject* canvas = GameObject::Create("FarmPopupCanvas");
    canvas->AddComponent<RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 30;
    // Shared by all four popups and overwritten by every FarmPopup call. The elements of one popup
    // must therefore all be built before the next popup is begun, or they end up on the wrong
    // panel.
    GameObject* panel = nullptr;

    auto* slot = FarmPopup<game::FarmSlotPopup>("FarmSlotPopup", canvas, &panel);
    slot->requestParameters = {ovrel::AdsIntegration::AdType::Rewarded, f.slotPlacement};
    slot->infoText = Label("Info", panel, {0, 100});
    Element("AdImage", slot->infoText->gameObject(), {0, 0}, {80, 80}, false)->SetActive(false);
    slot->notEnoughText = Label("NotEnough", panel, {0, -150});
    slot->buyButton = Button("Buy", panel, {0, -300});
    // Sits exactly where the Buy button is, so the two overlap whenever both are active.
    slot->adsButton = Button("Ads", panel, {0, -300});

    auto* unlock = FarmPopup<game::UnlockPopup>("UnlockPopup", canvas, &panel);
    unlock->requestParameters = {ovrel::AdsIntegration::AdType::Rewarded, f.unlockPlacement};
    unlock->labelText = Label("Label", panel, {0, 350});
    unlock->desText = Label("Description", panel, {0, 250});
    unlock->infoText = Label("Info", panel, {0, 100});
    Element("AdImage", unlock->infoText->gameObject(), {0, 0}, {80, 80}, false)->SetActive(false);
    unlock->notEnoughText = Label("NotEnough", panel, {0, -150});
    unlock->buyButton = Button("Buy", panel, {0, -300});
    // Spelled with a capital A on this popup, unlike adsButton on the farm slot popup.
    unlock->AdsButton = Button("Ads", panel, {0, -300});

    auto* seed = FarmPopup<game::SeedPopup>("SeedPopup", canvas, &panel);
    seed->gemAmountText = Label("GemAmount", panel, {0, 100});
    // The popup holds this message and the next as GameObjects rather than texts, so their wording
    // is fixed here. Both occupy the same place and would overlap if shown together.
    seed->notGemText = Label("NotEnoughGem", panel, {0, -150})->gameObject();
    seed->notGemText->GetComponent<engine::Text>()->text = "NOT ENOUGH GEM";
    seed->notSpaceText = Label("NoSpace", panel, {0, -150})->gameObject();
    seed->notSpaceText->GetComponent<engine::Text>()->text = "NO EMPTY FARM SLOT";
    seed->buyButton = Button("Buy", panel, {0, -300});

    auto* bench = FarmPopup<game::WorkBenchPopup>("WorkBenchPopup", canvas, &panel);
    bench->ingotCostText = Label("Ingots", panel, {-200, 100});
    bench->gemCostText = Label("Gems", panel, {200, 100});
    bench->notEnoughText = Label("NotEnough", panel, {0, -150});
    // Its image must catch the pointer, otherwise the slider could not be dragged.
    GameObject* slider = Element("Slider", panel, {0, -30}, {700, 80}, true);
    bench->slider = slider->AddComponent<engine::Slider>();
    bench->slider->SetWholeNumbers(true);
    bench->buyButton = Button("Buy", panel, {0, -300});
}

}  // namespace

void BuildFarm(const GameSetup& setup) {
    // Comes before any use of the engine: if the file is bad, no prefab has been registered and no
    // object created.
    const FarmDef f = ReadFarm(Definition::Load(setup.dataFolder / "farm.json"));
    engine::Engine& engine = engine::Engine::Current();
    // BuildSlot runs only when a slot is instantiated, so a missing prefab would otherwise show up
    // long after loading. The converter and the boosters below need the zone as well.
    if (!engine.HasPrefab("PriceLabel") || !engine.HasPrefab("InteractionZone"))
        throw DefinitionError(
            "farm.json: farmSlotCosts: the slot prefab has no price sign or zone (pickups.json "
            "was not read)");
    // The seed lambda stays registered after this function returns, when the local `f` is gone.
    // Capturing a shared copy keeps the values alive for as long as the lambda exists.
    auto def = std::make_shared<const FarmDef>(f);
    engine.RegisterPrefab(kSlotPrefab, BuildSlot);
    engine.RegisterPrefab(kSeedPrefab, [def](Transform* parent) { return BuildSeed(*def, parent); });

    // The argument makes the search include inactive objects. The result may still be null; the
    // farm is then created without a parent and nothing is handed to the accessor.
    auto* accessor = engine.FindObjectOfType<game::InteractableAccessor>(true);
    GameObject* root = GameObject::Create("Farm", accessor ? &accessor->transform() : nullptr);
    root->transform().SetPosition(f.origin);
    GameObject* holder = Child("FarmSlots", root);

    GameObject* conv = Child("SeedConverter", root);
    conv->transform().SetPosition(f.converterPosition);
    auto* converter = conv->AddComponent<game::SeedConverter>();
    converter->seedPrefab = kSeedPrefab;
    converter->seedCostDataSO = Table("SeedCosts", f.seedCosts);
    engine::Instantiate("InteractionZone", &conv->transform());

    // Filled in the same loop that creates the boosters, so entry i of the cost table is the price
    // of SpeedBooster i.
    std::vector<game::ResourceCost> boosterCosts;
    for (std::size_t i = 0; i < f.boosters.size(); ++i) {
        const BoosterDef& b = f.boosters[i];
        GameObject* g = Child(("SpeedBooster" + std::to_string(i)).c_str(), root);
        g->transform().SetPosition(b.position);
        auto* booster = g->AddComponent<game::FarmSpeedBooster>();
        booster->speedUpRate = b.speedUpRate;
        // Only the ad flag is stored on the booster itself; the full cost reaches the controller
        // through the table built from boosterCosts.
        booster->isBuyFromAds = b.cost.isAvaiableForAds;
        GameObject* mesh = Child("Mesh", g);
        mesh->AddComponent<engine::MeshRenderer>();
        booster->mesh = &mesh->transform();
        booster->speedBoostFX = Child("SpeedBoostFX", g)->AddComponent<engine::ParticleSystem>();
        booster->speedBoostFX->main.playOnAwake = false;
        engine::Instantiate("InteractionZone", &g->transform());
        boosterCosts.push_back(b.cost);
    }

    // Fields are set after AddComponent returns, so code in the component that runs during that
    // call sees only the defaults.
    auto* gain = root->AddComponent<game::PassiveGemGainController>();
    gain->passiveGainCooldown = f.cooldown;
    gain->passiveGainDelay = f.delay;
    auto gains = std::make_shared<game::PassiveGemGainDataSO>();
    gains->name = "PassiveGemGains";
    gains->passiveGemGains = f.gains;
    gain->passiveGemGainDataSO = gains;

    auto* farm = root->AddComponent<game::FarmController>();
    farm->maxFarmSlotCountPerRow = f.perRow;
    farm->farmSlotOffset = f.offset;
    farm->farmSlotHolder = &holder->transform();
    farm->farmSlotPrefab = kSlotPrefab;
    farm->farmSlotCostDataSO = Table("FarmSlotCosts", f.slotCosts);
    farm->speedBoosterCostDataSO = Table("SpeedBoosterCosts", boosterCosts);
    if (accessor) accessor->farmController = farm;

    GameObject* pipesRoot = Child("Pipes", root);
    auto* animator = pipesRoot->AddComponent<game::FarmPipeAnimator>();
    animator->animationDuration = f.pipes.animationDuration;
    animator->delayPerPipe = f.pipes.delayPerPipe;
    // Filled in the order of the positions, so pipes[i] is the pipe that index i means in the
    // definition.
    std::vector<game::FarmPipe*> pipes;
    for (std::size_t i = 0; i < f.pipes.positions.size(); ++i) {
        GameObject* g = Child(("Pipe" + std::to_string(i)).c_str(), pipesRoot);
        g->transform().SetPosition(f.pipes.positions[i]);
        g->AddComponent<engine::MeshRenderer>();
        pipes.push_back(g->AddComponent<game::FarmPipe>());
    }
    // Turns indexes into pipes, keeping their order: {2, 0} becomes Pipe2, then Pipe0. It has to
    // run after the loop above has created every pipe. An empty list still yields an entry, which
    // keeps later entries aligned with their slot or booster.
    auto lists = [&](const std::vector<std::vector<int>>& from) {
        std::vector<game::FarmPipeAnimator::PipeList> out;
        for (const auto& indexes : from) {
            game::FarmPipeAnimator::PipeList list;
            for (const int i : indexes) list.pipes.emplace_back(pipes[static_cast<std::size_t>(i)]);
            out.push_back(std::move(list));
        }
        return out;
    };
    animator->pipeLists = lists(f.pipes.lists);
    animator->farmSlotPipeUnlocks = lists(f.pipes.slotUnlocks);
    animator->speedBoosterPipeUnlocks = lists(f.pipes.boosterUnlocks);

    // The popups get a canvas of their own, created without a parent, so they do not depend on the
    // farm's root.
    BuildPopups(f);
}

}  // namespace content

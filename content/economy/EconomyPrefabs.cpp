/*
 * Reads pickups.json into plain structs, then registers prefab builders that create objects from
 * those structs on demand. The parsed data is held by a shared pointer that the pick-up and zone
 * builders capture, so it outlives the registering call. Each pick-up also gets a pool recipe
 * under its prefab name, which PickupRecipe later looks up. ConfigurePickupSystem is separate: it
 * loads the file again and copies the movement settings into an existing system.
 */
#include "content/economy/EconomyPrefabs.h"

#include <cmath>
#include <vector>

#include "content/definitions/Definition.h"
#include "content/economy/AuthoredCosts.h"
#include "content/pooling/PoolRecipes.h"
#include "game/base/InteractionArea.h"
#include "game/economy/CurrencyCollectibleMovementSystem.h"
#include "game/economy/HealthCollectable.h"
#include "game/economy/ResourceCollectable.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/player/Item.h"
#include "kit/pooling/StandardPoolable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Assets.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/ui/Graphic.h"

namespace content {

using engine::GameObject;
using engine::Transform;

namespace {

// One entry of the "pickups" list. resourceType counts only when health is false; for a health
// pick-up it stays at the default Gem and is not used.
struct PickupDefinition {
    std::string name;
    bool health = false;
    game::ResourceType resourceType = game::ResourceType::Gem;
    int value = 0;
    float activationDelay = 0;
    float rotationSpeed = 0;
    int poolSize = 0;
};

// All that the registered builders need from the file. It is shared as const, so positions in
// pickups stay valid for the builders that hold an index.
struct EconomyDefinitions {
    std::vector<PickupDefinition> pickups;
    float interactionDuration = 1;
    engine::Vector3 zoneSize;
};

// NaN fails the negated comparison, and isfinite stops infinity.
float NotNegative(const Definition& d) {
    const float v = d.Float();
    if (!(v >= 0) || !std::isfinite(v)) d.Fail("must be 0 or more and finite");
    return v;
}

float PositiveFinite(const Definition& d) {
    const float v = d.Float();
    if (!(v > 0) || !std::isfinite(v)) d.Fail("must be above 0 and finite");
    return v;
}

// Checks the whole file before returning, so the caller can finish reading before it registers
// anything.
EconomyDefinitions Read(const Definition& d) {
    EconomyDefinitions e;
    const Definition list = d["pickups"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Definition p = list[i];
        PickupDefinition x;
        x.name = p["name"].String();
        const std::string kind = p["kind"].String();
        if (kind != "Resource" && kind != "Health")
            p["kind"].Fail("'" + kind + "' is not Resource or Health");
        x.health = kind == "Health";
        // A Health entry needs no resourceType in the file, since the member is looked up only for
        // the other kind.
        if (!x.health) x.resourceType = ReadResourceType(p["resourceType"]);
        x.value = p["value"].Int();
        if (x.value < 0) p["value"].Fail("must not be negative");
        x.activationDelay = NotNegative(p["activationDelay"]);
        x.rotationSpeed = p["rotationSpeed"].Float();
        // The upper bound is the pool's own limit, so an oversized number is reported as an error
        // in the file.
        x.poolSize = p["poolSize"].IntAtMost(ovrel::PoolRecipe::kMaxStartingPoolSize);
        e.pickups.push_back(x);
    }
    const Definition zone = d["interactionZone"];
    e.interactionDuration = PositiveFinite(zone["interactionDuration"]);
    e.zoneSize = zone["size"].Vector();
    return e;
}

GameObject* Child(const char* name, GameObject* parent) {
    return GameObject::Create(name, &parent->transform());
}

// Builds a poolable root with a separate "Mesh" child. The controller receives that child's
// transform, so the visible part can be moved or turned apart from the root. HealthCollectable and
// ResourceCollectable are both handled through the CollectibleController pointer, which lets the
// common settings below be written once.
GameObject* BuildPickup(const PickupDefinition& d, Transform* parent) {
    GameObject* root = GameObject::Create("Pickup." + d.name, parent);
    root->AddComponent<ovrel::StandardPoolable>();
    GameObject* mesh = Child("Mesh", root);
    mesh->AddComponent<engine::MeshRenderer>();
    game::CollectibleController* c = nullptr;
    if (d.health) {
        c = root->AddComponent<game::HealthCollectable>();
    } else {
        auto* r = root->AddComponent<game::ResourceCollectable>();
        r->resourceType = d.resourceType;
        c = r;
    }
    c->currencyValue = d.value;
    c->activationDelay = d.activationDelay;
    c->rotationSpeed = d.rotationSpeed;
    c->mesh = &mesh->transform();
    return root;
}

GameObject* BuildItem(Transform* parent) {
    GameObject* root = GameObject::Create("Item", parent);
    auto* item = root->AddComponent<game::Item>();
    GameObject* models = Child("Models", root);
    item->mesh = &models->transform();
    // Makes one clothing model and leaves it inactive, so a fresh item shows none of the four
    // until other code switches one on.
    auto model = [&](const char* name) {
        GameObject* m = Child(name, models);
        m->AddComponent<engine::MeshRenderer>();
        m->SetActive(false);
        return m;
    };
    item->vest = model("Vest");
    item->gloves = model("Gloves");
    item->pants = model("Pants");
    item->shoes = model("Shoes");
    GameObject* label = Child("Label", root);
    label->transform().SetLocalPosition({0, 1.5f, 0});
    // The label starts fully transparent; its object stays active, so raising the alpha is enough
    // to show it.
    label->AddComponent<engine::Text>()->SetAlpha(0);
    return root;
}

// The duration set here is the default from the file; BuildInteractionZone in the dungeon fixtures
// overwrites it per instance.
GameObject* BuildZone(const EconomyDefinitions& e, Transform* parent) {
    GameObject* root = GameObject::Create("InteractionZone", parent);
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(e.zoneSize);
    // As a trigger the box reports the player entering without blocking the way.
    box->SetTrigger(true);
    auto* area = root->AddComponent<game::InteractionArea>();
    area->interactionDuration = e.interactionDuration;
    area->interactionBar = Child("Bar", root)->AddComponent<engine::MeshRenderer>();
    return root;
}

GameObject* BuildPriceLabel(Transform* parent) {
    GameObject* root = GameObject::Create("PriceLabel", parent);
    auto* displayer = root->AddComponent<game::ResourceDisplayer>();
    displayer->resourceAmount = Child("Amount", root)->AddComponent<engine::Text>();
    // Icons start inactive, so a new label shows neither the ad nor the gem icon until
    // ResourceDisplayer's holder objects are switched on.
    auto holder = [&](const char* name, const char* sprite) {
        GameObject* g = Child(name, root);
        g->AddComponent<engine::Image>()->sprite = sprite;
        g->SetActive(false);
        return g;
    };
    displayer->adsIconHolder = holder("AdsIcon", "Ad");
    displayer->gemIconHolder = holder("GemIcon", "Gem");
    return root;
}

}  // namespace

std::shared_ptr<ovrel::PoolRecipe> PickupRecipe(const std::string& prefab) {
    return LoadPoolRecipe(prefab);
}

void RegisterEconomyPrefabs(engine::Engine& engine, const GameSetup& setup) {
    // Parsing comes before the first registration: an error in the last entry of the file still
    // leaves the engine without any of these prefabs.
    const auto defs =
        std::make_shared<const EconomyDefinitions>(Read(Definition::Load(setup.dataFolder / "pickups.json")));
    for (std::size_t i = 0; i < defs->pickups.size(); ++i) {
        const std::string prefab = "Pickup." + defs->pickups[i].name;
        // Captures the shared pointer and the index by value, because the builder runs after this
        // loop has ended. A reference to i or to the local defs would dangle by then.
        engine.RegisterPrefab(prefab,
                              [defs, i](Transform* parent) { return BuildPickup(defs->pickups[i], parent); });
        // Uses the same string as the prefab, so for an entry named "Gem" both are found as
        // "Pickup.Gem".
        RegisterPoolRecipe(prefab, defs->pickups[i].poolSize);
    }
    engine.RegisterPrefab("Item", BuildItem);
    engine.RegisterPrefab("InteractionZone", [defs](Transform* parent) { return BuildZone(*defs, parent); });
    engine.RegisterPrefab("PriceLabel", BuildPriceLabel);
}

void ConfigurePickupSystem(game::CurrencyCollectibleMovementSystem& system, const GameSetup& setup) {
    const Definition d = Definition::Load(setup.dataFolder / "pickups.json")["movementSystem"];
    system.magnetRange = PositiveFinite(d["magnetRange"]);
    system.collectRange = NotNegative(d["collectRange"]);
    system.speed = PositiveFinite(d["speed"]);
}

}  // namespace content

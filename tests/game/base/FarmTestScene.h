/*
 * Builds a whole farm scene in code and keeps pointers to its parts, so that a test can set
 * inputs, run frames and look at the result. A test changes the fixture's settings or stores a
 * record first, then calls Build, which registers the prefabs, creates the objects and runs one
 * frame. The farm controller makes the slots itself from the registered prefab, so tests reach
 * them through Slot. Store and Saved use the same save name as the farm, which lets a test feed a
 * record in and read back what was written. After Restart the pointers are stale until Build runs
 * again.
 */
#pragma once
// A farm for tests: slots from a small prefab (mesh, price sign, zone, a
// hidden gem plant with a body, its plant mesh and a bar), a seed converter,
// boosters, the gain controller, the four buying popups and a counter row per
// currency. Costs and values are set before Build.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/base/FarmController.h"
#include "game/base/FarmSeed.h"
#include "game/base/FarmSlot.h"
#include "game/base/FarmSpeedBooster.h"
#include "game/base/GemPlant.h"
#include "game/base/InteractionArea.h"
#include "game/base/PassiveGemGainController.h"
#include "game/base/SeedConverter.h"
#include "game/base/Workbench.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/ui/FarmSlotPopup.h"
#include "game/ui/SeedPopup.h"
#include "game/ui/UnlockPopup.h"
#include "game/ui/WorkBenchPopup.h"
#include "kit/saves/SaveUtility.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/io/Prefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/game/economy/EconomyRows.h"
#include "tests/support/EngineFixture.h"

namespace farm_test {

using engine::GameObject;
using game::FarmSlot;
using game::ResourceCost;
using game::ResourceType;
using State = game::FarmSlot::State;

inline ResourceCost Gems(int n) {
    return {ResourceType::Gem, n, false};
}
// Amount 0 does not make this free: the flag marks it as paid for with an ad, and such a slot
// stays locked at the start.
inline ResourceCost Ad() {
    return {ResourceType::Gem, 0, true};
}

// T goes on last, when the canvas parts and the visibility controller are already on the object
// for it to use.
template <class T>
T* MakePopup(const std::string& name) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Canvas>();
    g->AddComponent<engine::CanvasGroup>();
    g->AddComponent<ovrel::CanvasVisibilityController>()->startHidden = true;
    return g->AddComponent<T>();
}

inline engine::Button* MakeButton(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, &parent->transform())->AddComponent<engine::Button>();
}

inline engine::Text* MakeText(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, &parent->transform())->AddComponent<engine::Text>();
}

// The unlock popup with its buttons, label, description, price and
// not-enough texts.
inline game::UnlockPopup* MakeUnlockPopup() {
    auto* popup = MakePopup<game::UnlockPopup>("UnlockPopup");
    GameObject* g = popup->gameObject();
    popup->buyButton = MakeButton("Buy", g);
    popup->AdsButton = MakeButton("Ads", g);
    popup->labelText = MakeText("Label", g);
    popup->desText = MakeText("Des", g);
    popup->infoText = MakeText("Info", g);
    popup->notEnoughText = MakeText("NotEnough", g);
    return popup;
}

// The workbench popup with its buy button, texts and amount slider.
inline game::WorkBenchPopup* MakeWorkBenchPopup() {
    auto* popup = MakePopup<game::WorkBenchPopup>("WorkBenchPopup");
    GameObject* g = popup->gameObject();
    popup->buyButton = MakeButton("Buy", g);
    popup->notEnoughText = MakeText("NotEnough", g);
    popup->ingotCostText = MakeText("Ingots", g);
    popup->gemCostText = MakeText("Gems", g);
    popup->slider = GameObject::Create("Slider", &g->transform())->AddComponent<engine::Slider>();
    return popup;
}

class FarmTest : public testing_support::EngineTest {
  protected:
    // Each entry makes one slot, so the length sets the size of the grid. The defaults cover a
    // free slot, two priced ones and one for an ad.
    std::vector<ResourceCost> slotCosts{Gems(0), Gems(30), Ad(), Gems(50)};
    std::vector<ResourceCost> boosterCosts{Gems(40), Ad()};
    // Looked up by seeds converted so far: the first costs 5, the second 10, and past the end
    // there is no price.
    std::vector<ResourceCost> seedCosts{Gems(5), Gems(10), Gems(15), Gems(20)};
    // Gems per cycle by slot: plants in slots 0 and 1 yield 2 + 3 = 5 together.
    std::vector<int> gains{2, 3, 4, 5};
    // The length sets how many boosters are made, matched by index with boosterCosts. Each rate is
    // a share taken off the fill time.
    std::vector<float> boosterRates{0.25f, 0.25f};
    // Seconds to fill. Time spent away is counted in cycles of cooldown plus delay, 25 s with
    // these defaults.
    float cooldown = 20;
    float delay = 5;
    int perRow = 3;
    int gems = 100;

    // These pointers are filled in by Build and own nothing; they are null before the first call.
    game::FarmController* farm = nullptr;
    game::PassiveGemGainController* gain = nullptr;
    game::SeedConverter* converter = nullptr;
    std::vector<game::FarmSpeedBooster*> boosters;
    game::FarmSlotPopup* slotPopup = nullptr;
    game::SeedPopup* seedPopup = nullptr;
    game::UnlockPopup* unlockPopup = nullptr;
    game::WorkBenchPopup* benchPopup = nullptr;
    GameObject* player = nullptr;
    // Runs inside the build, after the farm is made.
    std::function<void()> extra;

    // Slots ask for TestSeed and the farm for TestSlot by name, so the strings here and there must
    // match. It runs in each Build because Restart brings a new engine.
    void RegisterPrefabs() {
        engine->RegisterPrefab("TestSeed", [](engine::Transform* parent) {
            GameObject* g = GameObject::Create("Seed", parent);
            auto* seed = g->AddComponent<game::FarmSeed>();
            seed->followDuration = 0.5f;
            seed->mesh = &GameObject::Create("SeedMesh", &g->transform())->transform();
            return g;
        });
        engine->RegisterPrefab("TestSlot", [](engine::Transform* parent) {
            GameObject* g = GameObject::Create("FarmSlot", parent);
            auto* slot = g->AddComponent<game::FarmSlot>();
            slot->seedPrefab = "TestSeed";
            slot->mesh = &GameObject::Create("Mesh", &g->transform())->transform();
            // The sign and the zone are not assigned to the slot here. It picks them up by itself,
            // so they have to stay among its children.
            GameObject* sign = GameObject::Create("Sign", &g->transform());
            auto* displayer = sign->AddComponent<game::ResourceDisplayer>();
            displayer->resourceAmount = MakeText("Amount", sign);
            GameObject::Create("Zone", &g->transform())->AddComponent<game::InteractionArea>();
            GameObject* plantObject = GameObject::Create("GemPlant", &g->transform());
            auto* plant = plantObject->AddComponent<game::GemPlant>();
            // The plant's mesh is Body, not the renderer below it, so scaling it carries the
            // renderer along, while the bar and the effect hang beside Body and keep their size.
            GameObject* body = GameObject::Create("Body", &plantObject->transform());
            GameObject::Create("Plant", &body->transform())->AddComponent<engine::MeshRenderer>();
            plant->mesh = &body->transform();
            plant->progressBarMesh =
                GameObject::Create("Bar", &plantObject->transform())->AddComponent<engine::MeshRenderer>();
            plant->gemSpawnFX = GameObject::Create("GemFX", &plantObject->transform())
                                    ->AddComponent<engine::ParticleSystem>();
            // Switched off last, once everything is wired; the slot turns it on when it becomes
            // Active.
            plantObject->SetActive(false);
            return g;
        });
    }

    static std::shared_ptr<game::ResourceCostDataSO> Table(const std::vector<ResourceCost>& costs) {
        auto t = std::make_shared<game::ResourceCostDataSO>();
        t->resourceCosts = costs;
        return t;
    }

    // Settings are read here, so costs, rates and extra must be set, and a record stored, before
    // the call.
    void Build() {
        RegisterPrefabs();
        // The loop below appends, so without this the pointers of an earlier engine would stay in
        // front after a Restart.
        boosters.clear();
        engine->Build([&] {
            economy_test::BuildRows({{ResourceType::Gem, gems}, {ResourceType::Ingot, 0}});
            player = GameObject::Create("Player");
            GameObject* root = GameObject::Create("Farm");
            GameObject* holder = GameObject::Create("Holder", &root->transform());
            GameObject* conv = GameObject::Create("SeedConverter", &root->transform());
            // The converter, the boosters and the gain controller are not assigned to the farm.
            // They sit on or below its own object and exist before the controller is added, so
            // keep that order and nesting.
            converter = conv->AddComponent<game::SeedConverter>();
            converter->seedCostDataSO = Table(seedCosts);
            GameObject::Create("Zone", &conv->transform())->AddComponent<game::InteractionArea>();
            for (std::size_t i = 0; i < boosterRates.size(); ++i) {
                GameObject* b = GameObject::Create("Booster" + std::to_string(i), &root->transform());
                auto* booster = b->AddComponent<game::FarmSpeedBooster>();
                booster->speedUpRate = boosterRates[i];
                // A booster without a cost entry counts as not bought by ad, instead of reading
                // past the list. With the defaults booster 1 is the ad one.
                booster->isBuyFromAds = i < boosterCosts.size() && boosterCosts[i].isAvaiableForAds;
                GameObject::Create("Zone", &b->transform())->AddComponent<game::InteractionArea>();
                boosters.push_back(booster);
            }
            gain = root->AddComponent<game::PassiveGemGainController>();
            gain->passiveGainCooldown = cooldown;
            gain->passiveGainDelay = delay;
            auto gainData = std::make_shared<game::PassiveGemGainDataSO>();
            gainData->passiveGemGains = gains;
            gain->passiveGemGainDataSO = gainData;
            farm = root->AddComponent<game::FarmController>();
            farm->maxFarmSlotCountPerRow = perRow;
            farm->farmSlotOffset = {2, 3};
            farm->farmSlotHolder = &holder->transform();
            farm->farmSlotPrefab = "TestSlot";
            farm->farmSlotCostDataSO = Table(slotCosts);
            farm->speedBoosterCostDataSO = Table(boosterCosts);

            slotPopup = MakePopup<game::FarmSlotPopup>("FarmSlotPopup");
            slotPopup->requestParameters.rwItem = "farm_slot";
            GameObject* sp = slotPopup->gameObject();
            slotPopup->buyButton = MakeButton("Buy", sp);
            slotPopup->adsButton = MakeButton("Ads", sp);
            slotPopup->infoText = MakeText("Info", sp);
            GameObject* adImage = GameObject::Create("AdImage", &slotPopup->infoText->transform());
            adImage->AddComponent<engine::Image>();
            adImage->SetActive(false);
            slotPopup->notEnoughText = MakeText("NotEnough", sp);

            unlockPopup = MakeUnlockPopup();
            unlockPopup->requestParameters.rwItem = "unlock";

            seedPopup = MakePopup<game::SeedPopup>("SeedPopup");
            GameObject* seedp = seedPopup->gameObject();
            seedPopup->buyButton = MakeButton("Buy", seedp);
            seedPopup->gemAmountText = MakeText("Gems", seedp);
            seedPopup->notGemText = GameObject::Create("NotGem", &seedp->transform());
            seedPopup->notSpaceText = GameObject::Create("NotSpace", &seedp->transform());

            benchPopup = MakeWorkBenchPopup();
            // Called last, so the hook can use the farm and the popups. The check is needed
            // because calling an empty std::function throws.
            if (extra) extra();
        });
        // One frame runs here, so tests see the scene after its first update.
        Step();
    }

    // A new engine on an empty data folder and preference store, for the next case of a table.
    void Fresh() {
        // Erased before the restart, whose static reset lifts the erase's write barrier.
        ovrel::SaveUtility::EraseAllData();
        Restart();
        engine::PlayerPrefs::DeleteAll();
    }

    FarmSlot* Slot(int i) const { return farm->GetFarmSlot(i); }
    // Looks at the object's own flag only; a hidden parent does not count. The component must not
    // be null.
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    // Reads the file, not the farm's memory, so it proves that a save took place. A failed load
    // fails the test but does not stop it: later checks then run on d as it stands.
    game::FarmController::Data Saved() const {
        game::FarmController::Data d;
        EXPECT_TRUE(ovrel::SaveUtility::TryLoadFromDisk(game::FarmController::SAVE_NAME, d));
        return d;
    }
    // Goes before Build, which restores the farm from this record.
    static void Store(const game::FarmController::Data& d) {
        ovrel::SaveUtility::SaveToDisk(game::FarmController::SAVE_NAME, d);
    }
};

}  // namespace farm_test

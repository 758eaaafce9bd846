/*
 * Builds the lab scene from plain member values and lets tests run time, restart the engine and
 * read or write save files directly. BuildContent takes those values whenever scene 2 loads and
 * sets the object pointers again, so a pointer a test copied earlier must be fetched anew after a
 * load. Build registers the row prefab, loads the scene and runs a frame. Reload does this on a
 * new engine with the saves kept, while Fresh clears saves and preferences and leaves seeding and
 * Build to the test.
 */
#pragma once
// A lab for tests: a door with its leaf and zone, a workshop with a repair
// list, a spaceship (broken form with smoke, intact form with its animator,
// event handler, camera and doll, sparks, explosion, a trigger), the lab
// controller added last, a workbench, the player, the toast, unlock,
// workbench and repair popups, the row prefab and a counter row per currency.
// Values are set before Build; scene 2 rebuilds it (the take-off's reload).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/ToastMessagePopup.h"
#include "game/base/InteractableAccessor.h"
#include "game/base/InteractionArea.h"
#include "game/base/LabController.h"
#include "game/base/LabDoor.h"
#include "game/base/LabWorkshop.h"
#include "game/base/Spaceship.h"
#include "game/base/SpaceshipAnimationEventHandler.h"
#include "game/base/Workbench.h"
#include "game/ui/RepairStationPopup.h"
#include "game/ui/RepairUIController.h"
#include "game/ui/UnlockPopup.h"
#include "game/ui/WorkBenchPopup.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Prefs.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/CameraRig.h"
#include "tests/game/base/FarmTestScene.h"
#include "tests/game/player/TestPlayer.h"

namespace lab_test {

using engine::GameObject;
using farm_test::MakeButton;
using farm_test::MakePopup;
using farm_test::MakeText;
using game::ResourceCost;
using game::ResourceType;

inline ResourceCost Gems(int n) {
    return {ResourceType::Gem, n, false};
}

class LabTest : public testing_support::EngineTest {
  protected:
    static constexpr float kCrashLength = 1;
    // Lies within kCrashLength, so the impact event comes while the Crash state still plays.
    static constexpr float kImpact = 0.6f;
    // Stopped subtracts the playing effects from this, so it must keep its value from the build
    // for as long as a test counts.
    int smokeCount = 3;
    // One part per entry, indexed from 0: the default gives Part0 for 25 gems and Part1 for 40.
    std::vector<ResourceCost> repairCosts{Gems(25), Gems(40)};
    // Times the take-off: at 0.8 the intact ship shows after 0.4 s, Fly starts at 1.2 s and the
    // base loads again at 2 s.
    float sparks = 0.8f;
    int gems = 100;
    int ingots = 0;

    game::LabController* lab = nullptr;
    game::LabDoor* door = nullptr;
    game::LabWorkshop* workshop = nullptr;
    game::Spaceship* ship = nullptr;
    game::Workbench* bench = nullptr;
    game::RepairStationPopup* repairPopup = nullptr;
    game::UnlockPopup* unlockPopup = nullptr;
    game::WorkBenchPopup* benchPopup = nullptr;
    ovrel::ToastMessagePopup* toast = nullptr;
    GameObject* player = nullptr;
    engine::Transform* leaf = nullptr;

    // The scene's objects; in the engine's Build or a scene builder.
    void BuildContent() {
        economy_test::BuildRows({{ResourceType::Gem, gems}, {ResourceType::Ingot, ingots}});
        player = player_test::BuildPlayer({4, 0, 0});
        GameObject* accessor = GameObject::Create("InteractableAccessor");
        accessor->AddComponent<game::InteractableAccessor>();
        GameObject* root = GameObject::Create("Lab", &accessor->transform());

        GameObject* d = GameObject::Create("LabDoor", &root->transform());
        door = d->AddComponent<game::LabDoor>();
        door->unlockCost = Gems(50);
        GameObject* leafObject = GameObject::Create("Leaf", &d->transform());
        // The opening slide of 2 along local -x takes the leaf from 1 to -1, so a test can tell a
        // leaf under way from one that has arrived.
        leafObject->transform().SetLocalPosition({1, 0, 0});
        leaf = &leafObject->transform();
        door->mesh = leaf;
        // Not handed to the door here, yet tests read door->interactionArea: the door has to find
        // the zone itself, so its place in the hierarchy matters.
        GameObject::Create("Zone", &d->transform())->AddComponent<game::InteractionArea>();

        GameObject* w = GameObject::Create("LabWorkshop", &root->transform());
        workshop = w->AddComponent<game::LabWorkshop>();
        auto list = std::make_shared<game::SpaceshipRepairDataSO>();
        for (std::size_t i = 0; i < repairCosts.size(); ++i)
            list->repairs.push_back(
                {{"Part" + std::to_string(i), "", "Icon" + std::to_string(i)}, repairCosts[i]});
        workshop->spaceshipRepairDataSO = list;
        GameObject::Create("Zone", &w->transform())->AddComponent<game::InteractionArea>();

        GameObject* s = GameObject::Create("Spaceship", &root->transform());
        // About 10.3 units from the player at (4, 0, 0), so the doll has a real distance to cover
        // before it lands there.
        s->transform().SetPosition({-5, 0, -5});
        auto* trigger = s->AddComponent<engine::BoxCollider>();
        trigger->SetTrigger(true);
        ship = s->AddComponent<game::Spaceship>();
        GameObject* broken = GameObject::Create("Broken", &s->transform());
        ship->brokenSpaceship = broken;
        for (int i = 0; i < smokeCount; ++i) {
            auto* smoke = GameObject::Create("Smoke" + std::to_string(i), &broken->transform())
                              ->AddComponent<engine::ParticleSystem>();
            // A looping effect does not run out by itself, so one that no longer plays was stopped
            // by a repair.
            smoke->main.loop = true;
            smoke->main.startLifetime = 2;
            ship->smokeEffects.emplace_back(smoke);
        }
        GameObject* fixed = GameObject::Create("Fixed", &s->transform());
        auto* animator = fixed->AddComponent<engine::Animator>();
        animator->AddState(0, "Idle", 1, true);
        animator->AddState(0, "Crash", kCrashLength, false);
        animator->AddState(0, "Fly", 2, false);
        animator->AddEvent(0, "Crash", "CrashSpaceship", kImpact);
        fixed->AddComponent<game::SpaceshipAnimationEventHandler>();
        auto* camera =
            GameObject::Create("ShipCam", &fixed->transform())->AddComponent<engine::VirtualCamera>();
        camera->priority = 20;
        // Set to a target so that the take-off test can see it cleared.
        camera->follow = &fixed->transform();
        // Starts under the intact ship and moves to the ship's own transform at the impact; left
        // here it would vanish when the intact ship is hidden.
        GameObject* doll = GameObject::Create("Doll", &fixed->transform());
        doll->transform().SetLocalPosition({0, 2, 0});
        ship->playerDoll = &doll->transform();
        ship->fixedSpaceship = fixed;
        // From here on a lookup below it has to include inactive objects, as the take-off test
        // does for the camera.
        fixed->SetActive(false);
        auto* repairFX =
            GameObject::Create("RepairFX", &s->transform())->AddComponent<engine::ParticleSystem>();
        // Silent at load, so isPlaying shows that a boarding was accepted.
        repairFX->main.playOnAwake = false;
        repairFX->main.duration = sparks;
        ship->repairFX = repairFX;
        auto* explosion =
            GameObject::Create("Explosion", &s->transform())->AddComponent<engine::ParticleSystem>();
        explosion->main.playOnAwake = false;
        ship->explosionFX = explosion;
        // The door, workshop and ship already stand under the root; the controller's links to them
        // are not set here, but the tests expect them filled.
        lab = root->AddComponent<game::LabController>();

        GameObject* b = GameObject::Create("Workbench", &accessor->transform());
        bench = b->AddComponent<game::Workbench>();
        bench->unlockCost = Gems(30);
        bench->craftCost = Gems(10);
        // Each craft pays 2 ingots, so three crafts of 1 give 6.
        bench->craftReward = {ResourceType::Ingot, 2, false};
        GameObject::Create("Zone", &b->transform())->AddComponent<game::InteractionArea>();

        toast = MakePopup<ovrel::ToastMessagePopup>("ToastMessagePopup");
        toast->messageLabel = MakeText("Message", toast->gameObject());
        unlockPopup = farm_test::MakeUnlockPopup();
        benchPopup = farm_test::MakeWorkBenchPopup();
        repairPopup = MakePopup<game::RepairStationPopup>("RepairStationPopup");
        repairPopup->parent = &GameObject::Create("Rows", &repairPopup->transform())->transform();
        // Must equal the name RegisterRow uses, or the popup has no prefab for its rows.
        repairPopup->repairPart = "TestRepairRow";
    }

    void RegisterRow() {
        engine->RegisterPrefab("TestRepairRow", [](engine::Transform* parent) {
            GameObject* g = GameObject::Create("Row", parent);
            auto* row = g->AddComponent<game::RepairUIController>();
            row->icon = GameObject::Create("Icon", &g->transform())->AddComponent<engine::Image>();
            row->desText = MakeText("Name", g);
            row->costTmp = MakeText("Cost", g);
            GameObject* holder = GameObject::Create("Holder", &g->transform());
            row->buttonHolder = holder;
            row->button = MakeButton("Repair", holder);
            GameObject* tick = GameObject::Create("Tick", &g->transform());
            row->tick = tick->AddComponent<engine::Image>();
            // A new row starts unticked with its button showing; a repaired one shows the tick and
            // hides the holder instead.
            tick->SetActive(false);
            return g;
        });
    }

    // A new scene on the data folder as it is, its first frame run.
    void Build() {
        // Repeated at each build because a restarted engine knows no prefabs from the one before.
        RegisterRow();
        // The builder stays registered and reads the members when it runs, so the take-off's own
        // load of the base also refreshes lab, ship and the other pointers.
        AddScene(2, "Base", [this] { BuildContent(); });
        ASSERT_TRUE(engine->LoadScene(2));
        Step();
    }
    // A fresh engine on the same data folder (a later session), built.
    void Reload() {
        Restart();
        Build();
    }
    // A new engine on an empty data folder and preference store.
    void Fresh() {
        // The fixture's values, such as smokeCount and repairCosts, are kept, so a loop over cases
        // must set those it varies.
        ovrel::SaveUtility::EraseAllData();
        Restart();
        engine::PlayerPrefs::DeleteAll();
    }
    // Rounds to whole steps of 0.01 s: 0.65 gives 65 steps, and anything under 0.005 gives none.
    void Seconds(float s) { Steps(static_cast<int>(s * 100 + 0.5f), 0.01); }

    std::filesystem::path File(const std::string& name) const { return data.path() / (name + ".ovrel"); }
    std::string Raw(const std::string& name) const {
        // The marker tells a file that does not exist from one that is empty.
        return engine::files::ReadAll(File(name)).value_or("<missing>");
    }
    void Seed(const std::string& name, const std::string& text) const {
        // Binary mode keeps the bytes as given for exact comparison with Raw, and the temporary
        // stream closes at the end of the statement, so the file is complete before the next line.
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << text;
    }
    // Null reads as not shown, and so does an active object under an inactive parent.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }
    int Stopped() const { return smokeCount - ship->PlayingSmokeCount(); }
    std::vector<game::RepairUIController*> Rows() const {
        // Includes inactive rows, so rows can be counted while the popup is hidden too.
        return repairPopup->gameObject()->GetComponentsInChildren<game::RepairUIController>(true);
    }
};

}  // namespace lab_test

#pragma once
// A base for the quest tests: the farm of the farm tests (with a main
// camera, counter rows that can fly icons and a real player) under an
// interactable accessor together with a lab (door and a workshop of
// `partCount` parts), a workbench and a dungeon manager; the quest manager
// with `initial` as its initial quests, a quest panel whose cards are the
// prefab "TestQuestCard", and the tutorial, each when asked for.
#include <memory>
#include <string>
#include <vector>

#include "app/analytics/GameEvents.h"
#include "game/base/InteractableAccessor.h"
#include "game/base/LabController.h"
#include "game/base/LabDoor.h"
#include "game/base/LabWorkshop.h"
#include "game/base/Workbench.h"
#include "game/dungeon/CenterCrystal.h"
#include "game/dungeon/DungeonManager.h"
#include "game/economy/StatisticManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestSO.h"
#include "game/quests/ResourceQuestSO.h"
#include "game/quests/TutorialManager.h"
#include "game/ui/QuestDisplayer.h"
#include "game/ui/QuestLister.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/ui/Slider.h"
#include "tests/game/base/FarmTestScene.h"
#include "tests/game/player/TestPlayer.h"

namespace quest_test {

using engine::GameObject;

// A quest whose source is the test: it reports `value` at start and on Set.
class ManualQuest : public game::QuestSO {
  public:
    int value = 0;
    int starts = 0;
    void StartQuest() override {
        ++starts;
        UpdateQuestProgress(value);
    }
    void Set(int v) {
        value = v;
        UpdateQuestProgress(v);
    }
};

template <class Q = ManualQuest>
std::shared_ptr<Q> MakeQuest(const std::string& name, int goal = 1, int reward = 0) {
    auto q = std::make_shared<Q>();
    q->name = name;
    q->questRequirement = goal;
    q->questReward = {game::ResourceType::Gem, reward, false};
    q->description = "Do " + name;
    q->icon = name + "Icon";
    return q;
}

class QuestTest : public farm_test::FarmTest {
  protected:
    std::vector<std::shared_ptr<game::QuestSO>> initial;
    bool withManager = true;
    bool withPanel = true;
    bool withTutorial = false;
    bool withAccessor = true;
    int partCount = 2;

    game::QuestManager* quests = nullptr;
    game::QuestLister* lister = nullptr;
    GameObject* panel = nullptr;
    GameObject* holder = nullptr;
    engine::Image* icon = nullptr;
    game::LabController* lab = nullptr;
    game::LabDoor* door = nullptr;
    game::LabWorkshop* workshop = nullptr;
    game::Workbench* bench = nullptr;
    game::DungeonManager* dungeon = nullptr;
    game::StatisticManager* stats = nullptr;
    game::TutorialManager* tutorial = nullptr;
    game::CenterCrystal* crystal = nullptr;
    GameObject* arrow = nullptr;
    GameObject* pointer = nullptr;

    ~QuestTest() override {
        // Quests of a test may unlock each other: the cycle is broken here.
        for (const auto& q : initial) q->questUnlocks.clear();
    }

    void RegisterCard() {
        engine->RegisterPrefab("TestQuestCard", [](engine::Transform* parent) {
            GameObject* g = GameObject::Create("QuestCard", parent);
            auto* card = g->AddComponent<game::QuestDisplayer>();
            card->progress = farm_test::MakeText("Progress", g);
            card->description = farm_test::MakeText("Description", g);
            card->pickUp =
                GameObject::Create("PickUp", &g->transform())->AddComponent<engine::ParticleSystem>();
            card->pickUp->main.playOnAwake = false;
            card->slider = GameObject::Create("Slider", &g->transform())->AddComponent<engine::Slider>();
            return g;
        });
    }

    // Icons for the farm's bare counter rows, so that rewards can fly.
    static void GiveRowsIcons() {
        for (game::ResourceController* row :
             engine::Engine::Current().FindObjectsOfType<game::ResourceController>(true)) {
            GameObject* g = GameObject::Create("Icon", &row->transform());
            row->resourceIcon = g->AddComponent<engine::RectTransform>();
            g->AddComponent<engine::Image>();
        }
    }

    void BuildExtras() {
        GameObject* cam = GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->transform().SetPositionAndRotation({-14, 19.8f, -14}, engine::Quaternion::Euler(45, 45, 0));
        GiveRowsIcons();
        player_test::BuildPlayer({0, 0, -10});
        stats = GameObject::Create("Statistics")->AddComponent<game::StatisticManager>();
        GameObject::Create("GameEvents")->AddComponent<ovrel::GameEvents>();
        dungeon = GameObject::Create("DungeonManager")->AddComponent<game::DungeonManager>();
        if (withAccessor) {
            GameObject* accessor = GameObject::Create("InteractableAccessor");
            farm->transform().SetParent(&accessor->transform());
            GameObject* labObject = GameObject::Create("Lab", &accessor->transform());
            GameObject* doorObject = GameObject::Create("Door", &labObject->transform());
            door = doorObject->AddComponent<game::LabDoor>();
            door->mesh = &GameObject::Create("Leaf", &doorObject->transform())->transform();
            GameObject* shop = GameObject::Create("Workshop", &labObject->transform());
            workshop = shop->AddComponent<game::LabWorkshop>();
            auto parts = std::make_shared<game::SpaceshipRepairDataSO>();
            parts->repairs.resize(static_cast<std::size_t>(partCount));
            workshop->spaceshipRepairDataSO = parts;
            lab = labObject->AddComponent<game::LabController>();
            bench = GameObject::Create("Workbench", &accessor->transform())->AddComponent<game::Workbench>();
            GameObject* crystalObject = GameObject::Create("CenterCrystal", &accessor->transform());
            crystalObject->transform().SetPosition({10, 0, 10});
            crystalObject->SetActive(false);  // its attack needs more than these tests give it
            crystal = crystalObject->AddComponent<game::CenterCrystal>();
            accessor->AddComponent<game::InteractableAccessor>();
        }
        if (withManager) {
            quests = GameObject::Create("QuestManager")->AddComponent<game::QuestManager>();
            quests->initialQuests = initial;
        }
        if (withPanel) {
            panel = GameObject::Create("QuestPanel");
            panel->AddComponent<engine::CanvasGroup>();
            holder = GameObject::Create("Cards", &panel->transform());
            icon = GameObject::Create("Icon", &panel->transform())->AddComponent<engine::Image>();
            lister = panel->AddComponent<game::QuestLister>();
            lister->questDisplayerPrefab = "TestQuestCard";
            lister->questDisplayerHolder = &holder->transform();
            lister->questIcon = icon;
        }
        if (withTutorial) {
            GameObject* t = GameObject::Create("Tutorial");
            pointer = GameObject::Create("Pointer", &t->transform());
            GameObject::Create("Model", &pointer->transform());
            arrow = GameObject::Create("Arrow");  // outside the tutorial: it stays after the end
            tutorial = t->AddComponent<game::TutorialManager>();
            tutorial->tutorialPointer = &pointer->transform();
            tutorial->interactableArrow = &arrow->transform();
        }
    }

    // The whole base and its first frame (the managers' start).
    void BuildBase() {
        if (!ovrel::SaveUtility::LoadFromDisk<game::LabController::Data>(game::LabController::SAVE_NAME)) {
            game::LabController::Data crashed;
            crashed.spaceshipCrashed = true;  // no crash landing: the lab here has no ship
            ovrel::SaveUtility::SaveToDisk(game::LabController::SAVE_NAME, crashed);
        }
        RegisterCard();
        extra = [this] { BuildExtras(); };
        Build();
    }
    // The base, then one more frame: the chain's start.
    void BuildQuests() {
        BuildBase();
        Step();
    }

    std::vector<std::string> CurrentNames() const {
        std::vector<std::string> names;
        for (const auto& q : quests->GetCurrentQuests()) names.push_back(q->name);
        return names;
    }
    std::vector<game::QuestDisplayer*> Cards() const {
        return holder->GetComponentsInChildren<game::QuestDisplayer>(true);
    }
    static void MarkClaimed(const std::vector<std::string>& names) {
        ovrel::ValueDatabase<bool> db(game::QuestManager::SAVE_NAME);
        for (const auto& n : names) db.Set(n, true);
    }
};

}  // namespace quest_test

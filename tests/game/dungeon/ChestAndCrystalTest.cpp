// Dungeon chests (the reward, the record of opened chests, the progress
// display) and the crystal mined with the melee attack.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/dungeon/BossDisplayer.h"
#include "game/dungeon/CenterCrystal.h"
#include "game/dungeon/ChestDisplayer.h"
#include "game/dungeon/DungeonChest.h"
#include "game/dungeon/DungeonChestManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/EndingPopup.h"
#include "game/economy/HealthCollectable.h"
#include "game/economy/ResourceCollectable.h"
#include "game/economy/ResourceSpawnManager.h"
#include "game/player/Item.h"
#include "game/player/PlayerMeleeController.h"
#include "game/player/PlayerRangedController.h"
#include "kit/pooling/PoolingManager.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/scene/Animator.h"
#include "platform/tween/Tweens.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/game/economy/EconomyRows.h"
#include "tests/game/player/TestPlayer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using game::DungeonChest;
using game::DungeonChestManager;
using game::Stat;

namespace {

// Opens chests and mines a crystal in a small scene built in code. BuildScene comes first, because
// it makes the pick-up recipes, the player and the dungeon manager that the later steps use;
// BuildChests or BuildCrystal then adds the objects under test. The tests move the player into
// trigger zones or call methods directly, step frames, and read the outcome from live objects,
// label texts, the log and the saved record. kAway is the resting place between visits, 30 units
// behind the origin and clear of both the chest row and the crystal.
constexpr Vector3 kAway{0, 0, -30};

class DungeonTreasureTest : public testing_support::EngineTest {
  protected:
    // The player (away from everything), counters, the pick-up pools and
    // spawn manager, an item template and the dungeon manager; `melee` gives
    // the player the pickaxe (with its animator), else the gun.
    void BuildScene(bool melee = true) {
        // The recipes are made before the scene, since the lambda below hands them to the pooling
        // manager and the spawner. BuildChests reuses the same pointers, so a test can tell by
        // identity which reward a chest holds.
        gem = Pickup("TestGem", false);
        health = Pickup("TestHealth", true);
        // BuildChests refers to this prefab only by its name, through itemPrefab, so the two
        // strings have to stay equal.
        engine->RegisterPrefab("TestItem", [](Transform* parent) {
            GameObject* g = GameObject::Create("Item", parent);
            auto* item = g->AddComponent<game::Item>();
            GameObject* models = GameObject::Create("Models", &g->transform());
            item->mesh = &models->transform();
            // The four model slots get separate inactive objects, so no model shows until one of
            // them is switched on.
            for (Ref<GameObject>* slot : {&item->vest, &item->gloves, &item->pants, &item->shoes}) {
                GameObject* m = GameObject::Create("Model", &models->transform());
                m->SetActive(false);
                *slot = m;
            }
            GameObject* label = GameObject::Create("Label", &g->transform());
            label->AddComponent<Text>()->SetAlpha(0);
            return g;
        });
        engine->Build([&] {
            player = player_test::BuildPlayer(kAway);
            if (melee) {
                auto* m = player->AddComponent<game::PlayerMeleeController>();
                GameObject* mesh = GameObject::Create("Mesh", &player->transform());
                auto* a = mesh->AddComponent<Animator>();
                // Layer 0 holds the movement states and layer 1 the attack states. The zone test
                // watches layer 1 go from Idle to Attack and back.
                a->AddState(0, "Movement", 1);
                a->AddState(0, "AttackMovement", 1);
                a->AddState(1, "Idle", 1);
                a->AddState(1, "Attack", 2.2f);
                m->weapon = GameObject::Create("Weapon", &mesh->transform());
            } else {
                player->AddComponent<game::PlayerRangedController>();
            }
            // Awake is called by hand once the attack controller is in place and before the rows,
            // pools and managers are created, so the accessor is set up by the time they exist.
            player->GetComponent<game::PlayerAccessor>()->Awake();
            economy_test::BuildRows({{game::ResourceType::Gem, 0}});
            GameObject::Create("Pools")->AddComponent<ovrel::PoolingManager>()->poolRecipes = {gem, health};
            auto* spawner = GameObject::Create("Spawner")->AddComponent<game::ResourceSpawnManager>();
            spawner->gemRecipe = gem;
            dungeon = GameObject::Create("Dungeon")->AddComponent<game::DungeonManager>();
        });
    }

    // Registers a prefab and returns a recipe that points to it by name. Spawned objects carry the
    // recipe's name too, which is what Live compares. Both component kinds share the base
    // CollectibleController, so one search finds gems and health alike.
    std::shared_ptr<ovrel::PoolRecipe> Pickup(const std::string& name, bool heals) {
        // Name and flag are captured by value because the prefab function outlives this call and
        // runs whenever an instance is made.
        engine->RegisterPrefab(name, [name, heals](Transform* parent) {
            GameObject* g = GameObject::Create(name, parent);
            g->AddComponent<ovrel::StandardPoolable>();
            GameObject* mesh = GameObject::Create("Mesh", &g->transform());
            game::CollectibleController* c = nullptr;
            if (heals)
                c = g->AddComponent<game::HealthCollectable>();
            else
                c = g->AddComponent<game::ResourceCollectable>();
            c->mesh = &mesh->transform();
            return g;
        });
        auto recipe = std::make_shared<ovrel::PoolRecipe>(name);
        recipe->poolablePrefab = name;
        recipe->startingPoolSize = 4;
        return recipe;
    }

    // An empty pair of braces means a full chest, with an item and a gem, so {{}, {}, {}} builds
    // three of them; {false, false} builds one with nothing inside.
    struct ChestSpec {
        bool dropsItem = true;
        bool reward = true;
    };
    // The chest manager with chests in a row along x, 4 m apart.
    void BuildChests(const std::vector<ChestSpec>& specs) {
        engine->Build([&] {
            GameObject* root = GameObject::Create("Chests");
            manager = root->AddComponent<DungeonChestManager>();
            manager->healthCollectableRecipe = health;
            chests.clear();
            for (std::size_t i = 0; i < specs.size(); ++i) {
                GameObject* g = GameObject::Create("Chest" + std::to_string(i), &root->transform());
                g->transform().SetPosition({4.0f * static_cast<float>(i), 0, 0});
                auto* box = g->AddComponent<BoxCollider>();
                box->SetTrigger(true);
                // A box 1.5 wide at a spacing of 4 leaves 2.5 between neighbouring zones, so a
                // visit to one chest does not reach the next.
                box->SetSize({1.5f, 1, 1.5f});
                box->SetCenter({0, 0.5f, 0});
                auto* chest = g->AddComponent<DungeonChest>();
                chest->dropsItem = specs[i].dropsItem;
                chest->itemType = Stat::Type::Damage;
                chest->itemStatBonus = 5;
                chest->itemPrefab = "TestItem";
                // A null recipe stands for a chest without a pick-up.
                chest->collectableReward = specs[i].reward ? gem : nullptr;
                GameObject* cover = GameObject::Create("Cover", &g->transform());
                chest->chestCover = &cover->transform();
                GameObject* model = GameObject::Create("Model", &g->transform());
                model->AddComponent<Animator>()->AddState(0, "Closed", 1);
                model->GetComponent<Animator>()->AddState(0, "Open", 1);
                // The glow, the animator and the collider are not assigned to the chest here,
                // though tests read them through its fields. The chest has to find them among its
                // own components and children, so they must sit on or below its object.
                GameObject::Create("Glow", &g->transform())->AddComponent<ParticleSystem>();
                chests.push_back(chest);
            }
            GameObject* label = GameObject::Create("ChestLabel");
            label->AddComponent<RectTransform>();
            display = label->AddComponent<game::ChestDisplayer>();
            display->infoText = label->AddComponent<Text>();
        });
        // One frame runs before the listeners are added, so the manager, the chests and the
        // display have started, and `opened` counts only events raised after that.
        Step();
        // Sized from `chests`, so index i means the same chest in both vectors. The listeners
        // capture the index and go through `this`, not through a reference into the vector.
        opened.assign(chests.size(), 0);
        for (std::size_t i = 0; i < chests.size(); ++i)
            chests[i]->ChestOpenedEvent.Add([this, i](DungeonChest&) { ++opened[i]; });
    }

    // Walks into chest i, stays `frames`, and walks away again.
    void Visit(std::size_t i, int frames = 90) {
        // The default 90 frames outlast an opening: the first test finds it unfinished after 63
        // frames and done after 83. A much shorter stay would let the caller check before the
        // reward has come.
        player->transform().SetPosition(chests[i]->transform().position());
        Steps(frames);
        player->transform().SetPosition(kAway);
        Steps(3);
    }
    // Counts pick-ups by object name. The pools start with 4 instances each while tests expect 0
    // before a reward, so the count depends on the search leaving idle pooled objects out.
    int Live(const std::shared_ptr<ovrel::PoolRecipe>& recipe) const {
        int n = 0;
        for (auto* c : engine->FindObjectsOfType<game::CollectibleController>())
            n += c->gameObject()->name() == recipe->name();
        return n;
    }
    int Items() const { return static_cast<int>(engine->FindObjectsOfType<game::Item>().size()); }
    float Damage() const {
        return game::PlayerStatManager::instance->GetStat(Stat::Type::Damage)->GetValue();
    }
    // Writes the record that an earlier visit would have left. Call it before BuildScene and
    // BuildChests, so that the chest manager finds it when it starts.
    static void Record(std::vector<int> indexes) {
        DungeonChestManager::Data d;
        d.openedChestIndexes = std::move(indexes);
        ovrel::SaveUtility::SaveToDisk(DungeonChestManager::SAVE_NAME, d);
    }
    // Returns {-99} when there is no record, which keeps "erased" apart from "present but empty".
    // The save name is spelled out here while Record uses the constant, so changing the constant
    // alone makes the tests that expect a record fail.
    static std::vector<int> Saved() {
        auto d = ovrel::SaveUtility::LoadFromDisk<DungeonChestManager::Data>("DungeonChests");
        return d ? d->openedChestIndexes : std::vector<int>{-99};
    }

    GameObject* player = nullptr;
    game::DungeonManager* dungeon = nullptr;
    DungeonChestManager* manager = nullptr;
    game::ChestDisplayer* display = nullptr;
    std::vector<DungeonChest*> chests;
    std::vector<int> opened;
    std::shared_ptr<ovrel::PoolRecipe> gem, health;
};

TEST_F(DungeonTreasureTest, AChestOpensOnceAndGivesItsRewardAfterTheLidHasTurned) {
    BuildScene();
    BuildChests({{true, true}});
    DungeonChest* chest = chests[0];
    // Taken before the opening, so the later check measures only the item's bonus of 5 and not the
    // player's starting damage.
    const float before = Damage();
    player->transform().SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_TRUE(chest->opened());
    // The trigger goes off on entry, not when the lid is done, so entering again during the turn
    // cannot start a second opening.
    EXPECT_FALSE(chest->coll->enabled());
    EXPECT_TRUE(chest->animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_TRUE(chest->chestGlowFX->isPlaying());
    Steps(60);  // 1 s: the lid is still turning
    EXPECT_EQ(opened[0], 0);
    EXPECT_EQ(Items(), 0);
    // 83 frames, about 1.38 s, have now passed since the player stepped in. The event, the item,
    // its stat bonus and the gem come together at the end of the turn, whereas the animation and
    // the glow began at once.
    Steps(20);
    EXPECT_EQ(opened[0], 1);
    EXPECT_LT(Quaternion::Angle(chest->chestCover->localRotation(), Quaternion::Euler(-90, 0, 0)), 0.01f);
    EXPECT_EQ(Items(), 1);
    EXPECT_FLOAT_EQ(Damage(), before + 5);
    EXPECT_EQ(Live(gem), 1);
    // Standing in it, leaving and coming back never opens it again.
    Steps(120);
    Visit(0);
    EXPECT_EQ(opened[0], 1);
    EXPECT_EQ(Items(), 1);
    EXPECT_EQ(Saved(), (std::vector<int>{0}));
}

TEST_F(DungeonTreasureTest, ChestsOpenedInAnEarlierVisitGiveOnlyHealthAndKeepTheCount) {
    // Two of the five chests are marked, out of order on purpose: the record keeps the order of
    // opening.
    Record({3, 1});
    BuildScene();
    BuildChests({{}, {}, {}, {}, {}});
    EXPECT_EQ(display->infoText->text, "2/5");
    EXPECT_FALSE(chests[1]->dropsItem);
    // A chest already in the record has its item switched off and its gem recipe replaced by the
    // manager's health recipe when the scene starts, before anyone touches it.
    EXPECT_EQ(chests[1]->collectableReward, health);
    Visit(1);
    EXPECT_EQ(opened[1], 1);
    EXPECT_EQ(Items(), 0);
    EXPECT_EQ(Live(health), 1);
    EXPECT_EQ(Live(gem), 0);
    // Chest 1 raises its event again but is already in the list, so the count stays at 2. Chest 0
    // is new, which makes 3, and it is appended: {3, 1} becomes {3, 1, 0}.
    EXPECT_EQ(display->infoText->text, "2/5");
    Visit(0);
    EXPECT_EQ(Items(), 1);
    EXPECT_EQ(Live(gem), 1);
    EXPECT_EQ(display->infoText->text, "3/5");
    EXPECT_EQ(Saved(), (std::vector<int>{3, 1, 0}));
}

TEST_F(DungeonTreasureTest, AChestWithNothingInItStillCountsAsOpened) {
    BuildScene();
    BuildChests({{false, false}, {}});
    // With neither item nor pick-up the opening still runs to its end, so the event, the glow and
    // the progress count do not depend on a reward.
    Visit(0);
    EXPECT_EQ(opened[0], 1);
    EXPECT_TRUE(chests[0]->chestGlowFX->isPlaying());
    EXPECT_EQ(Items(), 0);
    EXPECT_EQ(Live(gem) + Live(health), 0);
    EXPECT_EQ(display->infoText->text, "1/2");
}

TEST_F(DungeonTreasureTest, CompletionErasesTheRecordAndNothingIsWrittenAfterButDeathKeepsIt) {
    BuildScene();
    BuildChests({{}, {}, {}});
    Visit(0);
    // Far more damage than the player has health, so this is a death. The record must outlive it,
    // so that chests emptied before dying stay emptied.
    player->GetComponent<game::PlayerUnit>()->TakeDamage(1e6f);
    EXPECT_EQ(Saved(), (std::vector<int>{0}));
    dungeon->DungeonFinishedEvent.Raise();
    EXPECT_EQ(Saved(), (std::vector<int>{-99}));
    // The first child is chest 0, which is already counted, so only chest 2 adds to the list. The
    // count in memory goes from 1 to 2 while the disk stays erased, because writing stops for good
    // once the dungeon is finished.
    manager->GetComponentInChildren<DungeonChest>()->SpawnReward();  // a late opening
    chests[2]->SpawnReward();
    EXPECT_EQ(Saved(), (std::vector<int>{-99}));
    EXPECT_EQ(manager->GetOpenedChestCount(), 2);

    Restart();
    // The rebuilt scene plays the next visit: with no record left, the chests offer their items
    // again and the display starts from 0.
    BuildScene();
    BuildChests({{}, {}, {}});
    for (DungeonChest* c : chests) EXPECT_TRUE(c->dropsItem);
    EXPECT_EQ(display->infoText->text, "0/3");
}

TEST_F(DungeonTreasureTest, ARecordedIndexOutsideTheListIsSkippedWithAnError) {
    // With three chests the valid indexes are 0 to 2. So 7 and -1 are reported and dropped, and
    // the repeated 1 counts once, which gives 1/3.
    Record({7, -1, 1, 1});
    BuildScene();
    BuildChests({{}, {}, {}});
    EXPECT_EQ(log->Count(LogType::Error, "DungeonChests: chest index 7 is outside the 3 chests"), 1);
    EXPECT_EQ(log->Count(LogType::Error, "DungeonChests: chest index -1 is outside the 3 chests"), 1);
    EXPECT_EQ(display->infoText->text, "1/3");
    EXPECT_FALSE(chests[1]->dropsItem);
    EXPECT_TRUE(chests[0]->dropsItem);
    EXPECT_TRUE(chests[2]->dropsItem);
}

TEST_F(DungeonTreasureTest, AChestMissingFromItsManagersListRecordsNothing) {
    BuildScene();
    BuildChests({{}});
    DungeonChest* late = nullptr;
    // The manager gathered its list during BuildChests. A chest added now is its child but has no
    // index there, so nothing can be counted or saved for it.
    engine->Build([&] {
        GameObject* g = GameObject::Create("LateChest", &manager->transform());
        late = g->AddComponent<DungeonChest>();
    });
    late->SpawnReward();
    EXPECT_EQ(manager->GetOpenedChestCount(), 0);
    EXPECT_EQ(Saved(), (std::vector<int>{-99}));
}

TEST_F(DungeonTreasureTest, TheBossDisplayShowsTheEndingPopup) {
    BuildScene();
    game::EndingPopup* popup = popup_rig::BuildPopup<game::EndingPopup>("EndingPopup", nullptr);
    Text* text = nullptr;
    engine->Build([&] {
        GameObject* g = GameObject::Create("BossLabel");
        g->AddComponent<RectTransform>();
        text = g->AddComponent<Text>();
        g->AddComponent<game::BossDisplayer>()->infoText = text;
    });
    Step();
    EXPECT_EQ(text->text, "0/1");
    popup->Show();
    // No frame is stepped after Show, so the label has to change within that call and not in a
    // later update.
    EXPECT_EQ(text->text, "1/1");
}

class CenterCrystalTest : public DungeonTreasureTest {
  protected:
    void BuildCrystal() {
        engine->Build([&] {
            GameObject* g = GameObject::Create("CenterCrystal");
            // The zone reaches 2 units around this point, so a player at kAway is outside it and
            // one placed on the centre is inside.
            g->transform().SetPosition({10, 0, 10});
            auto* trigger = g->AddComponent<SphereCollider>();
            trigger->SetTrigger(true);
            trigger->SetRadius(2);
            crystal = g->AddComponent<game::CenterCrystal>();
            crystal->rotationSpeed = 90;
            crystal->gemThrowRadius = 2;
            crystal->mesh = &GameObject::Create("Mesh", &g->transform())->transform();
            crystal->glowPc = GameObject::Create("Glow", &g->transform())->AddComponent<ParticleSystem>();
        });
        // The crystal looks at the player's attack during this frame. BuildScene must have run
        // before, and `inert` means something only from here on.
        Step();
    }
    game::PlayerMeleeController* Melee() const { return player->GetComponent<game::PlayerMeleeController>(); }
    game::CenterCrystal* crystal = nullptr;
};

TEST_F(CenterCrystalTest, EachHitThrowsOneGemPerStartingDamageAndPlaysItsEffects) {
    BuildScene();
    BuildCrystal();
    ASSERT_FALSE(crystal->inert());
    // The gem count is the current damage divided by the starting damage, rounded down: 25 / 10 =
    // 2.5 gives 2 gems, and 9 / 10 gives none.
    struct Case {
        float factor;
        int gems;
    } cases[] = {{1, 1}, {2.5f, 2}, {0.9f, 0}, {3, 3}};
    for (const Case& c : cases) {
        // Gems from the previous case go back to their pool first, so the count below belongs to
        // this hit alone.
        for (auto* p : engine->FindObjectsOfType<game::CollectibleController>())
            p->GetComponent<ovrel::StandardPoolable>()->Dispose();
        Step();
        Stat damage(10, Stat::Type::Damage);
        damage.value = 10 * c.factor;
        crystal->TakeDamage(damage);
        EXPECT_EQ(Live(gem), c.gems) << c.factor;
    }
    // A starting damage of 0 leaves no usable ratio, so the crystal has to warn once and carry on
    // instead of turning the result into a count.
    Stat broken(0, Stat::Type::Damage);
    crystal->TakeDamage(broken);
    EXPECT_EQ(log->Count(LogType::Warning, "The crystal's gem count"), 1);
}

TEST_F(CenterCrystalTest, EveryHitRestartsTheShakeWhileItSpins) {
    BuildScene();
    BuildCrystal();
    Stat damage(10, Stat::Type::Damage);
    crystal->TakeDamage(damage);
    auto first = crystal->shakeTween;
    ASSERT_TRUE(first && first->IsActive());
    // Ten frames must be shorter than the shake. Otherwise the first tween would have ended by
    // itself, and finding it inactive below would not show that the second hit stopped it.
    Steps(10);
    crystal->TakeDamage(damage);
    EXPECT_FALSE(first->IsActive());
    EXPECT_NE(crystal->shakeTween, first);
    Steps(60);
    EXPECT_FALSE(crystal->shakeTween->IsActive());
    // Only the spin is left: 90 degrees a second about its vertical axis.
    const Quaternion spin = crystal->mesh->localRotation();
    // A turn about the vertical axis leaves the up vector as it was. Any tilt left over from the
    // shake would pull y below 1.
    const Vector3 up = spin * Vector3::up();
    EXPECT_NEAR(up.y, 1, 1e-4f);
    // More than a second at 90 degrees a second comes to roughly 105 degrees, so the limit of 10
    // only rules out a crystal that stood still.
    EXPECT_GT(Quaternion::Angle(spin, Quaternion::identity()), 10);
}

TEST_F(CenterCrystalTest, ItsZoneSetsAndClearsTheMeleeTargetAndAttackState) {
    BuildScene();
    BuildCrystal();
    game::PlayerMeleeController* melee = Melee();
    Animator* animator = melee->animator.get();
    ASSERT_NE(animator, nullptr);
    player->transform().SetPosition({10, 0, 10});
    Steps(3);
    EXPECT_EQ(melee->target.get(), &crystal->transform());
    EXPECT_TRUE(melee->weapon->activeSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Attack"));
    // Called directly, so the hit does not hang on animation timing. The player's damage is still
    // at its starting value, a ratio of 1, hence one gem.
    melee->Attack();  // the animation's hit frame
    EXPECT_EQ(Live(gem), 1);
    player->transform().SetPosition(kAway);
    Steps(3);
    // Leaving has to undo what entering did: the target is cleared, the weapon hidden and the
    // attack layer put back to Idle.
    EXPECT_EQ(melee->target.get(), nullptr);
    EXPECT_FALSE(melee->weapon->activeSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
}

TEST_F(CenterCrystalTest, WithoutTheMeleeAttackItLogsAnErrorAndStaysInert) {
    BuildScene(false);
    BuildCrystal();
    EXPECT_TRUE(crystal->inert());
    EXPECT_TRUE(log->Contains("the player's attack is not the melee one"));
    const Quaternion before = crystal->mesh->localRotation();
    player->transform().SetPosition({10, 0, 10});
    // At 90 degrees a second ten frames would turn the mesh by 15 degrees, so an unchanged
    // rotation shows that the spin is off as well as the mining.
    Steps(10);
    EXPECT_EQ(crystal->mesh->localRotation(), before);
    EXPECT_EQ(Live(gem), 0);
}

TEST_F(CenterCrystalTest, ADestroyedCrystalNoLongerHearsTheAttack) {
    BuildScene();
    BuildCrystal();
    Destroy(crystal->gameObject());
    // The frame lets the destruction finish before the attack is raised. A crystal still
    // subscribed would then throw a gem or be called after its end.
    Step();
    Melee()->Attack();
    EXPECT_EQ(Live(gem), 0);
}

}  // namespace

/*
 * Builds the pieces of a dungeon scene for engine tests and reads their results back. The builders
 * set a component's fields inside the same Build call that adds it, so that no frame runs on
 * default values. Order matters between them: saves go to disk before the managers that load them
 * are built, and recipes exist before the spawn lists that point to them. MakeSpawners refills the
 * shared spawner list, which tests then index, while the live-enemy queries tell enemies apart by
 * the recipe that MakeRecipes stamps on them.
 */
#pragma once
// The enemy test scene with what a dungeon adds: its manager (three dungeon
// scenes by default), saved records written before a scene wakes, and
// spawners under a spawn manager.
#include <string>
#include <vector>

#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/EnemySpawnManager.h"
#include "game/dungeon/EnemySpawner.h"
#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "kit/saves/SaveUtility.h"
#include "tests/game/enemies/EnemyTestScene.h"

namespace dungeon_test {

class DungeonTest : public enemy_test::EnemyTest {
  protected:
    // The scene count is the length of one loop. With three scenes, dungeon indexes 0 to 2 are the
    // first pass, and index 3 starts the next one with the health and speed increases applied.
    game::DungeonManager* MakeDungeonManager(const std::vector<int>& scenes = {3, 4, 5}, float perTicket = 60,
                                             float healthPerLoop = 0.5f, float speedPerLoop = 0.25f) {
        game::DungeonManager* m = nullptr;
        engine->Build([&] {
            m = engine::GameObject::Create("DungeonManager")->AddComponent<game::DungeonManager>();
            m->dungeonSceneIndexes = scenes;
            m->timePerTicket = perTicket;
            m->healthIncreasePerLoop = healthPerLoop;
            m->speedIncreasePerLoop = speedPerLoop;
        });
        return m;
    }

    // `count` enemy recipes (each template names its recipe, as the game's
    // do) in one pooling manager, `size` made up front each.
    std::vector<std::shared_ptr<ovrel::PoolRecipe>> MakeRecipes(int count, int size = 4) {
        std::vector<std::shared_ptr<ovrel::PoolRecipe>> recipes;
        for (int i = 0; i < count; ++i) {
            const std::string name = "DungeonEnemy" + std::to_string(i);
            auto recipe = std::make_shared<ovrel::PoolRecipe>(name);
            recipe->startingPoolSize = size;
            recipe->poolablePrefab = name;
            // The factory outlives this call, so it holds the recipe weakly and does not keep it
            // alive. The owners are the returned vector and the pooling manager; once both are
            // gone, lock() gives null.
            std::weak_ptr<ovrel::PoolRecipe> weak = recipe;
            engine->RegisterPrefab(name, [this, weak](engine::Transform* parent) {
                engine::GameObject* g = BuildEnemy({}, parent);
                // LiveOf compares this pointer, so an enemy without it would be counted for no
                // recipe.
                g->GetComponent<game::EnemyPoolable>()->enemyRecipe = weak.lock();
                return g;
            });
            recipes.push_back(recipe);
        }
        // Comes after the prefabs are registered, because the pools make their first copies by
        // prefab name.
        engine->Build([&] {
            auto* m = engine::GameObject::Create("Pools")->AddComponent<ovrel::PoolingManager>();
            m->poolRecipes = recipes;
        });
        return recipes;
    }

    // A resource list with one bare row per currency, holding the counts.
    game::ResourceManager* MakeCounters(int gems = 0, int ingots = 0, int tickets = 0) {
        game::ResourceManager* m = nullptr;
        engine->Build([&] {
            auto* list = engine::GameObject::Create("Resources");
            m = list->AddComponent<game::ResourceManager>();
            // The order must follow the numeric values of ResourceType, since the index is cast to
            // the type: 0 takes the gems, 1 the ingots, 2 the tickets.
            const int counts[3] = {gems, ingots, tickets};
            for (int i = 0; i < 3; ++i) {
                auto* row = engine::GameObject::Create("Row", &list->transform());
                auto* c = row->AddComponent<game::ResourceController>();
                c->resourceType = static_cast<game::ResourceType>(i);
                c->startingCount = counts[i];
            }
        });
        return m;
    }
    // Needs a live resource manager with a row for this type; neither pointer is checked.
    static int Count(game::ResourceType type) {
        return game::ResourceManager::instance->GetResource(type)->GetResource();
    }

    // Call it before MakeDungeonManager, which picks the record up from disk.
    static void WriteRun(const game::DungeonManager::Data& d) {
        ovrel::SaveUtility::SaveToDisk(game::DungeonManager::SAVE_NAME, d);
    }
    // Looks for the file alone and does not parse it, which is enough to tell a written record
    // from an erased one.
    static bool HasSave(const std::string& name) {
        return std::filesystem::exists(ovrel::SaveUtility::BuildPath(name));
    }

    // A spawn manager with one spawner per entry list, at `at`.
    game::EnemySpawnManager* MakeSpawners(const std::vector<std::vector<game::EnemySpawnInfo>>& lists,
                                          engine::Vector3 at = {0, 0, 20}, float radius = 3) {
        game::EnemySpawnManager* manager = nullptr;
        // Drops the pointers of an earlier call, so that spawners[i] always belongs to lists[i] of
        // the latest one.
        spawners.clear();
        engine->Build([&] {
            auto* root = engine::GameObject::Create("Spawners");
            manager = root->AddComponent<game::EnemySpawnManager>();
            for (const auto& list : lists) {
                // Parented under the manager's object, because a spawner looks for its manager
                // above itself.
                auto* s = engine::GameObject::Create("Spawner", &root->transform());
                s->transform().SetPosition(at);
                auto* spawner = s->AddComponent<game::EnemySpawner>();
                spawner->spawnInfo = list;
                spawner->spawnRadius = radius;
                // Turns the layer number into the bit mask that ray casts take.
                spawner->obstacleLayerMask = 1 << enemy_test::kObstacleLayer;
                // With the default position at z = 20, a player at the origin is out of range and
                // one at z = 18 is well inside it.
                spawner->maxSpawnDistance = 8;
                spawner->spawnDistanceCheckGap = 0.1f;
                spawners.push_back(spawner);
            }
        });
        return manager;
    }

    // The live enemies of the scene (out of their pools).
    std::vector<game::EnemyPoolable*> LiveEnemies() const {
        std::vector<game::EnemyPoolable*> out;
        for (auto* p : engine->FindObjectsOfType<game::EnemyPoolable>())
            if (!p->insidePool) out.push_back(p);
        return out;
    }
    int LiveOf(const std::shared_ptr<ovrel::PoolRecipe>& recipe) const {
        int n = 0;
        for (auto* p : LiveEnemies()) n += p->enemyRecipe == recipe;
        return n;
    }

    // Filled by MakeSpawners in list order. The scene owns the objects, so the pointers are good
    // until a Restart or a Destroy.
    std::vector<game::EnemySpawner*> spawners;
};

}  // namespace dungeon_test

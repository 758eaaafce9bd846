/*
 * Registers a damage text prefab, builds the scene objects in one engine build, then makes the
 * pool under the area and gives its recipe to the manager. The order matters: the pool is filled
 * from the prefab's name and needs both the pooling manager and the area to exist. The returned
 * struct holds raw pointers into the scene, so it is of use just as long as that scene lives.
 * Shown looks at the scene afresh on each call.
 */
#pragma once
// The damage numbers' part of a game scene for tests: a main camera, a
// screen canvas with a full-screen area, a pool of damage texts parked in
// it, and the manager that shows them.
#include <memory>
#include <vector>

#include "game/ui/DamageCounterManager.h"
#include "game/ui/DamageTextPoolable.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace damage_text_test {

struct DamageTexts {
    engine::Camera* camera = nullptr;
    engine::RectTransform* area = nullptr;
    std::shared_ptr<ovrel::PoolRecipe> recipe;
    game::DamageCounterManager* manager = nullptr;

    // The texts out of the pool now.
    std::vector<game::DamageTextPoolable*> Shown() const {
        std::vector<game::DamageTextPoolable*> out;
        // Searches the whole scene, not one pool, so a text taken from a second recipe's pool is
        // found too.
        for (auto* t : engine::FindObjectsOfType<game::DamageTextPoolable>())
            if (!t->insidePool) out.push_back(t);
        return out;
    }
};

// Builds it all on the live pooling manager (made when there is none).
inline DamageTexts MakeDamageTexts(engine::Engine& engine, float speed = 0.1f, float showTime = 1,
                                   float fadeTime = 0.3f, int poolSize = 4) {
    DamageTexts d;
    // Captures by value because the engine keeps the function after this call returns: a later
    // pool made from the same prefab name runs it again, and references to the parameters would
    // dangle.
    engine.RegisterPrefab("TestDamageText", [=](engine::Transform* parent) {
        auto* g = engine::GameObject::Create("DamageText", parent);
        g->AddComponent<engine::RectTransform>()->sizeDelta = {200, 80};
        auto* number = engine::GameObject::Create("Number", &g->transform());
        number->AddComponent<engine::RectTransform>();
        number->AddComponent<engine::Text>()->color = engine::Color::red();
        auto* t = g->AddComponent<game::DamageTextPoolable>();
        t->speed = speed;
        t->showTime = showTime;
        t->fadeTime = fadeTime;
        return g;
    });
    engine.Build([&] {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // Ten up, ten back and pitched by 45 degrees, the camera looks at the world origin, so a
        // number shown at {} lands at the middle of the viewport.
        cam->transform().SetPosition({0, 10, -10});
        cam->transform().SetRotation(engine::Quaternion::Euler(45, 0, 0));
        d.camera = cam->AddComponent<engine::Camera>();
        auto* canvas = engine::GameObject::Create("ScreenCanvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        auto* area = engine::GameObject::Create("DamageArea", &canvas->transform());
        d.area = area->AddComponent<engine::RectTransform>();
        d.area->Stretch();
        if (!ovrel::PoolingManager::instance)
            engine::GameObject::Create("Pools")->AddComponent<ovrel::PoolingManager>();
        d.manager = engine::GameObject::Create("DamageCounter")->AddComponent<game::DamageCounterManager>();
    });
    d.recipe = std::make_shared<ovrel::PoolRecipe>("DamageText");
    d.recipe->poolablePrefab = "TestDamageText";
    d.recipe->startingPoolSize = poolSize;
    ovrel::PoolingManager::instance->CreatePool(d.recipe, &d.area->transform());
    d.manager->textRecipe = d.recipe;
    return d;
}

}  // namespace damage_text_test

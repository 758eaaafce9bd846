#include "content/dungeon/DungeonFixtures.h"

#include "game/base/InteractionArea.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Renderer.h"

namespace content {

engine::GameObject* BuildInteractionZone(engine::GameObject& parent, float radius, float duration) {
    engine::GameObject* zone = engine::GameObject::Create("InteractionZone", &parent.transform());
    auto* trigger = zone->AddComponent<engine::SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(radius);
    trigger->SetCenter({0, 1, 0});
    engine::GameObject* bar = engine::GameObject::Create("Bar", &zone->transform());
    bar->transform().SetLocalPosition({0, 2.5f, 0});
    auto* area = zone->AddComponent<game::InteractionArea>();
    area->interactionDuration = duration;
    area->interactionBar = bar->AddComponent<engine::MeshRenderer>();
    return zone;
}

}  // namespace content

/*
 * Builds one object that carries both the UI event system and its deduplicator.
 */
#include "content/scenes/Scenes.h"
#include "kit/ui/EventSystemDeduplicator.h"
#include "platform/engine/ui/EventSystemComponent.h"

namespace content {

void BuildEventSystem() {
    engine::GameObject* object = engine::GameObject::Create("EventSystem");
    object->AddComponent<engine::EventSystemComponent>();
    // Added last, so the object already holds its event system.
    object->AddComponent<ovrel::EventSystemDeduplicator>();
}

}  // namespace content

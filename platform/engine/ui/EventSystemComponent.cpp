/*
 * Counts by filtering the found components, so one already queued for destruction is left out
 * before it is actually gone.
 */
#include "platform/engine/ui/EventSystemComponent.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"

namespace engine {

int EventSystemComponent::LiveCount() {
    const auto all = FindObjectsOfType<EventSystemComponent>();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const EventSystemComponent* e) {
        return e->isActiveAndEnabled() && !IsQueuedForDestruction(e);
    }));
}

}  // namespace engine

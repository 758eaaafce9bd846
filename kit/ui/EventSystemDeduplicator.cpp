/*
 * Compares the number of live event systems, its own included, with one and destroys its object
 * when there are more.
 */
#include "kit/ui/EventSystemDeduplicator.h"

#include "platform/engine/ui/EventSystemComponent.h"

namespace ovrel {

void EventSystemDeduplicator::Start() {
    const auto* own = GetComponent<engine::EventSystemComponent>();
    if (!own || !own->isActiveAndEnabled()) return;
    if (engine::EventSystemComponent::LiveCount() > 1) engine::Destroy(gameObject());
}

}  // namespace ovrel

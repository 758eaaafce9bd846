#pragma once
// Keeps one UI event system alive when a newly loaded scene brings its own:
// at start, if its object carries an event system and another live one exists,
// it destroys its own object (and that event system with it). An event system
// already queued for destruction, inactive or disabled does not count, so two
// deduplicators starting in one frame leave exactly one.
#include "platform/engine/core/Engine.h"

namespace ovrel {

class EventSystemDeduplicator : public engine::MonoBehaviour {
  public:
    void Start() override;
};

}  // namespace ovrel

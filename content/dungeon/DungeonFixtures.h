#pragma once
// Pieces the base's and the dungeons' fixtures are built from: an
// interaction zone (a trigger with its bar) under a fixture, and a fixture
// object standing on the ground.
#include "platform/engine/core/GameObject.h"

namespace content {

// A zone of `radius` metres under `parent` that fires its interactable
// after `duration` seconds of the player standing in it.
engine::GameObject* BuildInteractionZone(engine::GameObject& parent, float radius, float duration);

}  // namespace content

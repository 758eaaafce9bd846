#pragma once
// The authored development tools: the log console prefab of the entry scene,
// the development overlay of the base scene, and the test scenes that tests
// build (none of them is in the build list).
#include "platform/engine/core/Engine.h"

namespace content {

// Registers "LogConsole" and its entry template "LogElement".
void RegisterLogConsolePrefabs(engine::Engine& engine);
// The cheat panel's overlay: the gem button and the FPS counter, gone
// outside development builds.
void BuildDevelopmentOverlay();

// Test scenes. Input: input manager, touch surface, a SimpleController and
// the info canvas. Gizmos: a GizmoTester with two children. Overlaps: an
// OverlapTester among colliders with mesh renderers.
void BuildInputTestScene();
void BuildGizmoTestScene();
void BuildOverlapTestScene();

}  // namespace content

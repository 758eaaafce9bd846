/*
 * Awake puts the group straight into its starting state; from then on LateUpdate moves alpha
 * toward its target and copies the result to the group, so callers change only the target.
 */
#include "kit/scenes/CanvasVisibilityController.h"

#include <cmath>

namespace ovrel {

void CanvasVisibilityController::Awake() {
    canvas = GetComponentInChildren<engine::CanvasGroup>(true);
    const float v = startHidden ? 0.0f : 1.0f;
    alpha.currentValue = v;
    alpha.targetValue = v;
    if (engine::CanvasGroup* g = canvas.get()) {
        g->alpha = v;
        g->blocksRaycasts = !startHidden;
        g->interactable = !startHidden;
    }
}

void CanvasVisibilityController::LateUpdate() {
    alpha.Blend(1);
    // Close to the target the value snaps onto it: 0.992 heading for 1 becomes exactly 1.
    if (std::fabs(alpha.currentValue - alpha.targetValue) <= 0.01f) alpha.currentValue = alpha.targetValue;
    Apply();
}

void CanvasVisibilityController::Apply() {
    engine::CanvasGroup* g = canvas.get();
    if (!g) return;
    g->alpha = alpha.currentValue;
    const bool catches = alpha.currentValue > 0.99f;
    g->blocksRaycasts = catches;
    g->interactable = catches;
}

}  // namespace ovrel

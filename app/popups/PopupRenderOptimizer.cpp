/*
 * Disables the canvas while its group is almost transparent and enables it again once the alpha
 * rises, checking in each Update.
 */
#include "app/popups/PopupRenderOptimizer.h"

#include "platform/engine/core/Log.h"

namespace ovrel {

void PopupRenderOptimizer::Awake() {
    canvas = GetComponent<engine::Canvas>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvas || !canvasGroup)
        engine::Debug::LogError("PopupRenderOptimizer on " + gameObject()->name() +
                                " needs a canvas and a canvas group");
}

void PopupRenderOptimizer::Update() {
    engine::Canvas* c = canvas.get();
    const engine::CanvasGroup* g = canvasGroup.get();
    if (!c || !g) return;
    // The flag limits SetEnabled to real changes; an alpha of exactly 0.01f matches neither branch
    // and keeps the current state.
    if (!culled && g->alpha < 0.01f) {
        culled = true;
        c->SetEnabled(false);
    } else if (culled && g->alpha > 0.01f) {
        culled = false;
        c->SetEnabled(true);
    }
}

}  // namespace ovrel

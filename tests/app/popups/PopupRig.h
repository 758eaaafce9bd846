#pragma once
// Builds popups as the game authors them: a full-screen element with its own
// canvas, a canvas group faded by a visibility controller, the popup component
// and the render switch, and a "Panel" child holding the content.
#include <functional>

#include "app/popups/PopupRenderOptimizer.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace popup_rig {

// A screen-space canvas for popups to live under.
inline engine::GameObject* PopupCanvas(const char* name = "PopupCanvas", int sortingOrder = 20) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    g->AddComponent<engine::RectTransform>()->Stretch();
    return g;
}

// A UI element with an image; it catches taps when `catches`.
inline engine::GameObject* Element(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                   engine::Vector2 size, bool catches = true) {
    engine::GameObject* g = engine::GameObject::Create(name, &parent->transform());
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    g->AddComponent<engine::Image>()->raycastTarget = catches;
    return g;
}

inline engine::Button* AddButton(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                 engine::Vector2 size = {100, 100}) {
    return Element(name, parent, at, size)->AddComponent<engine::Button>();
}

// The popup P; `fill` adds content to the panel before anything awakes.
template <class P>
P* BuildPopup(const char* name, engine::GameObject* parent, bool startHidden = true,
              const std::function<void(P&, engine::GameObject& panel)>& fill = {}) {
    P* popup = nullptr;
    engine::Engine::Current().Build([&] {
        engine::GameObject* g = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        g->AddComponent<engine::RectTransform>()->Stretch();
        g->AddComponent<engine::Canvas>();
        g->AddComponent<engine::CanvasGroup>();
        // Fading on unscaled time, as the game authors its popups, so that a
        // popup shown while the game is paused still fades in.
        auto* visibility = g->AddComponent<ovrel::CanvasVisibilityController>();
        visibility->startHidden = startHidden;
        visibility->alpha.useUnscaledTime = true;
        popup = g->AddComponent<P>();
        g->AddComponent<ovrel::PopupRenderOptimizer>();
        engine::GameObject* panel = engine::GameObject::Create("Panel", &g->transform());
        auto* rt = panel->AddComponent<engine::RectTransform>();
        rt->sizeDelta = {800, 600};
        panel->AddComponent<engine::Image>();
        if (fill) fill(*popup, *panel);
    });
    return popup;
}

}  // namespace popup_rig

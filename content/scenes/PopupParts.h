#pragma once
// The pieces the game's popups are authored from: UI elements placed by
// anchor, labels, buttons, and a popup of any type with its fading canvas
// and animated panel. Shared by the base's and the dungeons' popup builders.
#include "app/popups/PopupAnimator.h"
#include "app/popups/PopupRenderOptimizer.h"
#include "game/ui/ButtonInteraction.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

inline constexpr engine::Vector2 kCenter{0.5f, 0.5f};

// A UI element placed by its anchor (in the parent) and its size in
// reference units; it shows an image that catches taps when `catches`.
inline engine::GameObject* Element(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size, bool catches) {
    engine::GameObject* g = engine::GameObject::Create(name, &parent->transform());
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    g->AddComponent<engine::Image>()->raycastTarget = catches;
    return g;
}

inline engine::Text* Label(const char* name, engine::GameObject* parent, engine::Vector2 position,
                           const char* text) {
    engine::GameObject* g = engine::GameObject::Create(name, &parent->transform());
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = {760, 80};
    auto* label = g->AddComponent<engine::Text>();
    label->raycastTarget = false;
    label->text = text;
    return label;
}

// A button with the standard press feedback.
inline engine::Button* Button(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* g = Element(name, parent, anchor, position, size, true);
    auto* button = g->AddComponent<engine::Button>();
    g->AddComponent<game::ButtonInteraction>();
    return button;
}

// A popup of type P covering the screen, hidden at start: its own canvas
// (switched off while faded out), a group faded by the visibility controller
// on unscaled time (so it fades while the game is paused), and a panel for
// the content that plays the scale animation.
template <class P>
P* Popup(const char* name, engine::GameObject* parent, engine::Vector2 panelAnchor,
         engine::Vector2 panelPosition, engine::Vector2 panelSize, bool panelCatches,
         engine::GameObject** panel) {
    engine::GameObject* g = engine::GameObject::Create(name, &parent->transform());
    g->AddComponent<engine::RectTransform>()->Stretch();
    g->AddComponent<engine::Canvas>()->sortingOrder = 30;
    g->AddComponent<engine::CanvasGroup>();
    auto* visibility = g->AddComponent<ovrel::CanvasVisibilityController>();
    visibility->startHidden = true;
    visibility->alpha.useUnscaledTime = true;
    visibility->alpha.smoothing = 15;
    P* popup = g->AddComponent<P>();
    g->AddComponent<ovrel::PopupRenderOptimizer>();
    *panel = Element("Panel", g, panelAnchor, panelPosition, panelSize, panelCatches);
    (*panel)->AddComponent<ovrel::PopupAnimator>();
    return popup;
}

}  // namespace content

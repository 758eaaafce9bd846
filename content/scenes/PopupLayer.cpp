#include "app/popups/PopupManager.h"
#include "app/popups/PopupRenderOptimizer.h"
#include "app/popups/ToastMessagePopup.h"
#include "content/scenes/Scenes.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/UI.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// A UI element placed by its anchors (in the parent) and its size in
// reference units; it shows an image that catches taps when `catches`.
GameObject* Element(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    bool catches) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    g->AddComponent<engine::Image>()->raycastTarget = catches;
    return g;
}

engine::Text* Label(const char* name, GameObject* parent, const char* text) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    g->AddComponent<RectTransform>()->Stretch();
    auto* label = g->AddComponent<engine::Text>();
    label->raycastTarget = false;
    label->text = text;
    return label;
}

// A popup of type P covering the screen, hidden at start: its own canvas
// (switched off while faded out), a group faded by the visibility controller,
// and a panel for the content.
template <class P>
P* Popup(const char* name, GameObject* parent, Vector2 panelAnchor, Vector2 panelPosition, Vector2 panelSize,
         bool panelCatches, GameObject** panel) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    g->AddComponent<RectTransform>()->Stretch();
    g->AddComponent<engine::Canvas>()->sortingOrder = 30;
    g->AddComponent<engine::CanvasGroup>();
    g->AddComponent<ovrel::CanvasVisibilityController>()->startHidden = true;
    P* popup = g->AddComponent<P>();
    g->AddComponent<ovrel::PopupRenderOptimizer>();
    *panel = Element("Panel", g, panelAnchor, panelPosition, panelSize, panelCatches);
    return popup;
}

void BuildToast(GameObject* canvas) {
    GameObject* panel = nullptr;
    // A strip near the top that lets taps through to the game.
    auto* toast = Popup<ovrel::ToastMessagePopup>("ToastMessagePopup", canvas, {0.5f, 1}, {0, -240},
                                                  {900, 160}, false, &panel);
    toast->messageLabel = Label("Message", panel, "");
}

}  // namespace

void BuildPopupLayer() {
    GameObject::Create("PopupManager")->AddComponent<ovrel::PopupManager>();

    // Popups draw above the game canvas and the joystick; the layout is
    // authored for a 1080 x 1920 portrait screen and follows the width.
    GameObject* canvas = GameObject::Create("PopupCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 30;
    canvas->AddComponent<RectTransform>()->Stretch();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;

    BuildToast(canvas);
}

}  // namespace content

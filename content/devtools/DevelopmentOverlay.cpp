/*
 * Builds a canvas with two blocks hung from the top centre: a button with its caption, and a
 * readout with two text lines. TopCentre places the blocks and, through Label, their texts. The
 * finished button and texts are then handed to the components that use them.
 */
#include "app/devtools/FPSCounter.h"
#include "content/devtools/DevTools.h"
#include "game/ui/CheatPanel.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;

namespace {
RectTransform* TopCentre(GameObject* g, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

engine::Text* Label(const char* name, GameObject* parent, engine::Vector2 position) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    TopCentre(g, position, {200, 50});
    auto* text = g->AddComponent<engine::Text>();
    // Kept out of hit testing, so a press on the caption lands on the button's own image.
    text->raycastTarget = false;
    return text;
}
}  // namespace

void BuildDevelopmentOverlay() {
    // Above the heads-up buttons and below the popups. On a 1080 x 2340
    // screen the gem button's centre is at (540, 2220).
    GameObject* overlay = GameObject::Create("DevelopmentOverlay");
    overlay->AddComponent<engine::Canvas>()->sortingOrder = 25;
    overlay->AddComponent<RectTransform>()->Stretch();

    GameObject* button = GameObject::Create("GemButton", &overlay->transform());
    TopCentre(button, {0, -120}, {240, 120});
    button->AddComponent<engine::Image>();
    auto* gemButton = button->AddComponent<engine::Button>();
    // 60 down is the middle of the 120-high button.
    Label("GemButtonText", button, {0, -60})->text = "+1000";

    GameObject* fps = GameObject::Create("FPSCounter", &overlay->transform());
    // The button covers 60 to 180 below the top edge and this block 180 to 280, so they touch
    // without overlapping.
    TopCentre(fps, {0, -230}, {200, 100});
    auto* counter = fps->AddComponent<ovrel::FPSCounter>();
    // Two lines of height 50, centred 25 and 75 down, fill the 100-high block exactly.
    counter->fpsText = Label("FpsText", fps, {0, -25});
    counter->frameTimeText = Label("FrameTimeText", fps, {0, -75});

    // Last, so its creation sees the button it listens to.
    overlay->AddComponent<game::CheatPanel>()->gemButton = gemButton;
}

}  // namespace content

/*
 * Builds the log console and the row it lists as two prefabs. Small helpers make the rects,
 * labels, buttons and fading panels, and BuildLogConsole assembles them under one canvas, giving
 * its LogDisplayManager the parts it works with. Input runs the other way: the show, hide, clear,
 * exit and toggle callbacks hold Ref handles and call a handler on the manager or the popup. The
 * row is linked by name alone, so the string given to the manager must equal the one it is
 * registered under.
 */
#include "content/devtools/DevTools.h"
#include "kit/console/LogClipboardController.h"
#include "kit/console/LogDisplayManager.h"
#include "kit/console/LogElementController.h"
#include "kit/console/LogPopupCanvasController.h"
#include "kit/console/LogToggleController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Authored values of the console.
constexpr int kMaxElementCount = 100;
constexpr int kMaxCharCount = 300;
constexpr engine::Color kErrorTextColor{1, 0.4f, 0.4f, 1};
constexpr float kFadeSmoothing = 15;  // unscaled, so the console also fades in a paused game

// Both anchors sit on one point, so sizeDelta is the plain size and position an offset from that
// point. Anchor {1, 0} is the bottom-right corner: a 100 x 100 button at {-60, 60} covers 10 to
// 110 units in from both edges.
RectTransform* Rect(GameObject* g, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

engine::Text* Label(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    Rect(g, anchor, position, size);
    auto* text = g->AddComponent<engine::Text>();
    // Labels lie on top of rows and toggles; left as targets they would take the presses meant for
    // those.
    text->raycastTarget = false;
    return text;
}

engine::Button* Button(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    Rect(g, anchor, position, size);
    // The image gives the button a graphic that can be pressed.
    g->AddComponent<engine::Image>();
    return g->AddComponent<engine::Button>();
}

// Makes a panel that starts hidden and fades as a whole, since the CanvasGroup covers all its
// children. The controller is returned so the caller can pass it to whatever shows or hides the
// panel.
ovrel::CanvasVisibilityController* Fading(GameObject* g) {
    g->AddComponent<engine::CanvasGroup>();
    auto* v = g->AddComponent<ovrel::CanvasVisibilityController>();
    v->startHidden = true;
    v->alpha.useUnscaledTime = true;
    v->alpha.smoothing = kFadeSmoothing;
    return v;
}

GameObject* BuildLogElement(engine::Transform* parent) {
    GameObject* g = GameObject::Create("LogElement", parent);
    Rect(g, {0.5f, 1}, {0, 0}, {1000, 72});
    g->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    auto* element = g->AddComponent<ovrel::LogElementController>();
    element->errorTextColor = kErrorTextColor;
    element->maxCharCount = kMaxCharCount;
    // In a row reaching from -500 to 500, this text covers -490 to 410 and the stack count below
    // covers 420 to 500, which leaves 10 between them. Widening either one means moving the other.
    element->logText = Label("LogText", g, {0.5f, 0.5f}, {-40, 0}, {900, 72});
    element->stackText = Label("StackText", g, {1, 0.5f}, {-40, 0}, {80, 72});
    // The button and the controller sit on the same object and are destroyed with it, so the click
    // is bound to the element directly.
    g->AddComponent<engine::Button>()->onClick.Add<&ovrel::LogElementController::ShowFullLogButtonClicked>(
        element);
    return g;
}

// One type toggle: its counter label and the manager's handler for its type.
void TypeToggle(const char* name, GameObject* parent, engine::LogType type, float x,
                void (ovrel::LogDisplayManager::*clicked)(const engine::Toggle&),
                ovrel::LogDisplayManager* manager) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    Rect(g, {0, 0}, {x, 60}, {200, 90});
    g->AddComponent<engine::Image>();
    auto* toggle = g->AddComponent<engine::Toggle>();
    auto* counter = g->AddComponent<ovrel::LogToggleController>();
    counter->buttonLogType = type;
    counter->stackTxt = Label("Count", g, {0.5f, 0.5f}, {0, 0}, {200, 90});
    counter->stackTxt->text = "0";
    // The handler is given the toggle, not the new value, which the callback drops. Both handles
    // are tested because the manager and the toggle are separate objects and either may be gone.
    // The member pointer is what lets one function serve all three types.
    toggle->onValueChanged.Add([owner = engine::Ref<ovrel::LogDisplayManager>(manager),
                                sw = engine::Ref<engine::Toggle>(toggle), clicked](bool) {
        if (owner && sw) (owner.get()->*clicked)(*sw);
    });
}

GameObject* BuildLogConsole(engine::Transform* parent) {
    GameObject* root = GameObject::Create("LogConsole", parent);
    // Above the development overlay, whose canvas uses 25.
    root->AddComponent<engine::Canvas>()->sortingOrder = 200;
    root->AddComponent<RectTransform>()->Stretch();
    auto* manager = root->AddComponent<ovrel::LogDisplayManager>();
    manager->maxElementCount = kMaxElementCount;
    manager->logElementPrefab = "LogElement";
    // Copied into each callback below, which tests it first, so a click after the manager is gone
    // does nothing.
    const engine::Ref<ovrel::LogDisplayManager> owner = manager;

    // Show and hide share the bottom-right corner, clear of the game's controls.
    engine::Button* show = Button("ShowButton", root, {1, 0}, {-60, 60}, {100, 100});
    show->onClick.Add([owner] {
        if (owner) owner.get()->ShowButtonClicked();
    });
    engine::Button* hide = Button("HideButton", root, {1, 0}, {-60, 60}, {100, 100});
    hide->onClick.Add([owner] {
        if (owner) owner.get()->HideButtonClicked();
    });
    manager->showButton = show->gameObject();
    manager->hideButton = hide->gameObject();

    GameObject* view = GameObject::Create("ScrollView", &root->transform());
    view->AddComponent<RectTransform>()->Stretch();
    view->AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
    // The view's own fade controller. The list, the clear button and the toggles are children of
    // the view, so they fade with it.
    manager->scrollViewVisibility = Fading(view);
    GameObject* list = GameObject::Create("Elements", &view->transform());
    // As wide as a row, 1000; a change to one needs the other. The manager is given both the rect
    // and the object of this same parent.
    manager->elementsParentRect = Rect(list, {0.5f, 1}, {0, 0}, {1000, 1800});
    manager->elementsParent = list;
    // Covers 120 to 280 in from the right edge, which keeps it beside the hide button's 10 to 110.
    engine::Button* clear = Button("ClearButton", view, {1, 0}, {-200, 60}, {160, 90});
    clear->onClick.Add([owner] {
        if (owner) owner.get()->ClearButtonClicked();
    });
    // The toggles are 200 wide and 220 apart: centres at 140, 360 and 580 cover 40 to 240, 260 to
    // 460 and 480 to 680, with gaps of 20.
    TypeToggle("LogToggle", view, engine::LogType::Log, 140, &ovrel::LogDisplayManager::LogButtonClicked,
               manager);
    TypeToggle("WarningToggle", view, engine::LogType::Warning, 360,
               &ovrel::LogDisplayManager::WarningButtonClicked, manager);
    TypeToggle("ErrorToggle", view, engine::LogType::Error, 580,
               &ovrel::LogDisplayManager::ErrorButtonClicked, manager);

    // A child of the root and not of the scroll view, so the list's fade does not act on the
    // popup.
    GameObject* popupObject = GameObject::Create("FullLogPopup", &root->transform());
    popupObject->AddComponent<RectTransform>()->Stretch();
    popupObject->AddComponent<engine::Image>()->color = {0, 0, 0, 0.9f};
    auto* popup = popupObject->AddComponent<ovrel::LogPopupCanvasController>();
    popup->canvasVisibility = Fading(popupObject);
    // The popup and the manager hold the same controller, so they act on one visibility state.
    manager->popUpCanvas = popup->canvasVisibility;
    popup->logText = Label("FullLogText", popupObject, {0.5f, 0.5f}, {0, 100}, {1000, 1600});
    engine::Button* copy = Button("CopyButton", popupObject, {0, 0}, {160, 80}, {240, 100});
    // popup->logText is read here, so the label has to be assigned before this line.
    copy->gameObject()->AddComponent<ovrel::LogClipboardController>()->labelToCopy = popup->logText;
    engine::Button* exit = Button("ExitButton", popupObject, {1, 0}, {-160, 80}, {240, 100});
    // Exit goes to the popup's own controller, so it needs a handle apart from the manager's.
    const engine::Ref<ovrel::LogPopupCanvasController> popupRef = popup;
    exit->onClick.Add([popupRef] {
        if (popupRef) popupRef.get()->ExitButtonClicked();
    });
    return root;
}

}  // namespace

void RegisterLogConsolePrefabs(engine::Engine& engine) {
    engine.RegisterPrefab("LogElement", BuildLogElement);
    engine.RegisterPrefab("LogConsole", BuildLogConsole);
}

}  // namespace content

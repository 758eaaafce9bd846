/*
 * Builds the console's object tree in code and connects its parts by hand, as scene data otherwise
 * would. Build restarts the engine, registers the entry template and then creates the manager,
 * toggles and popup, keeping references to them in the fixture's members. Entries do not exist yet
 * at that point: the manager makes them from the template, by name, as lines are printed.
 */
#include "tests/kit/console/ConsoleFixture.h"

#include "platform/engine/ui/Canvas.h"

namespace console_test {

namespace {
engine::Text* Label(const char* name, engine::GameObject* parent) {
    auto* g = engine::GameObject::Create(name, &parent->transform());
    g->AddComponent<engine::RectTransform>();
    return g->AddComponent<engine::Text>();
}

// Runs once for each entry created, so every entry gets its own labels and a button bound to its
// own controller.
engine::GameObject* LogElement(engine::Transform* parent) {
    auto* g = engine::GameObject::Create("LogElement", parent);
    g->AddComponent<engine::RectTransform>();
    auto* element = g->AddComponent<ovrel::LogElementController>();
    element->maxCharCount = ConsoleTest::kMaxChars;
    element->logText = Label("LogText", g);
    element->stackText = Label("StackText", g);
    // The controller first writes this label at the second equal line, so the template has to
    // supply the "1".
    element->stackText->text = "1";
    g->AddComponent<engine::Button>()->onClick.Add<&ovrel::LogElementController::ShowFullLogButtonClicked>(
        element);
    return g;
}
}  // namespace

void ConsoleTest::Build(bool development) {
    // Must be set before Restart, which rebuilds the engine with this flag.
    settings.developmentBuild = development;
    Restart();
    engine->RegisterPrefab("LogElement", [](engine::Transform* parent) { return LogElement(parent); });
    engine->Build([&] {
        // A parent for the console to leave: without it, a test could not tell that the manager
        // detaches itself.
        auto* holder = engine::GameObject::Create("Holder");
        auto* root = engine::GameObject::Create("LogConsole", &holder->transform());
        root->AddComponent<engine::Canvas>();
        auto* m = root->AddComponent<ovrel::LogDisplayManager>();
        // Small enough for six lines to overflow the list.
        m->maxElementCount = 5;
        m->logElementPrefab = "LogElement";
        auto* view = engine::GameObject::Create("ScrollView", &root->transform());
        view->AddComponent<engine::CanvasGroup>();
        m->scrollViewVisibility = view->AddComponent<ovrel::CanvasVisibilityController>();
        auto* list = engine::GameObject::Create("Elements", &view->transform());
        m->elementsParentRect = list->AddComponent<engine::RectTransform>();
        m->elementsParent = list;
        m->showButton = engine::GameObject::Create("Show", &root->transform());
        m->hideButton = engine::GameObject::Create("Hide", &root->transform());
        // Returns the counting controller and hands the switch back through out, which is null for
        // the Log toggle because nothing is connected to that switch.
        auto toggle = [&](const char* name, engine::LogType type, engine::Ref<engine::Toggle>* out) {
            auto* g = engine::GameObject::Create(name, &root->transform());
            auto* t = g->AddComponent<ovrel::LogToggleController>();
            t->buttonLogType = type;
            t->stackTxt = Label("Count", g);
            auto* sw = g->AddComponent<engine::Toggle>();
            if (out) *out = sw;
            return t;
        };
        logToggle = toggle("LogToggle", engine::LogType::Log, nullptr);
        warningToggle = toggle("WarningToggle", engine::LogType::Warning, &warningSwitch);
        errorToggle = toggle("ErrorToggle", engine::LogType::Error, &errorSwitch);
        // The manager is given the Toggle itself, not the new value. Both captures are copies
        // because the handler outlives this function's locals.
        warningSwitch->onValueChanged.Add([m, sw = warningSwitch](bool) { m->WarningButtonClicked(*sw); });
        errorSwitch->onValueChanged.Add([m, sw = errorSwitch](bool) { m->ErrorButtonClicked(*sw); });

        auto* popupObject = engine::GameObject::Create("Popup", &root->transform());
        popupObject->AddComponent<engine::CanvasGroup>();
        auto* p = popupObject->AddComponent<ovrel::LogPopupCanvasController>();
        p->canvasVisibility = popupObject->AddComponent<ovrel::CanvasVisibilityController>();
        p->canvasVisibility->startHidden = true;
        p->logText = Label("FullText", popupObject);
        // The manager and the popup share one visibility controller, so hiding the console can
        // close the popup too.
        m->popUpCanvas = p->canvasVisibility;
        auto* copy = engine::GameObject::Create("Copy", &popupObject->transform());
        copyButton = copy->AddComponent<engine::Button>();
        // Reads the popup's own label, so the copied text is the text shown. The click is not
        // connected here; the controller has to do that.
        copy->AddComponent<ovrel::LogClipboardController>()->labelToCopy = p->logText;
        popup = p;
        manager = m;
    });
}

}  // namespace console_test

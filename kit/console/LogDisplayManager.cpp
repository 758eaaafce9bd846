/*
 * Carries log lines from the threads that write them to elements on screen. The handler pushes
 * into entryQueue, Update drains it, and PrintEntry either raises the count of an element with the
 * same text or creates a new one and trims the list. The button handlers switch the view, clear
 * the list or raise events for listeners.
 */
#include "kit/console/LogDisplayManager.h"

#include <algorithm>

#include "kit/console/LogElementController.h"
#include "platform/engine/io/Application.h"

namespace ovrel {

namespace {
void Enqueue(LogDisplayManager::EntryQueue& queue, LogDisplayManager::LogEntry entry) {
    std::lock_guard lock(queue.lockingObject);
    // Tested under the same lock that OnDestroy holds when it sets closed, so no line enters the
    // queue after that point.
    if (queue.closed) return;
    queue.entries.push_back(std::move(entry));
}
}  // namespace

void LogDisplayManager::Awake() {
    MonoSingleton::Awake();
    // Returning before the subscription leaves token_ at 0, which OnDestroy takes to mean that
    // there is no handler to remove.
    if (!engine::Application::isDevelopmentBuild() || IsStray()) {
        gameObject()->SetActive(false);
        return;
    }
    transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
    // The handler holds the queue, not the console.
    token_ = engine::Debug::logMessageReceivedThreaded().Add([queue = entryQueue](const engine::LogEntry& e) {
        Enqueue(*queue, {e.message, e.stackTrace, e.type});
    });
    ToggleShowHideButtons(true);
}

void LogDisplayManager::OnDestroy() {
    {
        std::lock_guard lock(entryQueue->lockingObject);
        // Closed before the handler is removed, so a thread already inside it drops its line. The
        // lock is released first and is not held while the listener is removed.
        entryQueue->closed = true;
    }
    if (token_ != 0) engine::Debug::logMessageReceivedThreaded().Remove(token_);
    token_ = 0;
}

void LogDisplayManager::OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                                             engine::LogType type) {
    Enqueue(*entryQueue, {logString, stackTrace, type});
}

void LogDisplayManager::Update() {
    EntryQueue& queue = *entryQueue;
    std::lock_guard lock(queue.lockingObject);
    while (!queue.entries.empty()) {
        // Moved out and popped before printing, so the queue is already in order if the print logs
        // a line and pushes it onto this same deque.
        const LogEntry entry = std::move(queue.entries.front());
        queue.entries.pop_front();
        PrintEntry(entry);
    }
}

void LogDisplayManager::PrintEntry(const LogEntry& entry) {
    const std::string text =
        std::string("[") + engine::ToString(entry.type) + "] : " + entry.logString + "\n" + entry.stackTrace;
    if (CheckElementsSimilarities(text)) return;
    // A missing template would make the engine log, and that line would be
    // printed again: the entry is dropped instead.
    if (!engine::Engine::Current().HasPrefab(logElementPrefab)) return;
    engine::GameObject* made =
        engine::Instantiate(logElementPrefab, elementsParent ? &elementsParent->transform() : &transform());
    LogElementController* element = made ? made->GetComponent<LogElementController>() : nullptr;
    if (!element) {
        // An object without the controller could not be counted, matched or trimmed later, so it
        // is destroyed at once.
        if (made) engine::Destroy(made);
        return;
    }
    logStringElements.emplace_back(element);
    element->Initialize(text, entry.type);
    // The new element is added before the check: with a limit of 100, the 101st pushes out the
    // oldest. A negative limit counts as 0, which removes the new element itself. One element goes
    // per print, so lowering the limit later does not shrink the list at once.
    if (static_cast<int>(logStringElements.size()) > std::max(maxElementCount, 0)) {
        engine::Ref<LogElementController> oldest = logStringElements.front();
        logStringElements.erase(logStringElements.begin());
        if (oldest) oldest->DestroySelf();
    }
    if (engine::RectTransform* rect = elementsParentRect.get()) rect->anchoredPosition.y = 0;
}

bool LogDisplayManager::CheckElementsSimilarities(const std::string& logText) {
    // Entries destroyed by other means leave the list first.
    std::erase_if(logStringElements, [](const engine::Ref<LogElementController>& e) { return !e; });
    for (const auto& element : logStringElements) {
        // The compared text includes the type and stack trace, so the same message with a
        // different trace gets its own element.
        if (element->fullLog == logText) {
            element->IncrementStackCount();
            return true;
        }
    }
    return false;
}

int LogDisplayManager::liveEntryCount() const {
    // size() could be too high, because destroyed elements stay in the list as empty references
    // until the next CheckElementsSimilarities drops them.
    return static_cast<int>(
        std::count_if(logStringElements.begin(), logStringElements.end(),
                      [](const engine::Ref<LogElementController>& e) { return bool(e); }));
}

void LogDisplayManager::ToggleShowHideButtons(bool showButtonStatus) {
    if (engine::GameObject* show = showButton.get()) show->SetActive(showButtonStatus);
    if (engine::GameObject* hide = hideButton.get()) hide->SetActive(!showButtonStatus);
}

void LogDisplayManager::ShowButtonClicked() {
    if (CanvasVisibilityController* view = scrollViewVisibility.get()) view->Show();
    ToggleShowHideButtons(false);
}

void LogDisplayManager::HideButtonClicked() {
    if (CanvasVisibilityController* view = scrollViewVisibility.get()) view->Hide();
    if (CanvasVisibilityController* popup = popUpCanvas.get()) popup->Hide();
    ToggleShowHideButtons(true);
}

void LogDisplayManager::ClearButtonClicked() {
    for (const auto& element : logStringElements)
        if (element) element->DestroySelf();
    // Emptied right away, so a line equal to a cleared one starts a new element and does not add
    // to the count of one being destroyed.
    logStringElements.clear();
    ClearButtonClickedEvent.Raise();
}

void LogDisplayManager::LogButtonClicked(const engine::Toggle& toggle) {
    // The event carries only the type and is raised before the flag is updated. A toggle that is
    // on means not blocked; the warning and error handlers follow the same order.
    LogTypeDisplayToggledEvent.Raise(engine::LogType::Log);
    blockLog = !toggle.isOn();
}

void LogDisplayManager::WarningButtonClicked(const engine::Toggle& toggle) {
    LogTypeDisplayToggledEvent.Raise(engine::LogType::Warning);
    blockWarning = !toggle.isOn();
}

void LogDisplayManager::ErrorButtonClicked(const engine::Toggle& toggle) {
    LogTypeDisplayToggledEvent.Raise(engine::LogType::Error);
    blockError = !toggle.isOn();
}

}  // namespace ovrel

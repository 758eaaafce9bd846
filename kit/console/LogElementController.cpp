/*
 * Builds one console row from a log message and keeps it in step with the per-type toggles.
 * Initialize subscribes to the manager's toggle event, stores the full text, shows a shortened
 * copy and hides the row if its type is blocked. Later toggle events flip its visibility, and its
 * button hands the stored text to the popup. Unsubscribe uses manager_ to leave the same manager
 * that was joined.
 */
#include "kit/console/LogElementController.h"

#include <algorithm>

#include "kit/console/LogDisplayManager.h"
#include "kit/console/LogPopupCanvasController.h"

namespace ovrel {

namespace {
bool Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

// Skips continuation bytes while counting, so the cut never splits a character of valid UTF-8.
// With count 2, "héllo" is cut at byte 3 and gives "hé...".
std::string LogElementController::Shorten(const std::string& text, int count) {
    const int limit = std::max(count, 0);
    // The byte at which code point number `limit` starts, if the text has it.
    int seen = 0;
    std::size_t cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Continuation(text[i])) continue;
        if (seen == limit) {
            cut = i;
            break;
        }
        ++seen;
    }
    // A text of exactly limit code points leaves cut at its size, so only seen == limit catches
    // it: "ab" with count 2 gives "ab...".
    const bool longEnough = cut < text.size() || seen == limit;
    if (!longEnough) return text;
    return text.substr(0, cut) + suffix;
}

void LogElementController::Initialize(const std::string& logString, engine::LogType type) {
    stackCount = 1;
    Unsubscribe();
    if (LogDisplayManager* manager = LogDisplayManager::instance.get()) {
        manager->LogTypeDisplayToggledEvent.Add<&LogElementController::OnLogTypeButtonsClicked>(this);
        manager_ = manager;
    }
    logType = type;
    SetLogText(logString, type);
    const LogDisplayManager* manager = LogDisplayManager::instance.get();
    if (!manager) return;
    bool blocked = false;
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception:
            blocked = manager->blockError;
            break;
        case engine::LogType::Warning:
            blocked = manager->blockWarning;
            break;
        case engine::LogType::Log:
            blocked = manager->blockLog;
            break;
        case engine::LogType::Assert:
            break;
    }
    // The row stays subscribed while inactive, so a later toggle can show it again.
    if (blocked) gameObject()->SetActive(false);
}

void LogElementController::SetLogText(const std::string& logString, engine::LogType type) {
    fullLog = logString;
    if (engine::Text* label = logText.get()) {
        label->text = Shorten(logString, maxCharCount);
        label->color = GetTextColorByTpe(type);
    }
}

engine::Color LogElementController::GetTextColorByTpe(engine::LogType type) const {
    switch (type) {
        case engine::LogType::Error:
            return errorTextColor;
        case engine::LogType::Assert:
            return {0, 1, 1, 1};
        case engine::LogType::Warning:
            return {1, 0.92156863f, 0.015686275f, 1};
        case engine::LogType::Exception:
            return {1, 0, 0, 1};
        case engine::LogType::Log:
            break;
    }
    return {1, 1, 1, 1};
}

void LogElementController::IncrementStackCount() {
    ++stackCount;
    if (engine::Text* label = stackText.get())
        label->text = stackCount >= 100 ? "99+" : std::to_string(stackCount);
}

// Flips the present state without reading the block flags, so it relies on the starting state set
// by Initialize.
void LogElementController::OnLogTypeButtonsClicked(engine::LogType type) {
    const bool mine =
        type == logType || (type == engine::LogType::Error && logType == engine::LogType::Exception);
    if (mine) gameObject()->SetActive(!gameObject()->activeInHierarchy());
}

void LogElementController::ShowFullLogButtonClicked() {
    if (LogPopupCanvasController* popup = LogPopupCanvasController::instance.get())
        popup->ShowFullLog(fullLog);
}

void LogElementController::DestroySelf() {
    // Leaving at once keeps toggles from reaching the row during the delay; OnDestroy's later call
    // finds manager_ null and does nothing.
    Unsubscribe();
    engine::Destroy(gameObject(), 0.1f);
}

void LogElementController::OnDestroy() {
    Unsubscribe();
}

void LogElementController::Unsubscribe() {
    if (LogDisplayManager* manager = manager_.get())
        manager->LogTypeDisplayToggledEvent.Remove<&LogElementController::OnLogTypeButtonsClicked>(this);
    manager_ = nullptr;
}

}  // namespace ovrel

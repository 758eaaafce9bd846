#pragma once
// The in-game log console of development builds: every line written to the
// engine log becomes an entry of a scrolling list, with its type, text and
// stack trace; a line whose formatted text equals a live entry's adds to that
// entry's count instead. Per-type toggles filter the list, a clear button
// empties it. In a shipped build (and as a stray copy) the console switches
// its object off at creation and collects nothing.
//
// Threads: the threaded log notification only enqueues under the queue's lock;
// the per-frame step prints every queued line on the main thread while holding
// the same (re-entrant) lock, so a line logged during a print is printed in the
// same drain. The queue is shared with the handler, so a worker still inside
// it when the console goes never touches freed memory; later lines are dropped.
// The console never writes to the log itself.
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kit/core/MonoSingleton.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

namespace ovrel {

class LogElementController;

class LogDisplayManager : public MonoSingleton<LogDisplayManager> {
  public:
    struct LogEntry {
        std::string logString;
        std::string stackTrace;
        engine::LogType type = engine::LogType::Log;
    };
    // The queued lines and their lock, shared with the threaded handler.
    struct EntryQueue {
        std::recursive_mutex lockingObject;
        std::deque<LogEntry> entries;
        bool closed = false;  // the console is gone: lines are dropped
    };

    engine::Event<engine::LogType> LogTypeDisplayToggledEvent;
    engine::Event<> ClearButtonClickedEvent;
    int maxElementCount = 100;
    std::string logElementPrefab;  // the registered entry template
    engine::Ref<engine::GameObject> elementsParent;
    engine::Ref<CanvasVisibilityController> scrollViewVisibility;
    engine::Ref<CanvasVisibilityController> popUpCanvas;
    engine::Ref<engine::GameObject> showButton;
    engine::Ref<engine::GameObject> hideButton;
    engine::Ref<engine::RectTransform> elementsParentRect;
    bool blockLog = false;
    bool blockWarning = false;
    bool blockError = false;
    std::vector<engine::Ref<LogElementController>> logStringElements;  // oldest first
    const std::shared_ptr<EntryQueue> entryQueue = std::make_shared<EntryQueue>();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                              engine::LogType type);
    void PrintEntry(const LogEntry& entry);
    bool CheckElementsSimilarities(const std::string& logText);
    void ToggleShowHideButtons(bool showButtonStatus);

    void ShowButtonClicked();
    void HideButtonClicked();
    void ClearButtonClicked();
    void LogButtonClicked(const engine::Toggle& toggle);
    void WarningButtonClicked(const engine::Toggle& toggle);
    void ErrorButtonClicked(const engine::Toggle& toggle);

    // The entries still alive.
    int liveEntryCount() const;

  private:
    engine::ThreadedListeners::Token token_ = 0;
};

}  // namespace ovrel

#pragma once
// The engine log: info, warning, error and exception lines.
//
// Every line goes to the threaded notification at once, on the thread that
// wrote it, and to the main-thread notification: at once when written on the
// main thread, else at the start of the next frame (and when the engine quits
// or shuts down). A line may carry the name of a context object. LogCapture
// records every line for tests.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Event.h"

namespace engine {

class Object;

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string context;  // name of the context object, if any
    long frame = 0;       // frame count when written
};

const char* ToString(LogType type);

// Callbacks that may be raised from any thread. A raise holds the list's
// lock, so once Remove returns the handler is not running and never runs
// again; a handler may log (the lock is re-entrant) and may add or remove
// handlers, which take effect from the next raise.
class ThreadedListeners {
  public:
    using Token = std::uint64_t;
    Token Add(std::function<void(const LogEntry&)> fn);
    void Remove(Token token);
    void Raise(const LogEntry& entry);

  private:
    using Entry = std::pair<Token, std::shared_ptr<const std::function<void(const LogEntry&)>>>;
    std::recursive_mutex mutex_;
    std::vector<Entry> handlers_;
    Token next_ = 1;
};

class Debug {
  public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(std::exception_ptr error, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    static Event<const LogEntry&>& logMessageReceived();
    static ThreadedListeners& logMessageReceivedThreaded();
    // The frame count that lines are stamped with; the engine sets it.
    static void SetFrame(long frame);

    // Delivers lines written off the main thread to the main-thread
    // notification; the engine calls it at the start of each frame.
    static void FlushPending();
};

// Records every log line while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // Lines of one type, in order.
    std::vector<std::string> Messages(LogType type) const;
    std::vector<std::string> Messages() const;
    // How many lines of the type contain the text.
    int Count(LogType type, std::string_view text) const;
    bool Contains(std::string_view text) const;
    int CountOf(LogType type) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    ThreadedListeners::Token token_;
};

}  // namespace engine

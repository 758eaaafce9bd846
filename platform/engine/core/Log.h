#pragma once
// The engine log: error, assert, warning, info and exception lines.
//
// Every line goes to the threaded notification at once, on the thread that
// wrote it, and to the main-thread notification: at once when written on the
// main thread, else at the start of the next frame (and when the engine quits
// or shuts down). A line may carry the name of a context object, and carries a
// stack-trace text: where it was written ("File.cpp:12 Function", the file's
// base name), and for an exception a second line with its type and what().
// LogCapture records every line for tests.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Event.h"

namespace engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string context;     // name of the context object, if any
    long frame = 0;          // frame count when written
    std::string stackTrace;  // where it was written (see above)
};

// The type's name: "Error", "Assert", "Warning", "Log", "Exception".
const char* ToString(LogType type);

// Where a line was written. std::source_location where the library has it;
// clang 14 over libstdc++ 12 lacks it, and there the same compiler builtins
// give the caller's place.
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
class SourceLocation {
  public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) noexcept {
        SourceLocation where;
        where.file_ = file;
        where.line_ = line;
        where.function_ = function;
        return where;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr unsigned line() const noexcept { return line_; }
    constexpr const char* function_name() const noexcept { return function_; }

  private:
    const char* file_ = "";
    unsigned line_ = 0;
    const char* function_ = "";
};
#endif

// The stack-trace text of a line written at `where`: "File.cpp:12 Function".
std::string StackTraceOf(const SourceLocation& where);

// Callbacks that may be raised from any thread. A raise runs the handlers
// outside the list's lock, so a handler may wait for a lock whose holder logs.
// Once Remove returns, the handler runs on no other thread and never again
// (Remove waits for the calls running on other threads; called from inside
// the handler itself, it does not wait for its own call). A handler may log
// and may add or remove handlers, which take effect from the next raise.
class ThreadedListeners {
  public:
    using Token = std::uint64_t;
    using Handler = std::function<void(const LogEntry&)>;
    ThreadedListeners();
    Token Add(Handler fn);
    void Remove(Token token);
    void Raise(const LogEntry& entry);

  private:
    struct Slot;
    using List = std::vector<std::pair<Token, std::shared_ptr<Slot>>>;
    // The list as this thread last read it, read again after an edit.
    const List& Snapshot();

    std::mutex mutex_;  // guards edits of the list
    std::shared_ptr<const List> list_ = std::make_shared<const List>();
    // Bumped by every edit: a thread reuses the list it last read while no
    // edit was published since, so a raise takes no lock.
    std::atomic<std::uint64_t> version_{1};
    const std::uint64_t id_;  // tells lists apart in a thread's cache
    Token next_ = 1;
};

class Debug {
  public:
    using Where = SourceLocation;
    static void Log(std::string_view message, const Object* context = nullptr,
                    Where where = Where::current());
    static void LogWarning(std::string_view message, const Object* context = nullptr,
                           Where where = Where::current());
    static void LogError(std::string_view message, const Object* context = nullptr,
                         Where where = Where::current());
    static void LogAssertion(std::string_view message, const Object* context = nullptr,
                             Where where = Where::current());
    static void LogException(std::exception_ptr error, const Object* context = nullptr,
                             Where where = Where::current());
    static void Write(LogType type, std::string_view message, const Object* context = nullptr,
                      Where where = Where::current());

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

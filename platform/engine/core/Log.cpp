#include "platform/engine/core/Log.h"

#include <atomic>
#include <deque>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Thread.h"

namespace engine {

namespace {
struct LogState {
    Event<const LogEntry&> main;
    ThreadedListeners threaded;
    std::atomic<long> frame{0};
    std::mutex pendingMutex;
    std::deque<LogEntry> pending;
};
LogState& State() {
    static LogState state;
    return state;
}

std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}
}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "info";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
    }
    return "info";
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::string(message);
    if (context) entry.context = context->name();
    entry.frame = State().frame.load(std::memory_order_relaxed);
    LogState& s = State();
    s.threaded.Raise(entry);
    if (IsMainThread()) {
        s.main.Raise(entry);
    } else {
        std::lock_guard lock(s.pendingMutex);
        s.pending.push_back(std::move(entry));
    }
}

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogType::Log, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}
void Debug::LogException(std::exception_ptr error, const Object* context) {
    Write(LogType::Exception, Describe(error), context);
}

Event<const LogEntry&>& Debug::logMessageReceived() {
    return State().main;
}
ThreadedListeners& Debug::logMessageReceivedThreaded() {
    return State().threaded;
}

void Debug::SetFrame(long frame) {
    State().frame.store(frame, std::memory_order_relaxed);
}

ThreadedListeners::Token ThreadedListeners::Add(std::function<void(const LogEntry&)> fn) {
    std::lock_guard lock(mutex_);
    const Token t = next_++;
    handlers_.emplace_back(t, std::make_shared<const std::function<void(const LogEntry&)>>(std::move(fn)));
    return t;
}

void ThreadedListeners::Remove(Token token) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [&](const Entry& e) { return e.first == token; });
}

void ThreadedListeners::Raise(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    if (handlers_.empty()) return;
    const std::vector<Entry> snapshot = handlers_;
    for (const auto& [token, fn] : snapshot) (*fn)(entry);
}

void Debug::FlushPending() {
    LogState& s = State();
    std::deque<LogEntry> lines;
    {
        std::lock_guard lock(s.pendingMutex);
        lines.swap(s.pending);
    }
    for (const auto& l : lines) s.main.Raise(l);
}

// ---------------------------------------------------------------- capture

LogCapture::LogCapture() {
    token_ = Debug::logMessageReceivedThreaded().Add([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() {
    Debug::logMessageReceivedThreaded().Remove(token_);
}

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

int LogCapture::Count(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountOf(LogType type) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_)
        if (e.type == type) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine

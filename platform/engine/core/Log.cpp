/*
 * Turns each log call into a LogEntry and hands it to listeners. The Debug calls pass through
 * Make, which fills in the entry, and Emit, which stamps the frame, raises the threaded handlers
 * and then either raises the main-thread event or queues the entry for FlushPending.
 * ThreadedListeners publishes a new copy of its list on each edit, and raising threads walk the
 * copy they have cached, so Remove has to mark the handler and wait for running calls. LogCapture
 * is one such handler, storing entries under its own mutex.
 */
#include "platform/engine/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <typeinfo>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Thread.h"

namespace engine {

namespace {
struct LogState {
    Event<const LogEntry&> main;
    ThreadedListeners threaded;
    // Atomic because any thread may stamp a line while SetFrame stores a new count.
    std::atomic<long> frame{0};
    std::mutex pendingMutex;
    std::deque<LogEntry> pending;
};
LogState& State() {
    static LogState state;
    return state;
}

// An exception's message, and its type and message for the stack trace.
struct Described {
    std::string message;
    std::string detail;
};

std::string Demangled(const char* name) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result must go to std::free.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

// Rethrowing gives access to the exception behind the pointer. A std::runtime_error with the text
// "bad" gives the message "bad" and the detail "std::runtime_error: bad"; a null pointer skips the
// throw and reaches the last return.
Described Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return {e.what(), Demangled(typeid(e).name()) + ": " + e.what()};
    } catch (...) {
        return {"unknown exception", "unknown exception"};
    }
    return {"no exception", "no exception"};
}

// The function's name without its return type and parameters.
std::string_view FunctionName(std::string_view full) {
    const auto paren = full.find('(');
    if (paren != std::string_view::npos) full = full.substr(0, paren);
    int depth = 0;  // a space inside template arguments is not the return type's end
    // Scans backwards, so > opens a level and < closes it: from "std::map<int, int> ns::Get" the
    // result is "ns::Get". A bare name has no space and comes back whole.
    for (std::size_t i = full.size(); i-- > 0;) {
        if (full[i] == '>') ++depth;
        if (full[i] == '<') --depth;
        if (full[i] == ' ' && depth == 0) return full.substr(i + 1);
    }
    return full;
}

void Emit(LogEntry entry) {
    LogState& s = State();
    entry.frame = s.frame.load(std::memory_order_relaxed);
    // Raised before the move below empties the entry, and with pendingMutex not held, so a handler
    // may itself log.
    s.threaded.Raise(entry);
    if (IsMainThread()) {
        s.main.Raise(entry);
    } else {
        std::lock_guard lock(s.pendingMutex);
        s.pending.push_back(std::move(entry));
    }
}

LogEntry Make(LogType type, std::string message, const Object* context, const SourceLocation& where) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::move(message);
    // Copies the name, so a queued line does not depend on the object still existing.
    if (context) entry.context = context->name();
    entry.stackTrace = StackTraceOf(where);
    return entry;
}
}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

std::string StackTraceOf(const SourceLocation& where) {
    const std::string_view file = where.file_name();
    const auto slash = file.find_last_of("/\\");
    std::string out(slash == std::string_view::npos ? file : file.substr(slash + 1));
    out += ':';
    out += std::to_string(where.line());
    out += ' ';
    out += FunctionName(where.function_name());
    return out;
}

void Debug::Write(LogType type, std::string_view message, const Object* context, Where where) {
    Emit(Make(type, std::string(message), context, where));
}

void Debug::Log(std::string_view message, const Object* context, Where where) {
    // Passes where on; left to its default, it would name this line instead of the caller's.
    Write(LogType::Log, message, context, where);
}
void Debug::LogWarning(std::string_view message, const Object* context, Where where) {
    Write(LogType::Warning, message, context, where);
}
void Debug::LogError(std::string_view message, const Object* context, Where where) {
    Write(LogType::Error, message, context, where);
}
void Debug::LogAssertion(std::string_view message, const Object* context, Where where) {
    Write(LogType::Assert, message, context, where);
}
void Debug::LogException(std::exception_ptr error, const Object* context, Where where) {
    Described d = Describe(error);
    LogEntry entry = Make(LogType::Exception, std::move(d.message), context, where);
    entry.stackTrace += '\n';
    entry.stackTrace += d.detail;
    Emit(std::move(entry));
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

// A handler and the calls of it running now. A raise counts itself in before
// it looks at `removed`, and Remove marks it removed before it counts the
// calls: one of the two always sees the other.
struct ThreadedListeners::Slot {
    explicit Slot(Handler f) : fn(std::move(f)) {}
    const Handler fn;
    std::atomic<bool> removed{false};
    std::atomic<int> active{0};
};

namespace {
// The handlers this thread is inside, innermost last.
thread_local std::vector<const void*> tRunning;

struct CachedList {
    // Listener ids start at 1, so the 0 in a fresh cache matches no list.
    std::uint64_t owner = 0;
    std::uint64_t version = 0;
    std::shared_ptr<const void> list;
};
thread_local CachedList tCache;
// Lists replaced in the cache while a raise on this thread still walks them;
// let go of when the outermost raise ends.
thread_local std::vector<std::shared_ptr<const void>> tRetired;
std::atomic<std::uint64_t> gListenerIds{1};
}  // namespace

ThreadedListeners::ThreadedListeners() : id_(gListenerIds.fetch_add(1)) {}

ThreadedListeners::Token ThreadedListeners::Add(Handler fn) {
    std::lock_guard lock(mutex_);
    const Token t = next_++;
    // Edits a copy, since other threads may be walking the published list without the lock. The
    // slots are shared by old and new copies, so a removal mark reaches both.
    auto list = std::make_shared<List>(*list_);
    list->emplace_back(t, std::make_shared<Slot>(std::move(fn)));
    list_ = std::move(list);
    version_.fetch_add(1);
    return t;
}

void ThreadedListeners::Remove(Token token) {
    std::shared_ptr<Slot> slot;
    {
        std::lock_guard lock(mutex_);
        auto list = std::make_shared<List>(*list_);
        const auto it =
            std::find_if(list->begin(), list->end(), [&](const auto& h) { return h.first == token; });
        if (it == list->end()) return;
        slot = it->second;
        list->erase(it);
        list_ = std::move(list);
        version_.fetch_add(1);
    }
    // Stops raises that still walk an older list holding this slot.
    slot->removed.store(true);
    // Calls on this thread (Remove from inside the handler) are not waited for.
    const int own = static_cast<int>(std::count(tRunning.begin(), tRunning.end(), slot.get()));
    // Runs without mutex_, so a handler being waited for can still add or remove handlers. With
    // three calls active and two of them on this thread, own is 2 and the loop ends once the count
    // falls to 2.
    for (int n = slot->active.load(); n > own; n = slot->active.load()) slot->active.wait(n);
}

const ThreadedListeners::List& ThreadedListeners::Snapshot() {
    const std::uint64_t version = version_.load(std::memory_order_acquire);
    if (tCache.owner != id_ || tCache.version != version) {
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(mutex_);
            list = list_;
            // Read again under the lock so that it belongs to the list just copied, as an edit may
            // have come after the first read.
            tCache.version = version_.load(std::memory_order_relaxed);
        }
        tCache.owner = id_;
        // Raise holds only a reference, so an outer raise on this thread needs its list kept alive
        // when a nested one replaces it.
        if (!tRunning.empty() && tCache.list) tRetired.push_back(std::move(tCache.list));
        tCache.list = std::move(list);
    }
    return *static_cast<const List*>(tCache.list.get());
}

void ThreadedListeners::Raise(const LogEntry& entry) {
    const List& list = Snapshot();
    for (const auto& [token, slot] : list) {
        slot->active.fetch_add(1);
        struct Leave {
            Slot& slot;
            // Also runs when the handler throws, so the count cannot stay raised and leave Remove
            // waiting.
            ~Leave() {
                tRunning.pop_back();
                slot.active.fetch_sub(1);
                // Only Remove waits on the count, and it marks the slot first, so an unmarked slot
                // needs no wake-up.
                if (slot.removed.load()) slot.active.notify_all();
            }
        };
        if (slot->removed.load()) {
            slot->active.fetch_sub(1);
            // Remove may have seen the brief increment and gone to sleep on it.
            slot->active.notify_all();
            continue;
        }
        tRunning.push_back(slot.get());
        const Leave leave{*slot};
        slot->fn(entry);
    }
    if (tRunning.empty()) tRetired.clear();
}

void Debug::FlushPending() {
    LogState& s = State();
    std::deque<LogEntry> lines;
    {
        std::lock_guard lock(s.pendingMutex);
        // Swapped out so handlers run without the lock; lines queued meanwhile wait for the next
        // flush.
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
    // Remove waits for calls on other threads, so none of them can touch entries_ once the members
    // are destroyed.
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

// An empty text is found in every message, so it counts all lines of the type.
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
    // The handler stays registered, so later lines are still recorded.
    entries_.clear();
}

}  // namespace engine

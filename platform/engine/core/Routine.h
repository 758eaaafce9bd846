#pragma once
// Routines: C++20 coroutines that the engine resumes over frames.
//
// A routine is a member coroutine of a behaviour returning Routine, started
// with MonoBehaviour::StartRoutine. It runs at once up to its first wait and is
// then resumed by the engine in the frame phase of its wait (see Engine.h):
//   co_await NextFrame{};                  next frame, after Update
//   co_await WaitFrames{n};                n frames later (n >= 1)
//   co_await WaitForSeconds{s};            s seconds of scaled game time
//   co_await WaitForSecondsRealtime{s};    s seconds of unscaled time
//   co_await WaitForEndOfFrame{};          end of this frame
//   co_await WaitUntil{pred} / WaitWhile{pred}: checked each frame, from the next
//   co_await OtherRoutine(...);            runs it nested; resumes when it ends
//   co_await WaitForWebRequest{op};        in the web phase of the frame it ends
// A routine stops when its behaviour is destroyed, when its game object is
// deactivated, or on StopRoutine/StopAllRoutines; a stopped routine never
// resumes. An exception escaping a nested routine is rethrown in the routine
// that awaits it, which may catch it; one that escapes the outermost routine
// is logged and ends that routine only (nested routines included).
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/core/Object.h"

namespace engine {

class MonoBehaviour;
class Routine;

namespace detail {

// Web: resumed in the web-completions phase once its predicate holds (see
// WaitForWebRequest in io/WebClient.h).
enum class WaitKind : unsigned char { None, Frame, ScaledTime, UnscaledTime, EndOfFrame, Predicate, Web };

struct Wait {
    WaitKind kind = WaitKind::None;
    long frame = 0;    // eligible from this frame on
    double until = 0;  // time waits: resume once the clock reaches this
    bool whileTrue = false;
    std::function<bool()> predicate;
};

struct RoutineEntry;

}  // namespace detail

class Routine {
  public:
    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        std::coroutine_handle<promise_type> parent;
        // Liveness of the object a member routine runs on (or whose reference
        // a free routine takes first); a routine whose object died never resumes.
        std::shared_ptr<detail::Life> life;

        promise_type() = default;
        // (The test is a member lookup, not is_base_of: a lambda's closure is
        // still incomplete inside its own body.)
        template <class Self, class... A>
        requires requires(Self& s) {
            { s.lifeToken() } -> std::convertible_to<std::shared_ptr<detail::Life>>;
        }
        explicit promise_type(Self& self, A&&...) : life(self.lifeToken()) {}
        std::exception_ptr error;  // escaped a nested routine; rethrown in its parent

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine from another runs it nested.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    // Rethrows what escaped the nested routine.
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The handle of a started routine: set while held, empty by default.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit operator bool() const { return entry_ != nullptr; }
    // True while the routine has neither finished nor been stopped.
    bool running() const;
    bool operator==(const RoutineHandle& o) const { return entry_ == o.entry_; }

  private:
    friend class MonoBehaviour;
    friend class Engine;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineEntry> e) : entry_(std::move(e)) {}
    std::shared_ptr<detail::RoutineEntry> entry_;
};

namespace detail {
// Records what the innermost routine waits for.
void Suspend(Routine::Handle h, Wait wait);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine

#pragma once
// Event<Args...>: a list of callbacks.
//
// Contract:
// - The handlers are an immutable snapshot held in a
//   std::shared_ptr<const std::vector<Handler>>. Add and Remove copy it, edit
//   the copy under a writer mutex and swap it in under a short snapshot mutex,
//   so they may be called from any thread, also during a raise, and none loses
//   another's edit. A reader copies the shared_ptr under the snapshot mutex.
// - Each Raise holds the snapshot it began with until it ends and runs its
//   handlers in the order they were added: a handler added or removed during a
//   raise (by a handler, or by another thread) takes effect from the next raise.
//   Raising an empty list does nothing. Raise may be called from any thread.
// - Speed: the engine's main thread claims an event's cache at its first raise
//   of it, then keeps the snapshot its last raise loaded and reuses it while no
//   edit has been published since (a version number tells), so a frame's raises
//   take no lock and change no reference count. A nested raise, and any raise on
//   another thread, copies a snapshot of its own under the snapshot mutex.
// - Every Add returns a token (never 0). Identity: Add<&C::M>(obj) is the pair
//   (function, object), Add<&f>() a plain function with no object, and a
//   callable (a lambda, a std::function) has only its token. Remove<&C::M>(obj),
//   Remove<&f>() and Remove(token) each remove one handler: of a pair added
//   twice, the one added last. RemoveAll(owner) removes every handler whose
//   object is `owner` (for destroy hooks). The object is compared by address as
//   the pointer passed, so pass the same pointer (usually `this`) to each.
// - An exception thrown by a handler stops the raise and reaches the caller;
//   the engine's hook and routine boundaries log it.
// - An event outlives its raises: a handler does not destroy the event it runs in.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/Thread.h"

namespace engine {

namespace detail {
template <class M>
struct MemberClass;
template <class R, class C>
struct MemberClass<R C::*> {
    using type = C;
};
// Its address tells the calling thread from the others in two instructions. A
// thread that ends may pass its address on to one started later, never to one
// that runs beside it.
inline thread_local char tThreadMark = 0;
// One object per function: its address is the function's identity.
template <auto F>
struct FunctionId {
    static constexpr char id = 0;
};
}  // namespace detail

template <class... Args>
class Event {
  public:
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A member function on an object: identity (Method, obj).
    template <auto Method, class C>
    Token Add(C* obj) {
        static_assert(std::is_member_function_pointer_v<decltype(Method)> &&
                          std::is_invocable_v<decltype(Method), C*, Args...>,
                      "Add<&C::M>(obj) takes a member function of obj's class callable with the arguments");
        return Insert(
            Handler{&CallMember<Method, C>, ObjectOf(obj), &detail::FunctionId<Method>::id, NewToken(), {}});
    }

    // A plain function: identity (Function, no object).
    template <auto Function>
    Token Add() {
        static_assert(
            std::is_pointer_v<decltype(Function)> && std::is_invocable_v<decltype(Function), Args...>,
            "Add<&f>() takes a plain function callable with the arguments");
        return Insert(
            Handler{&CallFree<Function>, nullptr, &detail::FunctionId<Function>::id, NewToken(), {}});
    }

    // Any other callable (a lambda, a std::function): identity is its token.
    template <class F>
    Token Add(F&& fn) {
        using Fn = std::decay_t<F>;
        static_assert(std::is_invocable_v<Fn&, Args...> && !std::is_same_v<Fn, Event>,
                      "Add(fn) takes a callable with the arguments");
        auto owned = std::make_shared<Fn>(std::forward<F>(fn));
        void* obj = owned.get();
        return Insert(Handler{&CallCallable<Fn>, obj, nullptr, NewToken(), std::move(owned)});
    }

    // Removes the last added (Method, obj); false when there is none.
    template <auto Method, class C>
    bool Remove(C* obj) {
        const void* fn = &detail::FunctionId<Method>::id;
        const void* o = ObjectOf(obj);
        return RemoveLast([&](const Handler& h) { return h.fn == fn && h.obj == o; });
    }

    // Removes the last added plain Function; false when there is none.
    template <auto Function>
    bool Remove() {
        const void* fn = &detail::FunctionId<Function>::id;
        return RemoveLast([&](const Handler& h) { return h.fn == fn && h.obj == nullptr; });
    }

    bool Remove(Token token) {
        if (token == 0) return false;
        return RemoveLast([&](const Handler& h) { return h.token == token; });
    }

    // Removes every member-function handler whose object is `owner`; returns how many.
    template <class C>
    std::size_t RemoveAll(C* owner) {
        const void* o = ObjectOf(owner);
        if (!o) return 0;
        std::size_t removed = 0;
        Modify([&](std::vector<Handler>& v) {
            removed = std::erase_if(v, [&](const Handler& h) { return h.fn && h.obj == o; });
            return removed != 0;
        });
        return removed;
    }

    void Clear() {
        Modify([](std::vector<Handler>& v) {
            if (v.empty()) return false;
            v.clear();
            return true;
        });
    }

    bool empty() const { return size() == 0; }
    std::size_t size() const {
        const auto l = Snapshot();
        return l ? l->size() : 0;
    }

    void Raise(Args... args) const {
        const std::uint64_t version = version_.load(std::memory_order_acquire);
        if (version == 0) return;  // never edited: empty
        const void* self = &detail::tThreadMark;
        if (cacheOwner_.load(std::memory_order_relaxed) != self && !ClaimCache(self)) {
            // Another thread: a snapshot of its own.
            const std::shared_ptr<const List> held = Snapshot();
            for (const Handler& h : *held) h.call(h.obj, args...);
            return;
        }
        // The cache's thread: this raise takes the cached snapshot (a move, no
        // count changes) and gives it back at the end. A nested raise finds the
        // cache taken and loads a snapshot of its own.
        struct Hold {
            const Event& e;
            std::shared_ptr<const List> list;
            ~Hold() {
                if (!e.cache_) e.cache_ = std::move(list);
            }
        } hold{*this, std::move(cache_)};
        if (!hold.list || cacheVersion_ != version) {
            // Read after the version: the list is that version's or a later one.
            hold.list = Snapshot();
            cacheVersion_ = version;
        }
        for (const Handler& h : *hold.list) h.call(h.obj, args...);
    }
    void operator()(Args... args) const { Raise(args...); }

  private:
    using Call = void (*)(void* obj, Args... args);

    // call and obj first: a raise reads only those.
    struct Handler {
        Call call;
        void* obj;       // the object, the owned callable, or null for a plain function
        const void* fn;  // the function's identity; null for a callable
        Token token;
        std::shared_ptr<void> owned;  // keeps a callable alive
    };
    using List = std::vector<Handler>;

    template <class C>
    static void* ObjectOf(C* obj) {
        return const_cast<void*>(static_cast<const volatile void*>(obj));
    }

    template <auto Method, class C>
    static void CallMember(void* obj, Args... args) {
        // Through the member's own class: a member of a base on a derived object.
        using Base = typename detail::MemberClass<decltype(Method)>::type;
        std::conditional_t<std::is_const_v<C>, const Base, Base>* self = static_cast<C*>(obj);
        (self->*Method)(std::forward<Args>(args)...);
    }
    template <auto Function>
    static void CallFree(void*, Args... args) {
        Function(std::forward<Args>(args)...);
    }
    template <class Fn>
    static void CallCallable(void* obj, Args... args) {
        (*static_cast<Fn*>(obj))(std::forward<Args>(args)...);
    }

    // The main thread takes the cache at its first raise; it keeps it.
    [[gnu::noinline]] bool ClaimCache(const void* self) const {
        if (cacheOwner_.load(std::memory_order_relaxed) != nullptr || !IsMainThread()) return false;
        const void* none = nullptr;
        return cacheOwner_.compare_exchange_strong(none, self, std::memory_order_relaxed);
    }

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(headMutex_);
        return head_;
    }

    static Token NewToken() { return nextToken_.fetch_add(1, std::memory_order_relaxed); }

    Token Insert(Handler h) {
        const Token t = h.token;
        Modify([&](List& v) {
            v.push_back(std::move(h));
            return true;
        });
        return t;
    }

    // Finds the handler in place and copies the list only when there is one to
    // drop; the last handler gone leaves the shared empty list, so taking a
    // listener off its only event (common when an object dies) allocates nothing.
    template <class Pred>
    bool RemoveLast(Pred pred) {
        std::lock_guard lock(writeMutex_);
        // Only writers replace head_, and they hold writeMutex_: it may be read here unlocked.
        if (!head_) return false;
        const List& v = *head_;
        for (std::size_t i = v.size(); i-- > 0;) {
            if (!pred(v[i])) continue;
            if (v.size() == 1) {
                Publish(EmptyList());
                return true;
            }
            List fresh;
            fresh.reserve(v.size() - 1);
            fresh.insert(fresh.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i));
            fresh.insert(fresh.end(), v.begin() + static_cast<std::ptrdiff_t>(i) + 1, v.end());
            Publish(std::make_shared<const List>(std::move(fresh)));
            return true;
        }
        return false;
    }

    // Copies the list, lets `edit` change the copy (it says whether it did) and
    // publishes the copy when it did.
    template <class Edit>
    bool Modify(Edit edit) {
        std::lock_guard lock(writeMutex_);
        List fresh = head_ ? *head_ : List{};
        if (!edit(fresh)) return false;
        Publish(fresh.empty() ? EmptyList() : std::make_shared<const List>(std::move(fresh)));
        return true;
    }

    // Swaps `published` in as the list (the caller holds writeMutex_); the old
    // list is released outside the lock, when `published` goes.
    void Publish(std::shared_ptr<const List> published) {
        {
            std::lock_guard lock(headMutex_);
            head_.swap(published);
        }
        // After the swap: a raise that sees the new version loads this list or a later one.
        version_.fetch_add(1, std::memory_order_release);
    }

    // One empty list that every emptied event of this type shares.
    static const std::shared_ptr<const List>& EmptyList() {
        static const std::shared_ptr<const List> empty = std::make_shared<const List>();
        return empty;
    }

    std::mutex writeMutex_;  // one edit at a time
    // Guards head_ itself: held only to copy or swap the pointer, never while
    // copying a list or running a handler.
    mutable std::mutex headMutex_;
    std::shared_ptr<const List> head_;
    std::atomic<std::uint64_t> version_{0};  // edits published
    // The cache: one thread's snapshot and the version it was loaded at. Only
    // the thread whose mark is cacheOwner_ touches cache_ and cacheVersion_.
    mutable std::atomic<const void*> cacheOwner_{nullptr};
    mutable std::shared_ptr<const List> cache_;
    mutable std::uint64_t cacheVersion_ = 0;
    static inline std::atomic<Token> nextToken_{1};
};

}  // namespace engine

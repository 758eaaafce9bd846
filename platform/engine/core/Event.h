#pragma once
// Event<Args...>: a list of callbacks.
//
// Contract:
// - Add and Remove replace the handler list atomically (compare-and-swap of an
//   immutable list), so they may be called from any thread; writers are
//   serialised so none copies a list that another frees.
// - Raise runs the handlers in the order they were added, on the list as it was
//   when the raise began: handlers added or removed during a raise take effect
//   from the next raise. Raising an empty list does nothing. Raise is called on
//   one thread (the engine's main thread).
// - Removal is by identity: an (object, member function) pair, a plain
//   function, or the token returned when a callable was added; of a handler
//   added twice, the last one added goes.
// - An exception thrown by a handler stops the raise and reaches the caller;
//   the engine's hook and routine boundaries log it.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// True on the thread that runs the engine's frames.
bool IsMainThread();

template <class... Args>
class Event {
  public:
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        delete head_.load();
        FreeRetired();
    }

    // Adds a callable; the token removes it again.
    Token Add(std::function<void(Args...)> fn) {
        auto owned = std::make_shared<std::function<void(Args...)>>(std::move(fn));
        Handler h;
        h.token = nextToken_.fetch_add(1, std::memory_order_relaxed);
        h.obj = owned.get();
        h.thunk = &CallFunction;
        h.owner = std::move(owned);
        const Token t = h.token;
        Modify([&](std::vector<Handler>& v) { v.push_back(h); });  // copied: a lost race edits again
        return t;
    }

    template <class C>
    void Add(C* obj, void (C::*method)(Args...)) {
        Handler h;
        h.obj = obj;
        std::memcpy(h.method, &method, sizeof method);
        h.thunk = &CallMember<C>;
        Modify([&](std::vector<Handler>& v) { v.push_back(h); });  // copied: a lost race edits again
    }

    // A plain function (a lambda goes through the callable overload).
    template <class F>
    requires std::is_same_v<F, void (*)(Args...)>
    void Add(F fn) {
        Handler h;
        h.obj = reinterpret_cast<void*>(fn);
        h.thunk = &CallFree;
        Modify([&](std::vector<Handler>& v) { v.push_back(h); });  // copied: a lost race edits again
    }

    template <class C>
    void Remove(C* obj, void (C::*method)(Args...)) {
        unsigned char key[kMethodSize] = {};
        std::memcpy(key, &method, sizeof method);
        RemoveLast([&](const Handler& h) {
            return h.token == 0 && h.obj == obj && h.thunk == &CallMember<C> &&
                   std::memcmp(h.method, key, kMethodSize) == 0;
        });
    }

    void Remove(void (*fn)(Args...)) {
        RemoveLast(
            [&](const Handler& h) { return h.thunk == &CallFree && h.obj == reinterpret_cast<void*>(fn); });
    }

    void Remove(Token token) {
        RemoveLast([&](const Handler& h) { return h.token == token; });
    }

    void Clear() {
        Modify([](std::vector<Handler>& v) { v.clear(); });
    }

    bool empty() const {
        const List* l = head_.load(std::memory_order_acquire);
        return !l || l->handlers.empty();
    }
    std::size_t size() const {
        const List* l = head_.load(std::memory_order_acquire);
        return l ? l->handlers.size() : 0;
    }

    void Raise(Args... args) const {
        const List* l = head_.load(std::memory_order_acquire);
        if (!l) return;
        ++depth_;
        struct Leave {
            const Event* e;
            ~Leave() {
                if (--e->depth_ == 0) e->FreeRetired();
            }
        } leave{this};
        for (const Handler& h : l->handlers) h.thunk(h, args...);
    }
    void operator()(Args... args) const { Raise(args...); }

  private:
    static constexpr std::size_t kMethodSize = 2 * sizeof(void*);

    // Kept small: a raise walks these in order.
    struct Handler {
        void* obj = nullptr;
        alignas(void*) unsigned char method[kMethodSize] = {};
        void (*thunk)(const Handler&, Args...) = nullptr;
        Token token = 0;
        std::shared_ptr<void> owner;  // keeps a callable alive
    };
    struct List {
        std::vector<Handler> handlers;
        List* nextRetired = nullptr;
    };

    static void CallFunction(const Handler& h, Args... args) {
        (*static_cast<std::function<void(Args...)>*>(h.obj))(args...);
    }
    static void CallFree(const Handler& h, Args... args) {
        reinterpret_cast<void (*)(Args...)>(h.obj)(args...);
    }
    template <class C>
    static void CallMember(const Handler& h, Args... args) {
        void (C::*m)(Args...);
        std::memcpy(&m, h.method, sizeof m);
        (static_cast<C*>(h.obj)->*m)(args...);
    }

    template <class Pred>
    void RemoveLast(Pred pred) {
        Modify([&](std::vector<Handler>& v) {
            for (auto it = v.rbegin(); it != v.rend(); ++it) {
                if (pred(*it)) {
                    v.erase(std::next(it).base());
                    return;
                }
            }
        });
    }

    template <class Edit>
    void Modify(Edit edit) {
        std::lock_guard lock(writeMutex_);
        List* old = head_.load(std::memory_order_acquire);
        List* fresh = nullptr;
        for (;;) {
            delete fresh;
            fresh = new List{old ? old->handlers : std::vector<Handler>{}};
            edit(fresh->handlers);
            if (head_.compare_exchange_weak(old, fresh, std::memory_order_acq_rel)) break;
        }
        if (!old) return;
        // A raise may still walk the old list: free it only when none runs.
        if (IsMainThread() && depth_ == 0) {
            delete old;
        } else {
            old->nextRetired = retired_.load(std::memory_order_relaxed);
            while (!retired_.compare_exchange_weak(old->nextRetired, old, std::memory_order_release)) {
            }
        }
    }

    void FreeRetired() const {
        if (!retired_.load(std::memory_order_relaxed)) return;
        List* r = retired_.exchange(nullptr, std::memory_order_acquire);
        while (r) {
            List* next = r->nextRetired;
            delete r;
            r = next;
        }
    }

    std::mutex writeMutex_;
    std::atomic<List*> head_{nullptr};
    mutable std::atomic<List*> retired_{nullptr};
    mutable int depth_ = 0;  // raises in progress; main thread only
    static inline std::atomic<Token> nextToken_{1};
};

}  // namespace engine

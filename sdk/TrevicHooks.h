#pragma once
// The facade's hooks: single callbacks and callback lists into which the
// partner adapters and the own analytics client register themselves.
//
// Contract:
// - A single hook is overwritten by each registration: the last registrant wins.
// - A list is only appended to; calling it walks the entries in registration
//   order and calls each non-empty one. An entry registered with an owner
//   object counts as empty once that object is destroyed, and is skipped.
// - An error raised by a handler stops the walk and reaches the caller.
// - Main thread only; nothing is locked. Reset() (test-only, through the
//   facade's static reset) empties the hook: each hook joins that reset when
//   it is made (see TrevicResettable) and leaves it when it is destroyed.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

// A piece of the facade's static state that its static reset empties: made,
// it joins the reset; destroyed, it leaves it. Not copyable, so each one
// stands in the reset once.
class TrevicResettable {
  public:
    TrevicResettable(const TrevicResettable&) = delete;
    TrevicResettable& operator=(const TrevicResettable&) = delete;

    // Test-only (the facade's static reset): empties every one alive, in the
    // order they were made (for the facade's hooks, the order of declaration).
    static void ResetAll();

  protected:
    TrevicResettable();
    ~TrevicResettable();
    virtual void ResetState() = 0;
};

template <class Sig>
class TrevicHookEntry {
  public:
    TrevicHookEntry() = default;
    TrevicHookEntry(std::function<Sig> fn, const engine::Object* owner)
        : fn_(std::move(fn)), owned_(owner != nullptr), life_(owner ? owner->lifeToken() : nullptr) {}

    // Set, and its owner (if it has one) still alive.
    bool usable() const { return fn_ && (!owned_ || (life_ && life_->alive)); }
    const std::function<Sig>& function() const { return fn_; }

  private:
    std::function<Sig> fn_;
    bool owned_ = false;
    std::shared_ptr<engine::detail::Life> life_;
};

template <class Sig>
class TrevicHook;

template <class R, class... A>
class TrevicHook<R(A...)> final : private TrevicResettable {
  public:
    using Function = std::function<R(A...)>;

    void Set(Function fn) { entry_ = TrevicHookEntry<R(A...)>(std::move(fn), nullptr); }
    // Set for as long as `owner` lives.
    void Set(const engine::Object* owner, Function fn) {
        entry_ = TrevicHookEntry<R(A...)>(std::move(fn), owner);
    }
    template <class C>
    void Set(C* owner, R (C::*method)(A...)) {
        Set(owner, [owner, method](A... a) -> R { return (owner->*method)(std::forward<A>(a)...); });
    }
    bool IsSet() const { return entry_.usable(); }
    explicit operator bool() const { return IsSet(); }
    // The callable while set, else an empty one.
    Function Get() const { return IsSet() ? entry_.function() : Function{}; }
    // Calls the hook; throws std::bad_function_call when it is not set.
    R operator()(A... a) const {
        if (!IsSet()) throw std::bad_function_call();
        return entry_.function()(std::forward<A>(a)...);
    }
    void Reset() { entry_ = {}; }

  private:
    void ResetState() override { Reset(); }

    TrevicHookEntry<R(A...)> entry_;
};

// Not an engine::Event: an entry may be tied to an owner object and is then
// skipped once that object is destroyed, handlers may return a value (the
// initialisation calls entries one by one through at()), entries are never
// removed, and the list is main-thread only, so it needs none of Event's
// thread-safe swapping.
template <class Sig>
class TrevicHookList;

template <class R, class... A>
class TrevicHookList<R(A...)> final : private TrevicResettable {
  public:
    using Function = std::function<R(A...)>;
    using Entry = TrevicHookEntry<R(A...)>;

    void Add(Function fn) { entries_.emplace_back(std::move(fn), nullptr); }
    // An entry that counts as empty once `owner` is destroyed.
    void Add(const engine::Object* owner, Function fn) { entries_.emplace_back(std::move(fn), owner); }
    template <class C>
    void Add(C* owner, R (C::*method)(A...)) {
        Add(owner, [owner, method](A... a) -> R { return (owner->*method)(std::forward<A>(a)...); });
    }

    std::size_t size() const { return entries_.size(); }
    // The entry at `index` (an empty entry counts as not usable).
    const Entry& at(std::size_t index) const { return entries_.at(index); }

    // Calls every usable entry in order with the arguments. Entries appended
    // during the walk are not called by it.
    void Invoke(A... a) const {
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Entry entry = entries_[i];  // the list may grow while the handler runs
            if (entry.usable()) entry.function()(a...);
        }
    }

    void Reset() { entries_.clear(); }

  private:
    void ResetState() override { Reset(); }

    std::vector<Entry> entries_;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic

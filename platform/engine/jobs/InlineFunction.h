#pragma once
// InlineFunction<R(A...), Capacity>: a move-only callable held inside the
// object itself, never on the heap. A callable larger than Capacity bytes
// (or more aligned than std::max_align_t) does not compile. Job bodies are
// kept this way, so scheduling a job allocates nothing for its body.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity>
class InlineFunction;

template <class R, class... A, std::size_t Capacity>
class InlineFunction<R(A...), Capacity> {
  public:
    InlineFunction() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
        InlineFunction(F&& f) {  // NOLINT: converts like std::function
        using T = std::decay_t<F>;
        static_assert(sizeof(T) <= Capacity, "the callable is larger than the inline capacity");
        static_assert(alignof(T) <= alignof(std::max_align_t), "the callable is over-aligned");
        ::new (static_cast<void*>(storage_)) T(std::forward<F>(f));
        ops_ = &kOps<T>;
    }
    InlineFunction(InlineFunction&& o) noexcept { TakeFrom(o); }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            TakeFrom(o);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    R operator()(A... a) const { return ops_->call(storage_, std::forward<A>(a)...); }
    explicit operator bool() const { return ops_ != nullptr; }
    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

  private:
    struct Ops {
        R (*call)(void*, A&&...);
        void (*move)(void* from, void* to);
        void (*destroy)(void*);
    };
    template <class T>
    static constexpr Ops kOps{
        [](void* p, A&&... a) -> R { return (*static_cast<T*>(p))(std::forward<A>(a)...); },
        [](void* from, void* to) {
            ::new (to) T(std::move(*static_cast<T*>(from)));
            static_cast<T*>(from)->~T();
        },
        [](void* p) { static_cast<T*>(p)->~T(); }};

    void TakeFrom(InlineFunction& o) {
        if (!o.ops_) return;
        o.ops_->move(o.storage_, storage_);
        ops_ = o.ops_;
        o.ops_ = nullptr;
    }

    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine

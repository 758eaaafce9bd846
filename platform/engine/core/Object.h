#pragma once
// Engine objects and Ref<T>, the liveness-checked handle between them.
//
// Contract: every scene object (GameObject, Component) derives from Object.
// A Ref<T> reads as null once its object is destroyed, even though the field
// is never cleared; dereferencing a null or dead Ref throws
// MissingReferenceError, never undefined behaviour. Code keeps Refs, not raw
// pointers, across frames.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Live until the engine destroys the object.
    bool alive() const { return life_->alive; }
    int GetInstanceID() const { return id_; }
    // The name of the object (a component answers with its game object's).
    virtual const std::string& name() const = 0;

    const std::shared_ptr<detail::Life>& lifeToken() const { return life_; }

  protected:
    Object();
    // A copy is a new object: its own identity and life, nothing shared.
    Object(const Object&) : Object() {}
    void MarkDead() { life_->alive = false; }

  private:
    friend class Engine;
    std::shared_ptr<detail::Life> life_;
    int id_;
    bool destroyQueued_ = false;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->lifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}

    // The object, or nullptr when it is null or destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p)
            throw MissingReferenceError(ptr_ ? "The object of type has been destroyed but is still accessed."
                                             : "Null reference: the object was never assigned.");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    // Starts loading the liveness flag get() reads into the cache (a hint:
    // it reads nothing itself), for loops that walk many Refs.
    void PrefetchLife() const {
        if (life_) __builtin_prefetch(life_.get());
    }
    // The same for the liveness flag and the object's first `lines` cache
    // lines (also a hint: prefetching a destroyed object's address is harmless).
    void Prefetch(int lines) const {
        if (!life_) return;
        PrefetchLife();
        const char* p = reinterpret_cast<const char*>(ptr_);
        for (int l = 0; l < lines; ++l) __builtin_prefetch(p + 64 * l);
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // Identity of the referenced object (a dead Ref equals null, and only null).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }

    // The object cast to another type, or a null Ref.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine

#pragma once
// Allocation-free overlap queries into one shared collider buffer, and typed
// component look-ups over the result into one shared buffer per component
// type.
//
// Every view returned aliases a shared buffer: it is valid only until the next
// overlap query (or, for component views, the next look-up of the same type)
// anywhere in the program, so callers consume it at once. At most BUFFER_SIZE
// colliders are reported per query. Main thread only; not reentrant.
#include <array>
#include <functional>
#include <span>

#include "kit/physics/OvrelMiscExtensions.h"
#include "kit/random/OvrelArrayExtensions.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/physics/Physics.h"

namespace ovrel {

class OvrelPhysicsUtilities {
  public:
    static constexpr int BUFFER_SIZE = 1024;

    template <class T>
    using ProcessDelegate = std::function<void(T)>;

    static std::array<engine::Collider*, BUFFER_SIZE>& colliderCache();

    // The shared buffer of T, made on first use.
    template <class T>
    static std::array<T*, BUFFER_SIZE>& GetCachedComponentArray() {
        static std::array<T*, BUFFER_SIZE>* cache = [] {
            static std::array<T*, BUFFER_SIZE> buffer{};
            engine::RegisterStaticReset([] { buffer.fill(nullptr); });
            return &buffer;
        }();
        return *cache;
    }

    class BaseOverlapper {
      public:
        virtual ~BaseOverlapper() = default;

        bool sortByDistance = false;
        engine::Vector3 center{};
        engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
        engine::LayerMask mask{-1};

        // Runs the overlap into colliderCache and returns the count.
        virtual int PerformCachedOverlap() = 0;

        // The colliders overlapping, nearest first with sortByDistance.
        std::span<engine::Collider* const> GetOverlappingColliders() {
            const int count = PerformCachedOverlap();
            if (count == 0) return {};
            auto& cache = colliderCache();
            if (sortByDistance)
                OvrelArrayExtensions::SortByDistance(std::span<engine::Collider*>(cache.data(), cache.size()),
                                                     center, 0, count);
            return {cache.data(), static_cast<std::size_t>(count)};
        }

        void FindAndProcessOverlappedColliders(const ProcessDelegate<engine::Collider*>& process) {
            for (engine::Collider* c : GetOverlappingColliders()) process(c);
        }

        // The T of each overlapping collider that has one (on its rigid body's
        // object with checkRigidbody, else on its own object), in order.
        template <class T>
        std::span<T* const> GetOverlappingComponents(bool checkRigidbody) {
            auto& out = GetCachedComponentArray<T>();
            std::size_t n = 0;
            for (engine::Collider* c : GetOverlappingColliders())
                if (T* t = Lookup<T>(c, checkRigidbody)) out[n++] = t;
            return {out.data(), n};
        }

        template <class T>
        void FindAndProcessOverlappedComponents(const ProcessDelegate<T*>& process, bool checkRigidbody) {
            for (engine::Collider* c : GetOverlappingColliders())
                if (T* t = Lookup<T>(c, checkRigidbody)) process(t);
        }

      private:
        template <class T>
        static T* Lookup(engine::Collider* c, bool checkRigidbody) {
            T* t = nullptr;
            if (checkRigidbody) {
                OvrelMiscExtensions::TryGetRigidbodyComponent(c, t);
            } else {
                t = c->gameObject()->GetComponent<T>();
            }
            return t;
        }
    };

    class SphereOverlapper : public BaseOverlapper {
      public:
        float radius = 0;
        int PerformCachedOverlap() override;
    };

    class BoxOverlapper : public BaseOverlapper {
      public:
        engine::Vector3 halfExtents{};
        engine::Quaternion orientation{};
        int PerformCachedOverlap() override;
    };
};

}  // namespace ovrel

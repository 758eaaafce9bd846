#pragma once
// The physics world of one engine (Engine::service<PhysicsWorld>()).
//
// It knows every collider and rigid body, keeps an immutable snapshot of the
// colliders (rebuilt on the first use after any scene change), and in every
// fixed step (after FixedUpdate) integrates the rigid bodies, separates solid
// contacts and delivers contact callbacks. A collider whose bounds are not
// finite (a NaN or infinite position, size or scale) takes part in nothing
// while they stay so; the world warns once, naming its object, each time it
// becomes so. The callbacks:
// - trigger enter / stay / exit when two colliders overlap, at least one is a
//   trigger and at least one has a rigid body;
// - collision enter / stay / exit when two solid colliders touch and at least
//   one has a non-kinematic rigid body;
// - only for layer pairs the collision matrix lets collide, never between
//   colliders of the same rigid body.
// Each side's callbacks go to the behaviours on its collider's object and, when
// different, on its rigid body's object, enters first, then stays, then exits,
// in the order the contacts were found. A contact whose collider is destroyed,
// disabled or deactivated ends without an exit callback. An exception thrown by
// a callback is logged and delivery goes on.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/physics/ColliderSnapshot.h"
#include "platform/engine/physics/OrderedRegistry.h"

namespace engine {

class Engine;

class PhysicsWorld {
  public:
    // Distance within which solid colliders count as touching.
    static constexpr float kContactOffset = 0.01f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The colliders as they are now.
    std::shared_ptr<const ColliderSnapshot> Snapshot();
    Collider* FindCollider(int instanceId) const;
    Rigidbody* FindRigidbody(int instanceId) const;

    // One fixed step of dt seconds (the engine calls it).
    void Step(float dt);

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // The registry calls of colliders and bodies (they enter and leave the
    // world themselves, and say when a change of theirs outdates the snapshot).
    //
    // These are not public calls of the world: any other caller could
    // unregister a live collider or register a dead one. Nor are Collider and
    // Rigidbody friends of the world, which would open every private member
    // (the contacts, the snapshot, the bookkeeping) to them. Registry is the
    // narrow door between the two: nested in the world, it reaches the
    // world's private registry calls, and it lets exactly Collider and
    // Rigidbody reach its own members, which are only these forwards.
    class Registry {
        friend class Collider;
        friend class Rigidbody;
        static void Add(PhysicsWorld& world, Collider* c) { world.Add(c); }
        static void Remove(PhysicsWorld& world, Collider* c) { world.Remove(c); }
        static void Add(PhysicsWorld& world, Rigidbody* b) { world.Add(b); }
        static void Remove(PhysicsWorld& world, Rigidbody* b) { world.Remove(b); }
        static void MarkChanged(PhysicsWorld& world) { world.MarkChanged(); }
    };

  private:
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    void MarkChanged() { ++changes_; }

    struct Contact {
        Ref<Collider> a, b;
        bool trigger = false;
        Vector3 point{}, normal{};  // normal from b toward a
        float depth = 0;
    };

    void OnFixedStep();
    void Integrate(float dt);
    ShapeData Describe(Collider* c) const;
    void WarnIfNotFinite(Collider* c, const Bounds& bounds);
    bool Touch(const ShapeData& a, const ShapeData& b, Vector3& point, Vector3& normal, float& depth) const;
    void Separate(const std::vector<Contact>& solids);
    // Moves the dynamic side(s) of a solid contact apart by depth along normal.
    void Push(const Contact& c, Vector3 normal, float depth);
    void Deliver(const std::vector<Contact>& contacts, const std::vector<std::uint64_t>& keys,
                 const std::unordered_map<std::uint64_t, Contact>& before);
    void Send(const Contact& c, int kind);

    Engine& engine_;
    OrderedRegistry<Collider> colliders_;
    OrderedRegistry<Rigidbody> bodies_;
    std::unordered_map<const GameObject*, Rigidbody*> bodyByObject_;  // rebuilt with each snapshot
    std::uint64_t changes_ = 1;
    std::uint64_t builtChanges_ = 0;
    std::uint64_t builtSceneStamp_ = 0;
    std::shared_ptr<const ColliderSnapshot> snapshot_;
    std::uint32_t ignore_[32] = {};
    std::unordered_map<std::uint64_t, Contact> contacts_;
    std::unordered_set<int> notFinite_;  // colliders warned about, while their bounds stay so
};

}  // namespace engine

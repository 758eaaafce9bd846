/*
 * Tracks the registered colliders and bodies, turns them into snapshots and runs the fixed step. A
 * step moves the bodies first, takes a snapshot of the result, and tests nearby pairs of shapes
 * for contact. Solid contacts are then pushed apart, and only after that do callbacks run, so they
 * see the separated positions. The contacts of the previous step are kept by pair key, and
 * comparing them with the new ones decides between enter, stay and exit. Snapshot also fills the
 * object-to-body map that Describe reads, so it has to run before Describe.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/ChangeStamp.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Gives the same key whichever collider comes first, so a pair is recognised from step to step.
// Ids 7 and 3 give lo 3 and hi 7, hence 3 × 2^32 + 7 = 12884901895.
std::uint64_t PairKey(int a, int b) {
    const auto lo = static_cast<std::uint32_t>(std::min(a, b));
    const auto hi = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

// Absolute values keep a sphere's radius positive under a mirrored (negative) scale.
float MaxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

enum Kind { kEnter = 0, kStay = 1, kExit = 2 };

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    engine_.phase(Engine::Phase::FixedStep).Add<&PhysicsWorld::OnFixedStep>(this);
}

// The phase holds a pointer to this world, so the handler has to go before the world does.
PhysicsWorld::~PhysicsWorld() {
    engine_.phase(Engine::Phase::FixedStep).Remove<&PhysicsWorld::OnFixedStep>(this);
}

void PhysicsWorld::Add(Collider* c) {
    colliders_.Add(c);
    MarkChanged();
}

void PhysicsWorld::Remove(Collider* c) {
    colliders_.Remove(c);
    // Forgets the earlier warning, so the collider is warned about again if it is registered later
    // with bad bounds.
    notFinite_.erase(c->GetInstanceID());
    MarkChanged();
}

void PhysicsWorld::Add(Rigidbody* b) {
    bodies_.Add(b);
    MarkChanged();
}

void PhysicsWorld::Remove(Rigidbody* b) {
    bodies_.Remove(b);
    MarkChanged();
}

// A registered collider that is no longer alive is reported like an unknown id, as nullptr.
Collider* PhysicsWorld::FindCollider(int id) const {
    Collider* c = colliders_.Find(id);
    return c && c->alive() ? c : nullptr;
}

Rigidbody* PhysicsWorld::FindRigidbody(int id) const {
    Rigidbody* b = bodies_.Find(id);
    return b && b->alive() ? b : nullptr;
}

// Out-of-range layers are ignored, since they would index past the array or shift too far. Both
// directions are written: ignoring 8 and 3 sets bit 3 of ignore_[8] and bit 8 of ignore_[3], so
// lookups work in either order. The snapshot does not hold the matrix, so no rebuild is needed.
void PhysicsWorld::IgnoreLayerCollision(int l1, int l2, bool ignore) {
    if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return;
    const auto set = [&](int a, int b) {
        if (ignore) {
            ignore_[a] |= 1u << b;
        } else {
            ignore_[a] &= ~(1u << b);
        }
    };
    set(l1, l2);
    set(l2, l1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int l1, int l2) const {
    if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return false;
    return (ignore_[l1] >> l2) & 1u;
}

// ---------------------------------------------------------------- snapshot

ShapeData PhysicsWorld::Describe(Collider* c) const {
    // Reads the live transform rather than a stored one, which is why Separate can call this again
    // after bodies have moved.
    ShapeData s;
    s.id = c->GetInstanceID();
    s.layer = c->gameObject()->layer();
    s.trigger = c->isTrigger();
    s.type = c->shape();
    // The attached body: on the object or its nearest parent that has one.
    for (const GameObject* g = c->gameObject(); g; g = g->parentObject()) {
        if (auto it = bodyByObject_.find(g); it != bodyByObject_.end()) {
            s.body = it->second->GetInstanceID();
            break;
        }
    }
    const Transform& t = c->transform();
    const glm::mat4 m = t.localToWorldMatrix();
    // The w of 1 applies the translation, so the local center offset is scaled, rotated and moved
    // with the object.
    const glm::vec4 wc = m * glm::vec4(c->center().glm(), 1.0f);
    const Vector3 center{wc.x, wc.y, wc.z};
    const Quaternion rot = t.rotation();
    const Vector3 scale = t.lossyScale();
    switch (c->shape()) {
        case ShapeType::Sphere: {
            const auto* sc = static_cast<SphereCollider*>(c);
            // A sphere is stored as a segment of zero length, which lets Touch treat spheres and
            // capsules alike.
            s.a = s.b = center;
            // The largest axis decides: radius 0.5 at scale (1, -3, 2) becomes 1.5.
            s.radius = sc->radius() * MaxAbs(scale);
            const Vector3 r{s.radius, s.radius, s.radius};
            s.bounds = {center - r, center + r};
            break;
        }
        case ShapeType::Capsule: {
            const auto* cc = static_cast<CapsuleCollider*>(c);
            // Clamped because it indexes the scale and the local direction below.
            const int axis = std::clamp(cc->direction(), 0, 2);
            const Vector3 abs{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
            float radialScale = 0;
            for (int i = 0; i < 3; ++i)
                if (i != axis) radialScale = std::max(radialScale, abs[i]);
            s.radius = cc->radius() * radialScale;
            // Half the length of the core segment, without the round caps: height 2 and radius 0.5
            // at scale 1 give 1 - 0.5 = 0.5. A height below two radii gives 0, and the capsule
            // becomes a sphere.
            const float half = std::max(0.0f, cc->height() * 0.5f * abs[axis] - s.radius);
            Vector3 local{};
            local[axis] = 1;
            const Vector3 dir = (rot * local).normalized();
            s.a = center - dir * half;
            s.b = center + dir * half;
            const Vector3 r{s.radius, s.radius, s.radius};
            s.bounds = {Vector3{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::min(s.a.z, s.b.z)} - r,
                        Vector3{std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y), std::max(s.a.z, s.b.z)} + r};
            break;
        }
        case ShapeType::Box: {
            const Vector3 size = static_cast<BoxCollider*>(c)->size();
            // The box is kept by half extents: size (2, 1, 1) at scale (3, 1, 1) gives (3, 0.5,
            // 0.5).
            s.box = detail::OrientedBox(center, rot, Vector3::Scale(size, scale) * 0.5f);
            s.a = s.b = center;
            s.bounds = s.box.bounds();
            break;
        }
    }
    return s;
}

std::shared_ptr<const ColliderSnapshot> PhysicsWorld::Snapshot() {
    // Both stamps must match: one counts registry changes and the other scene changes. An
    // unchanged world hands out the same snapshot again.
    if (snapshot_ && builtChanges_ == changes_ && builtSceneStamp_ == detail::sceneChangeStamp)
        return snapshot_;
    // Has to be refilled before the Describe calls below, which look bodies up here. If an object
    // has several live bodies, the first in registry order is kept.
    bodyByObject_.clear();
    for (Rigidbody* b : bodies_.items())
        if (b->alive() && b->gameObject()) bodyByObject_.emplace(b->gameObject(), b);
    std::vector<ShapeData> shapes;
    std::vector<Collider*> live;
    shapes.reserve(colliders_.size());
    live.reserve(colliders_.size());
    for (Collider* c : colliders_.items()) {
        if (!c->participates()) continue;
        // The two vectors grow together, so index i means the same collider in both; Step relies
        // on this through shape(i) and collider(i).
        shapes.push_back(Describe(c));
        live.push_back(c);
        WarnIfNotFinite(c, shapes.back().bounds);
    }
    snapshot_ = std::make_shared<const ColliderSnapshot>(std::move(shapes), std::move(live));
    builtChanges_ = changes_;
    builtSceneStamp_ = detail::sceneChangeStamp;
    return snapshot_;
}

// The id stays in notFinite_ while the bounds are bad, which silences repeats on later rebuilds.
// Finite bounds remove it, so the next failure warns again.
void PhysicsWorld::WarnIfNotFinite(Collider* c, const Bounds& b) {
    const bool finite = std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
                        std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
    if (finite) {
        if (!notFinite_.empty()) notFinite_.erase(c->GetInstanceID());
        return;
    }
    if (!notFinite_.insert(c->GetInstanceID()).second) return;  // warned already
    Debug::LogWarning("Physics: the collider of '" + c->gameObject()->name() +
                          "' has bounds that are not finite; it is left out of the physics grid and of "
                          "every query until they are",
                      c);
}

// ---------------------------------------------------------------- step

void PhysicsWorld::OnFixedStep() {
    Step(engine_.settings().fixedDeltaTime);
}

void PhysicsWorld::Integrate(float dt) {
    const auto bodies = bodies_.items();
    for (Rigidbody* rb : bodies) {
        if (!rb->alive() || !rb->gameObject()->activeInHierarchy()) continue;
        Transform& t = rb->transform();
        // Requested moves are applied before the kinematic test, so they work for kinematic and
        // dynamic bodies alike.
        if (const auto q = rb->TakeMoveRotation()) t.SetRotation(*q);
        if (const auto p = rb->TakeMovePosition()) t.SetPosition(*p);
        if (rb->isKinematic()) continue;
        Vector3 v = rb->velocity();
        // Velocity is updated before position. From rest with dt 0.02 and default gravity, v.y
        // becomes -0.1962 and the body drops 0.003924 in the same step.
        if (rb->useGravity()) v += gravity * dt;
        const std::uint32_t c = rb->constraints();
        // Frozen axes are cleared after gravity is added; otherwise gravity would move a frozen
        // axis.
        if (c & RigidbodyConstraints::FreezePositionX) v.x = 0;
        if (c & RigidbodyConstraints::FreezePositionY) v.y = 0;
        if (c & RigidbodyConstraints::FreezePositionZ) v.z = 0;
        rb->SetVelocity(v);
        if (v != Vector3::zero()) t.SetPosition(t.position() + v * dt);
    }
}

// On success normal points from b toward a. Depth is positive for an overlap and negative for a
// gap, which still counts as touching up to kContactOffset.
bool PhysicsWorld::Touch(const ShapeData& a, const ShapeData& b, Vector3& point, Vector3& normal,
                         float& depth) const {
    const bool aBox = a.type == ShapeType::Box, bBox = b.type == ShapeType::Box;
    if (aBox && bBox) {
        if (!detail::BoxBox(a.box, b.box, normal, depth)) return false;
        // Boxes may meet along an edge or a face, so one representative point is used: midway
        // between each box's point closest to the other's center.
        point = (detail::ClosestPointOnBox(b.box.center, a.box) +
                 detail::ClosestPointOnBox(a.box.center, b.box)) *
                0.5f;
        return true;
    }
    if (!aBox && !bBox) {
        Vector3 ca, cb;
        detail::ClosestPointsSegments(a.a, a.b, b.a, b.b, ca, cb);
        const Vector3 d = ca - cb;
        const float dist = d.magnitude();
        // Radii of 0.5 each at distance 0.8 give depth 0.2; at distance 1.005 they give -0.005,
        // still a touch.
        depth = a.radius + b.radius - dist;
        if (depth < -kContactOffset) return false;
        // Coinciding cores have no direction between them, so up is used instead of dividing by
        // almost zero.
        normal = dist > 1e-6f ? d / dist : Vector3::up();
        point = cb + normal * b.radius;
        return true;
    }
    // One round shape against one box; work with the round one as `r`.
    const ShapeData& r = aBox ? b : a;
    const ShapeData& x = aBox ? a : b;
    Vector3 onSeg, onBox;
    const float dist = detail::SegmentBoxClosest(r.a, r.b, x.box, onSeg, onBox);
    Vector3 n;  // from the box toward the round shape
    if (dist > 1e-6f) {
        n = (onSeg - onBox) / dist;
        depth = r.radius - dist;
    } else {
        // The core is inside the box: leave through the nearest face.
        const Vector3 l = x.box.ToLocal(onSeg);
        int axis = 0;
        float least = detail::kBig;
        for (int i = 0; i < 3; ++i) {
            // With half extents of 1 and a local point (0.9, 0.2, 0), the gaps are 0.1, 0.8 and 1.
            // The x face wins, and the depth becomes the radius plus 0.1.
            const float gap = x.box.half[i] - std::fabs(l[i]);
            if (gap < least) {
                least = gap;
                axis = i;
            }
        }
        n = x.box.axis[axis] * (l[axis] < 0 ? -1.0f : 1.0f);
        depth = r.radius + least;
    }
    if (depth < -kContactOffset) return false;
    point = onBox;
    // n points toward the round shape, so it is flipped when the box is a, to keep the normal
    // running from b to a.
    normal = aBox ? -n : n;
    return true;
}

void PhysicsWorld::Separate(const std::vector<Contact>& solids) {
    // Contacts between bodies first, then contacts with static colliders
    // measured again where the bodies now stand: a body shoved by a crowd into
    // a wall ends the step outside the wall.
    std::vector<const Contact*> statics;
    // The Ref of a destroyed collider tests false, and such a contact is skipped.
    for (const Contact& c : solids) {
        if (!c.a || !c.b) continue;
        if (!c.a->attachedRigidbody() || !c.b->attachedRigidbody()) {
            statics.push_back(&c);
            continue;
        }
        Push(c, c.normal, c.depth);
    }
    for (const Contact* c : statics) {
        Vector3 point, normal;
        float depth = 0;
        if (!c->a->participates() || !c->b->participates()) continue;
        // Measured afresh for each contact, so a push against one wall is taken into account at
        // the next. The depth found in Step may be out of date by now.
        if (!Touch(Describe(c->a.get()), Describe(c->b.get()), point, normal, depth)) continue;
        Push(*c, normal, depth);
    }
}

void PhysicsWorld::Push(const Contact& c, Vector3 normal, float depth) {
    {
        // A gap within the contact offset still counts as a contact but moves nothing.
        if (depth <= 0) return;
        Rigidbody* ra = c.a->attachedRigidbody();
        Rigidbody* rb = c.b->attachedRigidbody();
        const bool da = ra && !ra->isKinematic();
        const bool db = rb && !rb->isKinematic();
        if (!da && !db) return;
        float shareA = 1, shareB = 0;
        if (da && db) {
            const float total = ra->mass() + rb->mass();
            // The lighter body moves more. With masses 1 (a) and 3 (b) and depth 0.4, a moves 0.3
            // along the normal and b moves 0.1 against it.
            shareA = rb->mass() / total;
            shareB = ra->mass() / total;
        } else if (db) {
            shareA = 0;
            shareB = 1;
        }
        if (da) {
            ra->transform().SetPosition(ra->transform().position() + normal * (depth * shareA));
            // Only the part of the velocity heading into the other collider is removed, so bodies
            // slide and do not bounce. Velocity (2, -3, 0) against normal (0, 1, 0) becomes (2, 0,
            // 0).
            const float into = Vector3::Dot(ra->velocity(), normal);
            if (into < 0) ra->SetVelocity(ra->velocity() - normal * into);
        }
        if (db) {
            rb->transform().SetPosition(rb->transform().position() - normal * (depth * shareB));
            const float into = Vector3::Dot(rb->velocity(), -normal);
            if (into < 0) rb->SetVelocity(rb->velocity() + normal * into);
        }
    }
}

void PhysicsWorld::Step(float dt) {
    Integrate(dt);
    // Taken after Integrate so contacts match the moved bodies. Holding it keeps the indices i and
    // j valid for the whole search.
    auto snap = Snapshot();

    std::vector<Contact> found;
    std::vector<std::uint64_t> keys;
    std::vector<Contact> solids;
    // Only pairs with a rigid body make contacts: search around the bodies.
    auto hasBody = [&](int i) { return snap->shape(i).body != -1; };
    // The search is widened by the contact offset so that pairs with a small gap still reach
    // Touch.
    snap->ForEachPotentialPair(kContactOffset, hasBody, [&](int i, int j) {
        const ShapeData& a = snap->shape(i);
        const ShapeData& b = snap->shape(j);
        if (a.body == -1 && b.body == -1) return;  // two static colliders
        if (a.body >= 0 && a.body == b.body) return;
        if (GetIgnoreLayerCollision(a.layer, b.layer)) return;
        Contact c;
        if (!Touch(a, b, c.point, c.normal, c.depth)) return;
        c.trigger = a.trigger || b.trigger;
        if (c.trigger) {
            if (c.depth < 0) return;  // triggers need a real overlap
        } else {
            // A solid contact needs a body that can be pushed. Triggers skip this test, so a
            // kinematic body is enough for them.
            const Rigidbody* ra = a.body >= 0 ? FindRigidbody(a.body) : nullptr;
            const Rigidbody* rb = b.body >= 0 ? FindRigidbody(b.body) : nullptr;
            if (!(ra && !ra->isKinematic()) && !(rb && !rb->isKinematic())) return;
        }
        c.a = snap->collider(i);
        c.b = snap->collider(j);
        // Copied before c is moved into found. The keys and found vectors are filled in step, and
        // Deliver pairs them by index.
        if (!c.trigger) solids.push_back(c);
        keys.push_back(PairKey(a.id, b.id));
        found.push_back(std::move(c));
    });
    Separate(solids);

    // The new contacts must be in contacts_ before Deliver runs, because it looks there to see
    // which old ones have ended.
    auto before = std::move(contacts_);
    contacts_.clear();
    for (std::size_t k = 0; k < found.size(); ++k) contacts_[keys[k]] = found[k];
    Deliver(found, keys, before);
}

void PhysicsWorld::Deliver(const std::vector<Contact>& contacts, const std::vector<std::uint64_t>& keys,
                           const std::unordered_map<std::uint64_t, Contact>& before) {
    std::vector<const Contact*> stays;
    for (std::size_t k = 0; k < contacts.size(); ++k) {
        auto it = before.find(keys[k]);
        // A pair whose trigger flag changed counts as a new contact and gets an enter; the loop
        // over before sends the exit of its old kind.
        if (it == before.end() || it->second.trigger != contacts[k].trigger) {
            Send(contacts[k], kEnter);
        } else {
            // Held back until every enter has been sent.
            stays.push_back(&contacts[k]);
        }
    }
    for (const Contact* c : stays) Send(*c, kStay);
    // Contacts that ended while both colliders still take part; a contact that
    // turned from trigger to solid (or back) ends its old kind too.
    std::vector<std::pair<std::uint64_t, const Contact*>> ended;
    for (const auto& [key, c] : before) {
        if (auto now = contacts_.find(key); now != contacts_.end() && now->second.trigger == c.trigger)
            continue;
        if (!c.a || !c.b || !c.a->participates() || !c.b->participates()) continue;
        ended.emplace_back(key, &c);
    }
    // The map has no fixed iteration order, so sorting by key makes the exit order repeatable:
    // lowest smaller id first. Keys are unique, so the pointers never decide.
    std::sort(ended.begin(), ended.end());
    for (const auto& e : ended) Send(*e.second, kExit);
}

void PhysicsWorld::Send(const Contact& c, int kind) {
    auto side = [&](Collider* self, Collider* other, Vector3 normal) {
        // Checked for each side, because a callback on the first side may have destroyed either
        // collider.
        if (!self || !other || !self->alive() || !other->alive()) return;
        Collision collision;
        if (!c.trigger) {
            collision.collider = other;
            collision.rigidbody = other->attachedRigidbody();
            collision.gameObject = other->gameObject();
            collision.transform = &other->transform();
            Rigidbody* mine = self->attachedRigidbody();
            const Vector3 vo = collision.rigidbody ? collision.rigidbody->velocity() : Vector3::zero();
            const Vector3 vm = mine ? mine->velocity() : Vector3::zero();
            // The other side's velocity as seen from this one; a side without a body counts as at
            // rest.
            collision.relativeVelocity = vo - vm;
            // Separation has the opposite sign to depth: an overlap of 0.02 is reported as -0.02.
            collision.contacts.push_back(ContactPoint{c.point, normal, -c.depth});
        }
        std::vector<GameObject*> targets{self->gameObject()};
        // The body's object is added only when it differs, so no behaviour is called twice for one
        // contact.
        if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject())
            targets.push_back(rb->gameObject());
        for (GameObject* g : targets) {
            for (MonoBehaviour* m : g->GetComponents<MonoBehaviour>()) {
                // Repeated before each call, since the previous behaviour may have destroyed or
                // deactivated something.
                if (!m->alive() || !g->activeInHierarchy() || !other->alive()) continue;
                try {
                    if (c.trigger) {
                        if (kind == kEnter) m->OnTriggerEnter(*other);
                        if (kind == kStay) m->OnTriggerStay(*other);
                        if (kind == kExit) m->OnTriggerExit(*other);
                    } else {
                        if (kind == kEnter) m->OnCollisionEnter(collision);
                        if (kind == kStay) m->OnCollisionStay(collision);
                        if (kind == kExit) m->OnCollisionExit(collision);
                    }
                } catch (...) {
                    // Logging here without rethrowing lets the remaining behaviours still be
                    // called. A behaviour that destroyed itself before throwing is not passed as
                    // the context.
                    Debug::LogException(std::current_exception(), m->alive() ? m : nullptr);
                }
            }
        }
    };
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    side(a, b, c.normal);
    // The normal is reversed so that each side receives one pointing toward its own collider.
    side(b, a, -c.normal);
}

}  // namespace engine

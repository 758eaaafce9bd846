/*
 * Runs a pick-up's life between leaving its pool and going back. OnPoolLeave registers it with the
 * movement system, which then calls SystemUpdate with a ready-made displacement and a collected
 * flag; the pick-up itself measures no distance. A collected one calls the subclass's Collect and
 * then Dismiss.
 */
#include "game/economy/CollectibleController.h"

#include "game/FrameClock.h"
#include "game/economy/CurrencyCollectibleMovementSystem.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerUnit.h"
#include "kit/pooling/StandardPoolable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace game {

void CollectibleController::Awake() {
    poolable = GetComponent<ovrel::StandardPoolable>();
    if (ovrel::StandardPoolable* p = poolable.get()) {
        p->PoolLeaveEvent.Add<&CollectibleController::OnPoolLeave>(this);
        p->PoolReturnEvent.Add<&CollectibleController::OnPoolReturn>(this);
    }
    tr = &transform();
    // Kept because Dismiss shrinks the mesh to 0; without restoring it in OnPoolLeave a reused
    // pick-up would stay invisible.
    if (const engine::Transform* m = mesh.get()) originalMeshScale = m->localScale();
}

void CollectibleController::OnDestroy() {
    if (ovrel::StandardPoolable* p = poolable.get()) {
        p->PoolLeaveEvent.Remove<&CollectibleController::OnPoolLeave>(this);
        p->PoolReturnEvent.Remove<&CollectibleController::OnPoolReturn>(this);
    }
}

void CollectibleController::OnPoolLeave(ovrel::StandardPoolable& /*p*/) {
    if (CurrencyCollectibleMovementSystem* system = CurrencyCollectibleMovementSystem::instance.get())
        system->AddBehaviour(this);
    else
        engine::Debug::LogError("CollectibleController | No collectible movement system for " +
                                    engine::Trace::PathOf(*gameObject()) + "; it lies still",
                                this);
    if (engine::Transform* m = mesh.get()) m->SetLocalScale(originalMeshScale);
    // Uses the clock that the system passes as args.time. Leaving the pool at 12 s with a delay of
    // 0.5 makes it active from 12.5 s on.
    activationTimestamp = static_cast<float>(FrameClock::Now()) + activationDelay;
}

void CollectibleController::OnPoolReturn(ovrel::StandardPoolable& /*p*/) {
    // The object and its mesh are separate tween targets, so each is killed on its own.
    engine::tween::Tweens::Kill(&transform());
    if (const engine::Transform* m = mesh.get()) engine::tween::Tweens::Kill(m);
}

void CollectibleController::SystemUpdate(CollectibleUpdateArgs args) {
    // The spin comes before the early returns, so a pick-up that is not yet active, or has no
    // living player, still turns.
    if (engine::Transform* m = mesh.get())
        m->SetLocalRotation(m->localRotation() * SpinOf(rotationSpeed * args.deltaTime));
    if (activationTimestamp > args.time) return;
    const PlayerUnit* unit = PlayerAccessor::LiveUnit();
    if (!unit || !unit->IsAlive()) return;
    engine::Transform& self = transform();
    self.SetPosition(self.position() + args.movement);
    if (!args.isCollected) return;
    // Collect runs before Dismiss, because without a mesh Dismiss disposes of the object at once.
    Collect();
    Dismiss();
}

engine::Quaternion CollectibleController::SpinOf(float angle) {
    if (angle != spinAngle_) {
        spin_ = engine::Quaternion::Euler(0, angle, 0);
        spinAngle_ = angle;
    }
    return spin_;
}

void CollectibleController::Dismiss() {
    // Leaving the system first keeps the shrinking pick-up from being collected a second time.
    if (CurrencyCollectibleMovementSystem* system = CurrencyCollectibleMovementSystem::instance.get())
        system->RemoveBehaviour(this);
    // The shrink ends 0.3 s later, so the callback holds Refs it can check instead of raw
    // pointers.
    engine::Ref<ovrel::StandardPoolable> owner = poolable;
    engine::Ref<CollectibleController> self(this);
    auto dispose = [owner, self] {
        if (ovrel::StandardPoolable* p = owner.get())
            p->Dispose();
        else if (self)
            engine::Destroy(self->gameObject());
    };
    engine::Transform* m = mesh.get();
    if (!m) {
        dispose();
        return;
    }
    engine::tween::Scale(*m, engine::Vector3{}, kShrinkSeconds)->OnComplete(dispose);
}

}  // namespace game

#include "game/base/FarmSeed.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/Shortcuts.h"

namespace game {

void FarmSeed::InitializeSeed(engine::Vector3 targetJumpPos, engine::Transform* target) {
    spawnPos = targetJumpPos;
    followTarget = target;
    hadTarget_ = target != nullptr;
    seedTween = engine::tween::JumpTween::Jump(transform(), targetJumpPos, kJumpPower, 1, kJumpSeconds);
}

void FarmSeed::DestroySeed() {
    if (destroying_) return;
    destroying_ = true;
    engine::GameObject* self = gameObject();
    seedTween = engine::tween::Scale(transform(), engine::Vector3{}, kShrinkSeconds);
    seedTween->OnComplete([self] { engine::Destroy(self); });
}

void FarmSeed::Update() {
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* m = mesh.get())
        m->SetLocalRotation(m->localRotation() * engine::Quaternion::Euler(0, rotationSpeed * dt, 0));
    if (seedTween && seedTween->IsActive()) return;
    if (destroying_) return;
    const engine::Transform* target = followTarget.get();
    if (!target) {
        DestroySeed();  // no target, or it was destroyed in flight
        return;
    }
    followTimer += dt;
    const float t = followDuration > 0 ? std::clamp(followTimer / followDuration, 0.0f, 1.0f) : 1.0f;
    transform().SetPosition(spawnPos + (target->position() - spawnPos) * t);
    if (followTimer >= followDuration) DestroySeed();
}

}  // namespace game

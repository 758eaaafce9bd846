/*
 * Flies a missile along a jump tween, turns its mesh along the path and deals area damage on
 * landing. Initialize starts the flight, and its completion leads to DealAreaDamage, which hides
 * the mesh and thereby also stops the turning in FixedUpdate.
 */
#include "game/enemies/EnemyMissile.h"

#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/tween/JumpTween.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;
namespace tw = engine::tween;

void EnemyMissile::Start() {
    // Gives the first physics step a starting point to measure movement from.
    lastPos = transform().position();
}

void EnemyMissile::FixedUpdate() {
    engine::Transform* m = mesh.get();
    if (!m || !m->gameObject()->activeSelf()) return;
    const Vector3 p = transform().position();
    const Vector3 moved = p - lastPos;
    // Too short a step gives no reliable direction, so the mesh keeps its last rotation.
    if (moved.sqrMagnitude() < 1e-10f) return;
    m->SetRotation(Quaternion::LookRotation(moved, Vector3::up()));
    lastPos = p;
}

void EnemyMissile::Initialize(Vector3 targetPos) {
    tw::JumpTween::Jump(transform(), targetPos, jumpPower, 1, jumpDuration)
        ->SetEase(tw::Ease::InSine)
        .OnComplete([this] { DealAreaDamage(); });
}

void EnemyMissile::DealAreaDamage() {
    Vector3 player;
    if (PlayerAccessor::TryGetPosition(player) &&
        Vector3::Distance(transform().position(), player) < damageRadius) {
        if (PlayerUnit* unit = PlayerAccessor::LiveUnit()) unit->TakeDamage(damage);
    }
    if (engine::ParticleSystem* fx = explosionFX.get()) fx->Play(true);
    // Hides the mesh at once, while the root stays for kDestroyDelay so the explosion can play.
    if (engine::Transform* m = mesh.get()) m->gameObject()->SetActive(false);
    engine::Destroy(gameObject(), kDestroyDelay);
}

}  // namespace game

/*
 * Turns one attack call into a routine that fires volley after volley, each aimed afresh and
 * fanned out by the yaws that VolleyYaws computes. PerformAttack only starts the routine, so with
 * a positive gap the later volleys are fired after it has returned.
 */
#include "game/enemies/EnemyRangedAttack.h"

#include "game/enemies/EnemyBullet.h"
#include "game/player/PlayerAccessor.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Prefab.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

// With a = 10, a count of 3 gives 0, 10, -10 and a count of 4 gives -5, 5, -15, 15. A count of
// zero or less gives an empty list, so the volley fires nothing.
std::vector<float> EnemyRangedAttack::VolleyYaws(int count, float a) {
    std::vector<float> out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    if (count % 2 == 1) {
        out.push_back(0);
        for (int k = 1; static_cast<int>(out.size()) < count; ++k) {
            out.push_back(a * static_cast<float>(k));
            if (static_cast<int>(out.size()) < count) out.push_back(-a * static_cast<float>(k));
        }
    } else {
        for (int k = 0; static_cast<int>(out.size()) < count; ++k) {
            const float yaw = a * (static_cast<float>(k) + 0.5f);
            out.push_back(-yaw);
            out.push_back(yaw);
        }
    }
    return out;
}

void EnemyRangedAttack::PerformAttack() {
    BaseEnemyAttack::PerformAttack();
    StartRoutine(Volleys());
}

engine::Routine EnemyRangedAttack::Volleys() {
    for (int v = 0; v < serialAttackCount; ++v) {
        FireVolley();
        if (serialAttackGap > 0) co_await engine::WaitForSeconds{serialAttackGap};
    }
}

void EnemyRangedAttack::FireVolley() {
    const Vector3 p = transform().position();
    const Vector3 origin = p + Vector3{0, 1, 0};
    Vector3 player;
    // Without a player only this volley is skipped; the routine goes on and the next volley looks
    // again.
    if (!PlayerAccessor::TryGetPosition(player)) return;
    // The aim starts at the attack's position, not at the raised origin, so an unturned bullet
    // flies parallel to the line to the player, 1 above it.
    const Vector3 d = player - p;
    const Vector3 aim = d.magnitude() > 0.00001f ? d.normalized() : Vector3::zero();
    for (const float yaw : VolleyYaws(projectileCount, projectileAngle)) {
        const Vector3 dir = Quaternion::Euler(0, yaw, 0) * aim;
        const Quaternion look = Quaternion::LookRotation(dir, Vector3::up());
        EnemyBullet* bullet = engine::Instantiate<EnemyBullet>(enemyBulletPrefab, origin, look);
        if (!bullet) continue;
        bullet->InitializeBullet(dir, damage, 1);
        bullet->transform().SetLocalScale({projectileScale, projectileScale, projectileScale});
    }
}

}  // namespace game

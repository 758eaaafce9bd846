/*
 * Checks every frame whether the enemy touches the player, using references gathered in Awake and
 * Start and the distance the movement controller last stored.
 */
#include "game/enemies/EnemyContactDamager.h"

#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void EnemyContactDamager::Awake() {
    poolable = GetComponent<EnemyPoolable>();
    movement = GetComponent<EnemyMovementController>();
}

void EnemyContactDamager::Start() {
    playerUnit = PlayerAccessor::LiveUnit();
}

void EnemyContactDamager::Update() {
    const EnemyPoolable* p = poolable.get();
    PlayerUnit* unit = playerUnit.get();
    const EnemyMovementController* m = movement.get();
    if (!unit || !m || (p && p->insidePool) || !unit->IsAlive()) return;
    // The limit is inclusive, so a distance of exactly contactDistance hurts. The distance is as
    // old as the last movement calculation.
    if (m->lastMovementCalculation.playerDistance <= contactDistance) unit->TakeDamage(kContactDamage);
}

}  // namespace game

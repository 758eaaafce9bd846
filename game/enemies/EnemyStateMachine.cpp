/*
 * Drives an enemy's behaviour through its pool life: a pool leave enters the initial state, and
 * each Update runs the current state and then, if that may be left, lets it look for a successor.
 * States find the machine among their parents and switch by calling back into SetCurrentState.
 */
#include "game/enemies/EnemyStateMachine.h"

#include "game/enemies/BaseState.h"
#include "game/enemies/EnemyPoolable.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void BaseState::Awake() {
    stateMachine = GetComponentInParent<EnemyStateMachine>(true);
}

bool BaseState::TryDoTransition() {
    EnemyStateMachine* machine = stateMachine.get();
    if (!machine) return false;
    // List order is priority: the first state that accepts entry wins and empty entries are
    // skipped. When none accepts, the current state simply stays, even though its CanExit was
    // true.
    for (const auto& ref : transitableStates) {
        BaseState* next = ref.get();
        if (next && next->CanEnter()) {
            machine->SetCurrentState(next);
            return true;
        }
    }
    return false;
}

void EnemyStateMachine::Awake() {
    poolable_ = GetComponentInParent<EnemyPoolable>(true);
    if (EnemyPoolable* p = poolable_.get()) {
        p->PoolLeaveEvent.Add<&EnemyStateMachine::OnPoolLeave>(this);
        p->PoolReturnEvent.Add<&EnemyStateMachine::OnPoolReturn>(this);
    }
}

void EnemyStateMachine::OnDestroy() {
    if (EnemyPoolable* p = poolable_.get()) {
        p->PoolLeaveEvent.Remove<&EnemyStateMachine::OnPoolLeave>(this);
        p->PoolReturnEvent.Remove<&EnemyStateMachine::OnPoolReturn>(this);
    }
}

void EnemyStateMachine::Update() {
    // Remembered so that a switch made inside UpdateState is noticed below; the old state then
    // starts no transition of its own.
    BaseState* state = currentState.get();
    if (!state) return;
    state->UpdateState();
    // UpdateState may have sent the enemy back to its pool.
    if (currentState.get() == state && isActiveAndEnabled() && state->CanExit()) state->TryDoTransition();
}

void EnemyStateMachine::SetCurrentState(BaseState* state) {
    if (BaseState* current = currentState.get()) current->ExitState();
    // After a pool return currentState still names the exited state, so the next pool leave exits
    // it again before entering the initial one. An ExitState must therefore bear being called
    // twice in a row.
    if (!state) return;
    currentState = state;
    state->EnterState();
}

void EnemyStateMachine::OnPoolLeave(ovrel::StandardPoolable&) {
    SetCurrentState(initialState.get());
}

void EnemyStateMachine::OnPoolReturn(ovrel::StandardPoolable&) {
    SetCurrentState(nullptr);
}

}  // namespace game

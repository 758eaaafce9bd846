#pragma once
// One state of an enemy's state machine: a component below the enemy's root.
//
// TryDoTransition walks `transitableStates` in priority order and makes the
// first one whose CanEnter holds the machine's current state (a state listed
// in its own list is exited and entered again).
#include <vector>

#include "platform/engine/core/Component.h"

namespace game {

class EnemyStateMachine;

class BaseState : public engine::MonoBehaviour {
  public:
    std::vector<engine::Ref<BaseState>> transitableStates;  // authored
    engine::Ref<EnemyStateMachine> stateMachine;

    // Finds the state machine; every override calls it first.
    void Awake() override;
    virtual void UpdateState() = 0;
    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
    virtual bool CanEnter() = 0;
    virtual bool CanExit() = 0;

    bool TryDoTransition();
};

}  // namespace game

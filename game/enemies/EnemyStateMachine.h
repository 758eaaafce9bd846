#pragma once
// An enemy's state machine: runs the current state every frame and, when it
// may be left, tries its transitions. Each pool leave installs the initial
// state; a pool return only exits the current one.
#include "platform/engine/core/Component.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class BaseState;
class EnemyPoolable;

class EnemyStateMachine : public engine::MonoBehaviour {
  public:
    engine::Ref<BaseState> initialState;  // authored
    engine::Ref<BaseState> currentState;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Exits the current state; a non-null state then becomes current and is
    // entered (null leaves currentState as it was).
    void SetCurrentState(BaseState* state);
    BaseState* GetCurrentState() const { return currentState.get(); }

  private:
    void OnPoolLeave(ovrel::StandardPoolable& poolable);
    void OnPoolReturn(ovrel::StandardPoolable& poolable);
    engine::Ref<EnemyPoolable> poolable_;
};

}  // namespace game

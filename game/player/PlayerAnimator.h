#pragma once
// Drives the character's animator from the movement, the move-speed stat,
// death and item pick-ups. It sits on the mesh the orientation controller
// turns, so "MoveX"/"MoveY" are the walk velocity in the character's facing.
//
// "MoveSpeed" is the stat's value over its starting value (1, with one
// warning, when that quotient is not finite). After each frame's updates
// "MoveX"/"MoveY" are the frame's displacement in this object's frame over
// (frame time + 0.001) times `moveAnimationCoeff`. Death cross-fades layer 0
// to "Death". An item pick-up starts the item pose: it pauses the game clock
// through the timer manager, zooms the camera in (2 over 1.5 s), puts the
// animator on the unscaled clock, cross-fades layer 0 to "HoldItem" and plays
// the item sound. StopHoldingItem ends the pose: it releases every pause the
// pose took (two pick-ups in one frame pause twice) and puts the animator
// back on the game clock; so do disabling and destroying this component.
#include <memory>
#include <string>

#include "game/player/Stat.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/scene/Animator.h"

namespace game {

class PlayerInventory;
class PlayerMovementController;
class PlayerUnit;

class PlayerAnimator : public engine::MonoBehaviour {
  public:
    static constexpr int holdItemID = engine::NameHash("HoldItem");
    static constexpr int deathID = engine::NameHash("Death");
    static constexpr int moveXID = engine::NameHash("MoveX");
    static constexpr int moveYID = engine::NameHash("MoveY");
    static constexpr int moveSpeedID = engine::NameHash("MoveSpeed");
    static constexpr float kCrossFade = 0.25f;
    static constexpr float kItemZoomAmount = 2;
    static constexpr float kItemZoomSeconds = 1.5f;

    float moveAnimationCoeff = 1;  // authored
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<Stat> moveSpeedStat;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateMovementAnimationSpeed();
    void OnItemAdded();
    void OnDeath();
    void OnMoveSpeedUpdated(const Stat::UpdatedEventArgs& args);
    // The item pose's end (its animation's last event).
    void StopHoldingItem();

    // Pauses of the game clock the item pose holds now.
    int heldPauses() const { return heldPauses_; }

  private:
    void ReleasePauses();
    void TraceState(const char* what);
    // Traces each switch of state on the animator's first two layers.
    void TraceStateChanges(const engine::Animator& a);

    engine::Ref<PlayerMovementController> movement_;
    engine::Ref<PlayerUnit> unit_;
    engine::Ref<PlayerInventory> inventory_;
    int heldPauses_ = 0;
    bool warnedSpeed_ = false;
    bool warnedMovement_ = false;
    std::string tracedStates_[2];
};

}  // namespace game

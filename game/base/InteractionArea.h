#pragma once
// The trigger zone of an interactable, with a progress bar drawn in the
// world (its material reads "_Progress", 0..1).
//
// - At creation the bar is hidden and the nearest interactable on or above
//   the zone is found; a zone without one logs one error and never fills.
// - Each physics step that the living player's body stays inside while the
//   interactable can interact adds (1 / interactionDuration) × the step's
//   time; when the fill reaches 1 the interactable's Interact runs once and
//   the bar hides. It fires again only after the player has left (which
//   resets a full fill to 0) and come back.
// - Each frame the player is not counted inside, a partial fill drains at
//   the same rate (it may end slightly below 0).
// - A duration that is not above 0 fills (and drains) at once: the first
//   counted step gives exactly 1. Nothing fills or drains on a step of no
//   time, so a paused game leaves the bar as it is.
// - The bar is shown exactly while the value last applied is above 0.
// With tracing on, each firing writes "interacted: <path of the interactable>".
#include "game/base/Interactable.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/scene/MaterialPropertyBlock.h"
#include "platform/engine/scene/Renderer.h"

namespace game {

class InteractionArea : public engine::MonoBehaviour {
  public:
    static constexpr int progressID = engine::NameHash("_Progress");

    float interactionDuration = 1;
    engine::Ref<engine::MeshRenderer> interactionBar;
    bool isInteracting = false;
    float interactProgress = 0;
    engine::Ref<Interactable> interactable;
    engine::MaterialPropertyBlock mpb;

    void Awake() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Applies the value to the bar, shown only while it is above 0.
    void UpdateInteractProgress(float progress);

  private:
    // How far the bar moves over `seconds`: 1 at once for a duration not
    // above 0, nothing for no time.
    float Change(float seconds) const;
};

}  // namespace game

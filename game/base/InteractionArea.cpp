#include "game/base/InteractionArea.h"

#include <algorithm>

#include "game/player/PlayerUnit.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"

namespace game {

namespace {
// The player's body, alive.
bool IsLivingPlayer(const engine::Collider& other) {
    PlayerUnit* unit = nullptr;
    return ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, unit) && unit->IsAlive();
}
bool IsPlayer(const engine::Collider& other) {
    PlayerUnit* unit = nullptr;
    return ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, unit);
}
}  // namespace

void InteractionArea::Awake() {
    mpb = {};
    UpdateInteractProgress(0);
    interactable = GetComponentInParent<Interactable>();
    if (!interactable)
        engine::Debug::LogError("InteractionArea | " + engine::Trace::PathOf(*gameObject()) +
                                    " has no interactable in its parents; it never fills",
                                this);
}

float InteractionArea::Change(float seconds) const {
    if (!(seconds > 0)) return 0;
    if (!(interactionDuration > 0)) return 1;
    return (1 / interactionDuration) * seconds;
}

void InteractionArea::OnTriggerStay(engine::Collider& other) {
    if (interactProgress >= 1) return;
    Interactable* target = interactable.get();
    if (!target || !IsLivingPlayer(other) || !target->CanInteract()) return;
    isInteracting = true;
    const float change = Change(engine::Time::deltaTime());
    // At once means exactly 1, whatever was there.
    interactProgress =
        interactionDuration > 0 ? interactProgress + change : std::max(interactProgress, change);
    UpdateInteractProgress(interactProgress);
    if (interactProgress < 1) return;
    engine::Trace::Write("interacted: " + engine::Trace::PathOf(*target->gameObject()), target);
    target->Interact();
    UpdateInteractProgress(0);
}

void InteractionArea::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    isInteracting = false;
    if (interactProgress >= 1) interactProgress = 0;
}

void InteractionArea::Update() {
    if (isInteracting || !(interactProgress > 0)) return;
    const float change = Change(engine::Time::deltaTime());
    if (change == 0) return;
    interactProgress = interactionDuration > 0 ? interactProgress - change : 0;
    UpdateInteractProgress(interactProgress);
}

void InteractionArea::UpdateInteractProgress(float progress) {
    mpb.SetFloat(progressID, progress);
    if (engine::MeshRenderer* bar = interactionBar.get()) {
        bar->SetPropertyBlock(mpb);
        bar->SetEnabled(progress > 0);
    }
}

}  // namespace game

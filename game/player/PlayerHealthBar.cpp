/*
 * Health events and drawing meet only in `ratio`: UpdateHealthBar sets its target, and LateUpdate
 * blends the current value and hands it to the renderer. Start fetches the stat, sets the first
 * target and then subscribes.
 */
#include "game/player/PlayerHealthBar.h"

#include <cmath>

#include "app/camera/CameraManager.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Camera.h"

namespace game {

void PlayerHealthBar::Awake() {
    mpb = engine::MaterialPropertyBlock();
    healthBar = GetComponentInChildren<engine::MeshRenderer>(true);
    player = GetComponentInParent<PlayerUnit>(true);
    if (!healthBar)
        engine::Debug::LogError("PlayerHealthBar | no bar renderer under " + gameObject()->name(), this);
}

void PlayerHealthBar::Start() {
    // Has to come before the first UpdateHealthBar, which divides by this stat and would aim at an
    // empty bar without it.
    maxHpStat = PlayerStatManager::LiveStat(Stat::Type::MaxHealth);
    PlayerUnit* p = player.get();
    if (!p) {
        engine::Debug::LogError("PlayerHealthBar | no player unit above " + gameObject()->name(), this);
        return;
    }
    UpdateHealthBar(p->GetCurrentHealth());
    p->CurrentHealthUpdatedEvent.Add<&PlayerHealthBar::UpdateHealthBar>(this);
}

void PlayerHealthBar::OnDestroy() {
    if (PlayerUnit* p = player.get())
        p->CurrentHealthUpdatedEvent.Remove<&PlayerHealthBar::UpdateHealthBar>(this);
}

// The maximum is read anew on each call. With 30 health of 120 the target is 0.25.
void PlayerHealthBar::UpdateHealthBar(float currentHealth) {
    const float max = maxHpStat ? maxHpStat->GetValue() : 0.0f;
    const float target = max > 0 ? currentHealth / max : 0.0f;
    ratio.targetValue = std::isfinite(target) ? target : 0.0f;
}

void PlayerHealthBar::LateUpdate() {
    if (const engine::Camera* cam = ovrel::CameraManager::GetMainCamera()) {
        // Uses the reverse of the camera's view direction, not the line to its position, so the
        // bar lies parallel to the screen wherever it stands in view.
        const engine::Vector3 f = -cam->transform().forward();
        transform().SetRotation(engine::Quaternion::LookRotation(f, engine::Vector3::up()));
    } else if (!warnedCamera_) {
        // Limits the error to one entry, since this branch could otherwise log every frame.
        warnedCamera_ = true;
        engine::Debug::LogError("PlayerHealthBar | no main camera for " + gameObject()->name(), this);
    }
    ratio.Blend(1);
    // A NaN or infinite value could carry over into every later blend; the target is a usable
    // replacement because UpdateHealthBar lets only finite values into it.
    if (!std::isfinite(ratio.currentValue)) ratio.currentValue = ratio.targetValue;
    mpb.SetFloat(ratioID, ratio.currentValue);
    if (engine::MeshRenderer* r = healthBar.get()) r->SetPropertyBlock(mpb);
}

}  // namespace game

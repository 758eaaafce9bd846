/*
 * Shows an enemy's health through a property block that carries alpha and fill ratio. Damage sets
 * the target ratio and starts the fade, LateUpdate blends the shown ratio toward it and hands the
 * block to the renderer, and a spawn resets both.
 */
#include "game/enemies/EnemyHealthBar.h"

#include "app/camera/CameraManager.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyUnit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Camera.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace tw = engine::tween;

void EnemyHealthBar::Awake() {
    mpb = engine::MaterialPropertyBlock();
    healthBar = GetComponentInChildren<engine::MeshRenderer>(true);
    unit = GetComponentInParent<EnemyUnit>(true);
    // A lambda drops the event's arguments; the token is kept because it is what OnDestroy removes
    // the handler by.
    if (EnemyUnit* u = unit.get())
        damageToken_ = u->DamageTakenEvent.Add([this](EnemyUnit::DamageEventArgs) { OnDamageTaken(); });
    poolable_ = GetComponentInParent<EnemyPoolable>(true);
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Add<&EnemyHealthBar::OnPoolLeave>(this);
}

void EnemyHealthBar::OnDestroy() {
    // The fade's callbacks use this object, so it has to stop before the object is gone.
    if (fade_) fade_->Kill();
    if (EnemyUnit* u = unit.get()) u->DamageTakenEvent.Remove(damageToken_);
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Remove<&EnemyHealthBar::OnPoolLeave>(this);
}

void EnemyHealthBar::LateUpdate() {
    if (ovrel::CameraManager* cameras = ovrel::CameraManager::instance.get(); cameras && cameras->mainCam) {
        const engine::Vector3 f = -cameras->mainCam->transform().forward();
        transform().SetRotation(engine::Quaternion::LookRotation(f, engine::Vector3::up()));
    }
    ratio.Blend(1);
    mpb.SetFloat(kRatioID, ratio.currentValue);
    if (healthBar) healthBar->SetPropertyBlock(mpb);
}

void EnemyHealthBar::OnDamageTaken() {
    // The first fade step above zero sets visible, so further hits during the fade do not restart
    // it.
    if (!visible) {
        if (fade_) fade_->Kill();
        SetHealthBarAlpha(0);
        fade_ = tw::Tweens::To([this] { return mpb.GetFloat(kAlphaID); },
                               [this](float a) { SetHealthBarAlpha(a); }, 1.0f, kFadeSeconds);
        fade_->SetTarget(this);
    }
    // Avoids dividing by zero; the bar then keeps its previous target.
    if (const EnemyUnit* u = unit.get(); u && u->maxHealth != 0)
        ratio.targetValue = u->currentHealth / u->maxHealth;
}

void EnemyHealthBar::OnPoolLeave(ovrel::StandardPoolable&) {
    // Stopped before alpha is set to 0, or a running fade would make the bar visible again.
    if (fade_) fade_->Kill();
    fade_.reset();
    // Both values are set, so the bar starts full instead of refilling from the last life's ratio.
    ratio.currentValue = 1;
    ratio.targetValue = 1;
    SetHealthBarAlpha(0);
}

void EnemyHealthBar::SetHealthBarAlpha(float alpha) {
    visible = alpha > 0;
    mpb.SetFloat(kAlphaID, alpha);
    if (healthBar) healthBar->SetPropertyBlock(mpb);
}

}  // namespace game

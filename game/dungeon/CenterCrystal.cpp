/*
 * Turns the player's melee blows into gems, a hit effect, a shake, a haptic pulse and a sound.
 * Start looks up the melee controller and subscribes TakeDamage to its AttackedEvent; until that
 * succeeds inert_ stays true, and Update, the trigger callbacks and TakeDamage return early. The
 * trigger callbacks set or clear the controller's target and attack state, and the blows come back
 * through the event. OnDestroy undoes the subscription and kills both tweens.
 */
#include "game/dungeon/CenterCrystal.h"

#include <string>

#include "app/audio/GlobalAudioManager.h"
#include "app/audio/HapticManager.h"
#include "game/dungeon/CheckedInt.h"
#include "game/dungeon/DungeonTrace.h"
#include "game/economy/ResourceSpawnManager.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMeleeController.h"
#include "game/player/Stat.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/Shortcuts.h"

namespace game {

using engine::Vector3;
namespace tw = engine::tween;

void CenterCrystal::Start() {
    TracePlace(*this);
    PlayerAccessor* accessor = PlayerAccessor::instance.get();
    // The cast gives null for any other kind of attack, so a missing accessor, a missing attack
    // and a wrong one all end in the same error.
    auto* melee = accessor ? dynamic_cast<PlayerMeleeController*>(accessor->attack.get()) : nullptr;
    if (!melee) {
        engine::Debug::LogError("CenterCrystal " + gameObject()->name() +
                                ": the player's attack is not the melee one; the crystal stays inert");
        return;
    }
    inert_ = false;
    melee->AttackedEvent.Add<&CenterCrystal::TakeDamage>(this);
    melee_ = melee;
    if (engine::ParticleSystem* glow = glowPc.get()) {
        engine::Transform& t = glow->transform();
        Vector3 p = t.localPosition();
        // The glow is put at the near end first, since the tween starts from the current position
        // and would otherwise swing from wherever the scene placed it.
        p.z = kGlowNear;
        t.SetLocalPosition(p);
        glowTween_ = tw::LocalMoveZ(t, kGlowFar, kGlowSeconds);
        glowTween_->SetEase(tw::Ease::Linear).SetLoops(-1, tw::LoopType::Yoyo);
    }
}

void CenterCrystal::Update() {
    if (inert_) return;
    if (engine::Transform* m = mesh.get())
        m->SetLocalRotation(
            m->localRotation() *
            engine::Quaternion::AngleAxis(rotationSpeed * engine::Time::deltaTime(), Vector3::up()));
}

void CenterCrystal::OnDestroy() {
    if (PlayerMeleeController* melee = melee_.get())
        melee->AttackedEvent.Remove<&CenterCrystal::TakeDamage>(this);
    if (shakeTween) shakeTween->Kill();
    // This tween loops without end, so it does not finish by itself before the glow is gone.
    if (glowTween_) glowTween_->Kill();
}

void CenterCrystal::OnTriggerEnter(engine::Collider& other) {
    PlayerMeleeController* melee = nullptr;
    if (inert_ || !ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, melee)) return;
    melee->target = &transform();
    melee->SetAttackState(true);
}

void CenterCrystal::OnTriggerExit(engine::Collider& other) {
    PlayerMeleeController* melee = nullptr;
    if (inert_ || !ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, melee)) return;
    melee->target.Reset();
    melee->SetAttackState(false);
}

void CenterCrystal::TakeDamage(Stat& damageStat) {
    if (inert_) return;
    const Vector3 at = transform().position();
    // A starting value of 10 and a current value of 25 give 2.5, so 2 gems; a starting value of 0
    // gives no finite number, so a warning and 0 gems.
    const int gems = TruncateToInt32(static_cast<double>(damageStat.GetValue()) / damageStat.startingValue,
                                     "The crystal's gem count (damage / starting damage)");
    if (ResourceSpawnManager* spawner = ResourceSpawnManager::instance.get())
        for (int i = 0; i < gems; ++i) spawner->SpawnResource(spawner->gemRecipe, at, gemThrowRadius);
    if (ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get(); pools && hitFXRecipe) {
        // The pool is made on the first hit that finds none for this recipe.
        if (!pools->HasPool(*hitFXRecipe)) pools->CreatePool(hitFXRecipe, nullptr);
        pools->Request(*hitFXRecipe, [at](ovrel::StandardPoolable& fx) {
            fx.transform().SetPosition(at + Vector3{0, 2, 0});
        });
    }
    // The running shake is ended before a new one starts, so two never turn the mesh at once.
    if (shakeTween) shakeTween->Kill(true);
    const float r = engine::Random::value();
    // The side is drawn first and the size after it, so the angle never falls between -2.5 and
    // 2.5, where the shake would hardly show.
    const float angle = r < 0.5f ? engine::Random::Range(-5.0f, -2.5f) : engine::Random::Range(2.5f, 5.0f);
    if (engine::Transform* m = mesh.get()) {
        shakeTween = tw::PunchTween::PunchRotation(*m, Vector3::forward() * angle, kShakeSeconds, 3, 1);
        shakeTween->SetEase(tw::Ease::InSine);
    }
    ovrel::HapticManager::Trigger(engine::haptics::PresetType::MediumImpact);
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get())
        audio->Play(ovrel::ClipTag::Crystal_Hit);
    engine::Trace::Write("crystal hit: gems=" + std::to_string(gems));
}

}  // namespace game

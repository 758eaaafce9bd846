/*
 * Runs the ship's two cutscenes and its smoke. The crash is driven by events: CrashSpaceship
 * starts the clip and subscribes to the animation handler, OnSpaceshipCrash swaps the ships at the
 * impact, and the end of the doll's jump calls EnablePlayer. The take-off is a routine paced by
 * the length of the sparks. Between them, SetRepairRate stops smoke, and the smoke still playing
 * decides whether boarding starts the take-off, so the particle systems themselves hold the repair
 * state.
 */
#include "game/base/Spaceship.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/popups/ToastMessagePopup.h"
#include "game/base/SpaceshipAnimationEventHandler.h"
#include "game/player/PlayerAccessor.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "kit/saves/SaveUtility.h"
#include "kit/scenes/SceneLoader.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/CameraRig.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PunchTween.h"

namespace game {

namespace {
void TraceStep(const std::string& what, const engine::Object* context) {
    if (!engine::Trace::enabled()) return;
    char at[48];
    std::snprintf(at, sizeof at, " at %.3f s", engine::Time::time());
    engine::Trace::Write("spaceship " + what + at, context);
}
}  // namespace

// The handler may outlive this component, so its event must not keep a callback into it.
void Spaceship::OnDestroy() {
    if (SpaceshipAnimationEventHandler* h = handler_.get()) h->SpaceshipCrashedEvent.RemoveAll(this);
    handler_.Reset();
}

void Spaceship::Show(engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* g = part.get()) g->SetActive(shown);
}

// The purpose ends the error text and tells what will not happen; callers skip their step on null.
engine::GameObject* Spaceship::PlayerObject(const char* purpose) const {
    PlayerAccessor* player = PlayerAccessor::instance.get();
    if (!player) {
        engine::Debug::LogError(std::string("Spaceship | No PlayerAccessor; ") + purpose, this);
        return nullptr;
    }
    return player->gameObject();
}

void Spaceship::CrashSpaceship() {
    Show(brokenSpaceship, false);
    Show(fixedSpaceship, true);
    // The player is switched off until EnablePlayer runs, which depends on the impact event
    // arriving.
    if (engine::GameObject* player = PlayerObject("the player stays during the crash landing"))
        player->SetActive(false);
    engine::GameObject* fixed = fixedSpaceship.get();
    engine::Animator* animator = fixed ? fixed->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (animator)
        animator->Play(crashID, 0);
    else
        engine::Debug::LogError("Spaceship | No Animator under the intact ship; the crash does not play",
                                this);
    SpaceshipAnimationEventHandler* handler = GetComponentInChildren<SpaceshipAnimationEventHandler>(true);
    if (handler) {
        // Removing before adding keeps a single subscription if the crash is started twice;
        // otherwise one impact would run the landing twice.
        handler->SpaceshipCrashedEvent.Remove<&Spaceship::OnSpaceshipCrash>(this);
        handler->SpaceshipCrashedEvent.Add<&Spaceship::OnSpaceshipCrash>(this);
        handler_ = handler;
    } else {
        engine::Debug::LogError("Spaceship | No SpaceshipAnimationEventHandler under " +
                                    gameObject()->name() + "; the crash never lands",
                                this);
    }
    TraceStep("crash", this);
}

void Spaceship::OnSpaceshipCrash() {
    // Unsubscribes first, so a repeated impact event cannot replay the explosion and the jump.
    if (SpaceshipAnimationEventHandler* h = handler_.get())
        h->SpaceshipCrashedEvent.Remove<&Spaceship::OnSpaceshipCrash>(this);
    if (engine::ParticleSystem* fx = explosionFX.get()) fx->Play();
    Show(brokenSpaceship, true);
    Show(fixedSpaceship, false);
    TraceStep("crash impact", this);
    engine::Transform* doll = playerDoll.get();
    // Without a doll there is no jump whose end could bring the player back, so it happens at
    // once.
    if (!doll) {
        EnablePlayer();
        return;
    }
    doll->SetParent(&transform(), true);
    doll->SetLocalRotation(engine::Quaternion::identity());
    doll->gameObject()->SetActive(true);
    // Preset to the doll's own place, which remains the target if no player position is found.
    engine::Vector3 target = doll->position();
    if (!PlayerAccessor::TryGetPosition(target))
        engine::Debug::LogError("Spaceship | No player position; the doll lands where it is", this);
    // The lambda holds a Ref instead of this, as the ship may be destroyed during the jump.
    engine::tween::JumpTween::Jump(*doll, target, 3, 1, 1)->OnComplete([self = engine::Ref<Spaceship>(this)] {
        if (Spaceship* ship = self.get()) ship->EnablePlayer();
    });
}

void Spaceship::EnablePlayer() {
    if (engine::Transform* doll = playerDoll.get()) doll->gameObject()->SetActive(false);
    if (engine::GameObject* player = PlayerObject("nobody to switch on after the crash landing"))
        player->SetActive(true);
}

void Spaceship::SetRepairRate(float fraction) {
    // NaN is sorted out first: clamp would let it through, and casting it to int is undefined.
    const float f = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    // In the default rounding mode halves go to the even number: 5 effects at 0.5 give 2.5 and
    // stop 2, while 3 effects give 1.5 and also stop 2.
    const int n = static_cast<int>(std::nearbyint(static_cast<double>(smokeEffects.size()) * f));
    // Smoke is only stopped here, never started, so a later call with a lower rate brings none
    // back.
    for (int i = 0; i < n; ++i)
        if (engine::ParticleSystem* smoke = smokeEffects[static_cast<std::size_t>(i)].get()) smoke->Stop();
    if (engine::Trace::enabled()) {
        char line[96];
        std::snprintf(line, sizeof line, "spaceship repair rate %.3f: %d of %zu smoke stopped",
                      static_cast<double>(f), n, smokeEffects.size());
        engine::Trace::Write(line, this);
    }
}

// Empty refs do not count, so a ship with no smoke effects assigned reads as fully repaired.
int Spaceship::PlayingSmokeCount() const {
    return static_cast<int>(std::count_if(smokeEffects.begin(), smokeEffects.end(), [](const auto& smoke) {
        const engine::ParticleSystem* s = smoke.get();
        return s && s->isPlaying();
    }));
}

void Spaceship::OnTriggerEnter(engine::Collider& other) {
    PlayerAccessor* player = nullptr;
    // Ignores colliders whose rigidbody does not lead to a PlayerAccessor.
    if (!ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, player)) return;
    if (IsSpaceshipFullyRepaired()) {
        ActivateSpaceship();
        return;
    }
    TraceStep("boarding refused: " + std::to_string(PlayingSmokeCount()) + " smoke playing", this);
    if (ovrel::ToastMessagePopup* toast = ovrel::ToastMessagePopup::instance.get())
        toast->ShowAnimated(kBrokenText, kBrokenSeconds);
    else
        engine::Debug::LogError("Spaceship | No ToastMessagePopup to tell the ship is broken", this);
}

// Does not test the repair state itself; OnTriggerEnter does that before calling.
void Spaceship::ActivateSpaceship() {
    if (takingOff_) {
        TraceStep("boarding refused: the take-off runs", this);
        return;
    }
    // Set before the routine starts and not reset in this class, so entering the trigger again
    // cannot start a second take-off.
    takingOff_ = true;
    StartRoutine(TakeOff());
}

// With sparks of 2 s the intact ship appears after 1 s, "Fly" starts at 3 s and the saves are
// erased at 5 s. Without sparks d is 0 and the steps follow with zero-length waits.
engine::Routine Spaceship::TakeOff() {
    engine::ParticleSystem* sparks = repairFX.get();
    const float d = sparks ? sparks->main.duration : 0.0f;
    if (sparks)
        sparks->Play();
    else
        engine::Debug::LogError("Spaceship | No repair sparks; the take-off runs without them", this);
    TraceStep("take-off: sparks", this);
    engine::WaitForSeconds sparking{0.5f * d};
    co_await sparking;

    Show(brokenSpaceship, false);
    Show(fixedSpaceship, true);
    if (engine::GameObject* player = PlayerObject("the player stays during the take-off"))
        player->SetActive(false);
    if (engine::GameObject* fixed = fixedSpaceship.get()) {
        if (auto* camera = fixed->GetComponentInChildren<engine::VirtualCamera>(true))
            camera->follow.Reset();
        else
            engine::Debug::LogError("Spaceship | No VirtualCamera under the intact ship", this);
        engine::tween::PunchTween::PunchScale(fixed->transform(), {1, 1, 1}, 1, 0, 0);
    }
    TraceStep("take-off: intact", this);
    engine::WaitForSeconds punching{d};
    co_await punching;

    // Fetched again because the object may have gone during the wait.
    engine::GameObject* fixed = fixedSpaceship.get();
    if (auto* animator = fixed ? fixed->GetComponentInChildren<engine::Animator>(true) : nullptr)
        animator->Play(flyID, 0);
    else
        engine::Debug::LogError("Spaceship | No Animator under the intact ship; it does not fly", this);
    TraceStep("take-off: fly", this);
    engine::WaitForSeconds flying{d};
    co_await flying;

    TraceStep("take-off: erase", this);
    // Erasing comes before loading so that the base scene starts without the old saves.
    ovrel::SaveUtility::EraseAllData();
    ovrel::SceneLoader::LoadScene(kBaseScene);
}

}  // namespace game

#pragma once
// The spaceship of the lab.
//
// Crash landing (CrashSpaceship, once a game): the intact ship shows and
// plays "Crash" while the player is switched off; at the clip's impact event
// the explosion plays, the broken ship replaces the intact one and the doll
// jumps (height 3, 1 s) from the ship to the player, who is then switched on
// again in the doll's place.
//
// Smoke: SetRepairRate(f) stops the first round-half-even(count x f) smoke
// effects, f clamped to 0..1 (NaN as 0); the ship is repaired when no smoke
// plays.
//
// Boarding (the player's body entering the ship's trigger): a repaired ship
// takes off, a broken one toasts "Spaceship is currently broken" for 2 s.
// Take-off (at most once a scene; d = the sparks' duration, game time):
// sparks; after 0.5 d the intact ship shows with a scale punch, the player
// is switched off and the ship's camera stops following; after 1.5 d "Fly";
// after 2.5 d every save is erased and the base loads again.
//
// With tracing on: the crash, the impact, each repair rate, refused
// boardings and each take-off step with its game time.
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace game {

class SpaceshipAnimationEventHandler;

class Spaceship : public engine::MonoBehaviour {
  public:
    static constexpr int crashID = engine::NameHash("Crash");
    static constexpr int flyID = engine::NameHash("Fly");
    static constexpr const char* kBrokenText = "Spaceship is currently broken";
    static constexpr float kBrokenSeconds = 2;
    static constexpr int kBaseScene = 2;

    engine::Ref<engine::Transform> playerDoll;                      // authored
    engine::Ref<engine::GameObject> brokenSpaceship;                // authored
    engine::Ref<engine::GameObject> fixedSpaceship;                 // authored
    engine::Ref<engine::ParticleSystem> repairFX;                   // authored
    engine::Ref<engine::ParticleSystem> explosionFX;                // authored
    std::vector<engine::Ref<engine::ParticleSystem>> smokeEffects;  // authored

    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CrashSpaceship();
    void SetRepairRate(float fraction);
    bool IsSpaceshipFullyRepaired() const { return PlayingSmokeCount() == 0; }
    void ActivateSpaceship();
    void OnSpaceshipCrash();
    void EnablePlayer();

    // The smoke effects playing now.
    int PlayingSmokeCount() const;
    bool IsTakingOff() const { return takingOff_; }

  private:
    engine::Routine TakeOff();
    // The player character's object, or null (logged by name).
    engine::GameObject* PlayerObject(const char* purpose) const;
    void Show(engine::Ref<engine::GameObject>& part, bool shown);

    engine::Ref<SpaceshipAnimationEventHandler> handler_;
    bool takingOff_ = false;
};

}  // namespace game

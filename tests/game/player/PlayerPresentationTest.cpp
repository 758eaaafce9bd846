// The player's animator, its animation events, effects and health bar.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/audio/GlobalAudioManager.h"
#include "app/camera/CameraManager.h"
#include "game/player/PlayerAnimationEventHandler.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerFX.h"
#include "game/player/PlayerHealthBar.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerMeleeController.h"
#include "game/ui/TimerManager.h"
#include "kit/rendering/OvrelMaterialOverrider.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/CameraRig.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/haptics/Haptics.h"
#include "tests/game/enemies/EnemyTestScene.h"

using namespace engine;
using namespace enemy_test;

namespace {

// Used both as the length of the HoldItem state and as the time of its end event, so the event
// comes just as the pose finishes; the expected fade time is derived from it too.
constexpr float kHoldItemSeconds = 2;

// The player as the game scenes build it: the turned mesh carries the
// player animator, the model below it the animator and its event handler.
class PlayerPresentationTest : public EnemyTest {
  protected:
    PlayerPresentationTest() {
        // Cameras, timers and audio are built ahead of the player, so they already exist when the
        // player's components start.
        engine->Build([&] {
            auto* camObject = GameObject::Create("Main Camera");
            camObject->SetTag("MainCamera");
            // A camera tilted on two axes gives a forward with three different non-zero parts, so
            // the health bar's facing is checked on each of them.
            camObject->transform().SetRotation(Quaternion::Euler(45, 30, 0));
            cam = camObject->AddComponent<Camera>();
            cam->orthographic = true;
            rig = GameObject::Create("GameCam")->AddComponent<VirtualCamera>();
            rig->lens.orthographicSize = 10;
            auto* cameras = GameObject::Create("CameraManager")->AddComponent<ovrel::CameraManager>();
            cameras->mainCam = cam;
            cameras->gameCam = rig;
            timers = GameObject::Create("TimerManager")->AddComponent<game::TimerManager>();
            auto* audio = GameObject::Create("Audio")->AddComponent<ovrel::GlobalAudioManager>();
            ovrel::ClipConfig item;
            item.tag = ovrel::ClipTag::ItemCollect;
            item.Name = "ItemCollect";
            item.clip = std::make_shared<AudioClip>(AudioClip{"ItemCollect", 1});
            audio->clipConfigs = {item};
        });
        MakePlayer({0, 0, 0}, 1, [this](GameObject* p) {
            p->AddComponent<game::PlayerInventory>();
            melee = p->AddComponent<game::PlayerMeleeController>();
            GameObject* mesh = p->GetComponent<game::PlayerOrientationController>()->mesh->gameObject();
            playerAnimator = mesh->AddComponent<game::PlayerAnimator>();
            GameObject* model = GameObject::Create("Model", &mesh->transform());
            animator = model->AddComponent<Animator>();
            animator->AddState(0, "Movement", 1);
            animator->AddState(0, "AttackMovement", 1);
            animator->AddState(0, "Death", 2, false);
            animator->AddState(0, "HoldItem", kHoldItemSeconds, false);
            // This event ends the item pose and with it the pause. Without it the game would stay
            // at time scale 0 after an item is collected.
            animator->AddEvent(0, "HoldItem", "StopHoldingItem", kHoldItemSeconds);
            animator->AddState(1, "Idle", 1.5f);
            // The state's playback speed comes from the AttackSpeed parameter, so the fire rate
            // decides how often the event below is reached. At 1.1 s of 2.2 s the blow falls in
            // the middle of the clip.
            animator->AddState(1, "Attack", 2.2f, true, "AttackSpeed");
            animator->AddEvent(1, "Attack", "Attack", 1.1f);
            handler = model->AddComponent<game::PlayerAnimationEventHandler>();
            auto* body = GameObject::Create("Body", &model->transform());
            auto* renderer = body->AddComponent<MeshRenderer>();
            auto toon = std::make_shared<Material>("toon");
            renderer->SetSharedMaterial(toon);
            overrider = body->AddComponent<ovrel::OvrelMaterialOverrider>();
            fx = p->AddComponent<game::PlayerFX>();
            fx->damageFX = Effect(p, "DamageFX");
            fx->healFX = Effect(p, "HealFX");
            fx->collectFX = Effect(p, "CollectFX");
            auto* barObject = GameObject::Create("HealthBar", &p->transform());
            bar = barObject->AddComponent<game::PlayerHealthBar>();
            // Moderate smoothing leaves the fill visibly on its way for several frames, which the
            // blending test needs.
            bar->ratio.smoothing = 10;
            barRenderer = GameObject::Create("Fill", &barObject->transform())->AddComponent<MeshRenderer>();
        });
        movement = player->GetComponent<game::PlayerMovementController>();
        Step();
    }
    // With playOnAwake off, an effect reads as playing only after PlayerFX has started it.
    static ParticleSystem* Effect(GameObject* parent, const char* name) {
        auto* e = GameObject::Create(name, &parent->transform())->AddComponent<ParticleSystem>();
        e->main.playOnAwake = false;
        e->main.duration = 1;
        return e;
    }
    std::string State(int layer = 0) const { return animator->GetCurrentStateName(layer); }

    Camera* cam = nullptr;
    VirtualCamera* rig = nullptr;
    game::TimerManager* timers = nullptr;
    game::PlayerMeleeController* melee = nullptr;
    game::PlayerAnimator* playerAnimator = nullptr;
    Animator* animator = nullptr;
    game::PlayerAnimationEventHandler* handler = nullptr;
    ovrel::OvrelMaterialOverrider* overrider = nullptr;
    game::PlayerFX* fx = nullptr;
    game::PlayerHealthBar* bar = nullptr;
    MeshRenderer* barRenderer = nullptr;
    game::PlayerMovementController* movement = nullptr;
};

TEST_F(PlayerPresentationTest, MoveSpeedIsTheStatOverItsStartingValue) {
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1);
    game::PlayerStatManager::LiveStat(game::Stat::Type::MoveSpeed)->AddConstant(1.5f);  // 5 -> 6.5
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1.3f);
}

// The parameter is value / starting value, which has no meaning for a start of 0, so it falls back
// to 1. The stat changes twice here, but the warning must not be repeated for each change.
TEST_F(PlayerPresentationTest, AZeroStartingMoveSpeedGivesOneWithOneWarning) {
    auto stat = game::PlayerStatManager::LiveStat(game::Stat::Type::MoveSpeed);
    stat->SetStartingValue(0);
    stat->AddConstant(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1);
    EXPECT_EQ(log->CountOf(LogType::Warning), 1);
}

// The expected moveX and moveY hold the displacement in the mesh's own axes; the test does the
// division by the frame time itself.
struct MoveCase {
    int fps;
    float facing;        // the mesh's yaw, degrees
    Vector3 displaced;   // world displacement of the frame
    float moveX, moveY;  // expected: local velocity over (dt + 0.001)
};

class PlayerMoveBlendTest : public PlayerPresentationTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PlayerMoveBlendTest, MoveXAndMoveYAreTheFramesDisplacementInTheFacing) {
    const MoveCase& c = GetParam();
    // The displacement and facing are set by hand: the controllers stand still.
    movement->SetEnabled(false);
    // If left enabled, it could turn the mesh away from the yaw set on the next line.
    player->GetComponent<game::PlayerOrientationController>()->SetEnabled(false);
    playerAnimator->transform().SetRotation(Quaternion::Euler(0, c.facing, 0));
    movement->displacement = c.displaced;
    const double dt = 1.0 / c.fps;
    Step(dt);
    // The added 0.001 keeps the divisor above zero even for a frame of no length. At 60 frames a
    // second k is about 0.0177, so a displacement of 0.1 reads as about 5.66.
    const float k = static_cast<float>(dt) + 0.001f;
    EXPECT_NEAR(animator->GetFloat("MoveX"), c.moveX / k, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("MoveY"), c.moveY / k, 1e-3f);
}

// The rows change one thing at a time: frame rate, direction of travel, then yaw. At yaw 90 the
// mesh's forward is world +x, so 0.1 along x has to come out as MoveY and leave MoveX at 0.
INSTANTIATE_TEST_SUITE_P(
    FrameRatesAndFacings, PlayerMoveBlendTest,
    ::testing::Values(MoveCase{60, 0, {0, 0, 0.1f}, 0, 0.1f},      // forward, facing forward
                      MoveCase{30, 0, {0, 0, 0.2f}, 0, 0.2f},      // a slower frame rate
                      MoveCase{120, 0, {0.05f, 0, 0}, 0.05f, 0},   // sideways
                      MoveCase{60, 90, {0.1f, 0, 0}, 0, 0.1f},     // facing +x, walking +x
                      MoveCase{60, 180, {0, 0, 0.1f}, 0, -0.1f},   // walking backwards
                      MoveCase{60, -90, {0, 0, 0.1f}, 0.1f, 0}));  // facing -x, walking +z: to its right

// Movement is disabled so that it can't overwrite the bad displacement. Turning a vector that
// holds NaN and infinity into the mesh's axes can spread them to the other parts, so both
// parameters must fall back to 0.
TEST_F(PlayerPresentationTest, NoNaNReachesTheAnimatorFromTheDisplacement) {
    movement->SetEnabled(false);
    movement->displacement = {std::numeric_limits<float>::quiet_NaN(), 0,
                              std::numeric_limits<float>::infinity()};
    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveX"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveY"), 0);
}

// No step runs after the damage, so the death itself has to start the fade. It lasts a quarter of
// Death's 2 s, that is 0.5 s.
TEST_F(PlayerPresentationTest, DeathCrossFadesLayerZeroToDeath) {
    unit->TakeDamage(1000);
    EXPECT_EQ(State(), "Death");
    EXPECT_FLOAT_EQ(animator->GetLastTransitionDuration(0), 0.25f * 2);
}

// Collecting an item stops the game clock and the sound, and the pose's own end event starts them
// again. The checks come in three stages: right after AddItem, at 0.75 s in the middle of the
// pose, and after 125 frames (2.08 s), past its end.
TEST_F(PlayerPresentationTest, TheItemPosePausesTheGameAndItsEndEventResumesIt) {
    // Tracing goes on before the item is added, so that the pose's start can already be logged.
    Trace::SetEnabled(true);
    const float rest = rig->lens.orthographicSize;
    player->GetComponent<game::PlayerInventory>()->AddItem(game::Stat::Type::Damage, 2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(AudioListener::pause());
    // The animator has to run on real time here: on the stopped game clock the pose would never
    // reach the event that ends the pause.
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(State(), "HoldItem");
    EXPECT_FLOAT_EQ(animator->GetLastTransitionDuration(0), 0.25f * kHoldItemSeconds);
    Steps(45);  // 0.75 s of real time while the game stands still
    EXPECT_LT(rig->lens.orthographicSize, rest) << "the zoom runs unscaled";
    EXPECT_TRUE(log->Contains("clip played: ItemCollect"));
    EXPECT_TRUE(log->Contains("player item pose started"));

    Steps(80);  // past the pose's 2 s
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::Normal);
    EXPECT_EQ(playerAnimator->heldPauses(), 0);
    EXPECT_TRUE(log->Contains("player animation event StopHoldingItem"));
    EXPECT_TRUE(log->Contains("player item pose ended"));
}

// Pauses are counted, not switched. The popup holds one and the pose another; after 130 frames
// (2.17 s) the pose has returned its own, and the clock must stay at 0 until the popup's Resume
// brings the count to zero.
TEST_F(PlayerPresentationTest, TheItemPoseNestsWithAnotherPause) {
    timers->Pause();  // the pause popup
    player->GetComponent<game::PlayerInventory>()->AddItem(game::Stat::Type::Damage, 2);
    Steps(130);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the popup still holds the clock";
    EXPECT_EQ(timers->timerBlockers, 1);
    timers->Resume();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// Each item takes a pause of its own, but 130 frames leave time for only one pose to finish. Its
// end must therefore give back both pauses; releasing one per event would leave the game stopped.
TEST_F(PlayerPresentationTest, TwoItemsInOneFrameReleaseBothPausesAtTheEnd) {
    auto* inventory = player->GetComponent<game::PlayerInventory>();
    inventory->AddItem(game::Stat::Type::Damage, 2);
    inventory->AddItem(game::Stat::Type::MaxHealth, 10);
    EXPECT_EQ(timers->timerBlockers, 2);
    Steps(130);
    EXPECT_EQ(timers->timerBlockers, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// A component that is off or gone can't be relied on to handle the pose's end event, so it has to
// return its pauses as it goes. The disabled case comes first because the destroyed animator can't
// be used again.
TEST_F(PlayerPresentationTest, APlayerAnimatorDisabledOrDestroyedWhileHoldingReleasesItsPauses) {
    auto* inventory = player->GetComponent<game::PlayerInventory>();
    for (const bool destroy : {false, true}) {
        inventory->AddItem(game::Stat::Type::Damage, 2);
        ASSERT_FLOAT_EQ(Time::timeScale(), 0);
        if (destroy) {
            Destroy(playerAnimator);
        } else {
            playerAnimator->SetEnabled(false);
        }
        Step();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1) << destroy;
        EXPECT_EQ(timers->timerBlockers, 0) << destroy;
        // The second pass needs a working animator to take a new pause; after the destroying pass
        // the pointer must not be touched.
        if (!destroy) playerAnimator->SetEnabled(true);
    }
}

TEST_F(PlayerPresentationTest, TheAttackEventRaisesTheMeleeBlowWithTheDamageStat) {
    int blows = 0;
    float damage = 0;
    melee->AttackedEvent.Add([&](game::Stat& s) {
        ++blows;
        damage = s.GetValue();
    });
    melee->SetAttackState(true);
    // "AttackSpeed" 2.2 x fire rate 2: the 2.2 s clip loops every 0.5 s, its
    // hit half way through.
    Steps(60);
    // At 0.5 s per loop the blows fall at about 0.25 s and 0.75 s, so the one second measured ends
    // well between two of them.
    EXPECT_EQ(blows, 2);
    EXPECT_FLOAT_EQ(damage, 10);
    melee->SetAttackState(false);
    Steps(60);
    EXPECT_EQ(blows, 2) << "the idle state sends no blows";
}

// This model stands outside the player, so the handler finds no melee controller above it. Ten
// frames (0.17 s) are enough to reach the event at 0.1 s, which must end in a log line and not in
// a null access.
TEST_F(PlayerPresentationTest, AnAttackEventWithoutAMeleeControllerIsLoggedAndSkipped) {
    auto* lone = GameObject::Create("LoneModel");
    auto* a = lone->AddComponent<Animator>();
    auto* h = lone->AddComponent<game::PlayerAnimationEventHandler>();
    a->AddState(0, "Attack", 0.5f);
    a->AddEvent(0, "Attack", "Attack", 0.1f);
    Steps(10);
    EXPECT_EQ(h->melee.get(), nullptr);
    EXPECT_TRUE(log->Contains("no melee controller above LoneModel"));
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

TEST_F(PlayerPresentationTest, ASurvivedHitPlaysTheDamageEffectThePulseAndAMediumImpact) {
    // The journal is static, so presets from earlier play could still be in it, and the check
    // below compares the whole list.
    haptics::Haptics::ClearJournal();
    unit->TakeDamage(10);
    EXPECT_TRUE(fx->damageFX->isPlaying());
    EXPECT_TRUE(overrider->pulseRoutine.running());
    // The pulse stands at its full value of 1 as soon as the damage is taken, before any frame has
    // had time to fade it.
    EXPECT_FLOAT_EQ(overrider->GetPulse(), 1);
    EXPECT_EQ(haptics::Haptics::PlayedPresets(), (std::vector{haptics::PresetType::MediumImpact}));
}

// Pulse and vibration answer every one of these hits, while the damage effect is kept for hits the
// player survives. A handler that tests for death has to do so only around the effect.
TEST_F(PlayerPresentationTest, TheKillingHitPlaysOnlyThePulseAndTheVibration) {
    haptics::Haptics::ClearJournal();
    unit->TakeDamage(1000);
    EXPECT_FALSE(fx->damageFX->isPlaying());
    EXPECT_TRUE(overrider->pulseRoutine.running());
    EXPECT_EQ(haptics::Haptics::PlayedPresets(), (std::vector{haptics::PresetType::MediumImpact}));
}

TEST_F(PlayerPresentationTest, AHealPlaysTheHealEffect) {
    unit->TakeDamage(30);
    Steps(70);  // past the invincibility
    unit->Heal(10);
    EXPECT_TRUE(fx->healFX->isPlaying());
    EXPECT_FALSE(fx->collectFX->isPlaying());
}

TEST_F(PlayerPresentationTest, WithoutAnOverriderThePulseIsLoggedAndSkipped) {
    Destroy(overrider);
    Step();
    // The step lets the destruction finish, and clearing the field leaves PlayerFX without an
    // overrider to use. The hit must then log the lack and carry on.
    fx->overrider = nullptr;
    unit->TakeDamage(10);
    EXPECT_TRUE(log->Contains("no material overrider under Player"));
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

TEST_F(PlayerPresentationTest, TheBarBlendsToHealthOverMaxAndWritesRatioFacingTheCamera) {
    Steps(120);
    EXPECT_NEAR(barRenderer->GetEffectiveFloat(game::PlayerHealthBar::ratioID), 1, 1e-3f);
    unit->TakeDamage(30);
    // The target jumps to 70 / 100 = 0.7 within the call, while the value that the renderer gets
    // follows over the next frames.
    EXPECT_FLOAT_EQ(bar->ratio.targetValue, 0.7f);
    Step();
    const float moving = barRenderer->GetEffectiveFloat(game::PlayerHealthBar::ratioID);
    EXPECT_LT(moving, 1);
    EXPECT_GT(moving, 0.7f) << "blended, not jumped";
    Steps(120);
    EXPECT_NEAR(barRenderer->GetEffectiveFloat(game::PlayerHealthBar::ratioID), 0.7f, 1e-3f);
    const Vector3 f = bar->transform().forward();
    const Vector3 c = cam->transform().forward();
    // The bar's forward is the exact opposite of the camera's, so it faces the screen whichever
    // way the player turns.
    EXPECT_NEAR(f.x, -c.x, 1e-4f);
    EXPECT_NEAR(f.y, -c.y, 1e-4f);
    EXPECT_NEAR(f.z, -c.z, 1e-4f);

    // The maximum at that moment: a higher one lowers the same health's fill.
    game::PlayerStatManager::LiveStat(game::Stat::Type::MaxHealth)->AddConstant(100);
    // Raising the maximum by 100 makes it 200, so the same 70 health now fills 70 / 200 = 0.35.
    bar->UpdateHealthBar(70);
    EXPECT_FLOAT_EQ(bar->ratio.targetValue, 0.35f);
}

// Dividing 50 by a maximum of 0 would give infinity, and the blend would carry it into the
// material. The target must be 0, and the value written must still be finite after some frames.
TEST_F(PlayerPresentationTest, AMaximumNotAboveZeroGivesAnEmptyBar) {
    bar->maxHpStat = std::make_shared<game::Stat>(0, game::Stat::Type::MaxHealth);
    bar->UpdateHealthBar(50);
    EXPECT_FLOAT_EQ(bar->ratio.targetValue, 0);
    Steps(5);
    EXPECT_TRUE(std::isfinite(barRenderer->GetEffectiveFloat(game::PlayerHealthBar::ratioID)));
}

TEST_F(PlayerPresentationTest, EveryComponentRemovesItsHandlersWhenDestroyed) {
    Destroy(playerAnimator);
    Destroy(fx);
    Destroy(bar);
    // Destruction has to be complete before the events are raised. The calls below then set off
    // damage, item and stat updates, and a handler left behind by a destroyed component would be
    // called on a dead object.
    Step();
    unit->TakeDamage(10);
    player->GetComponent<game::PlayerInventory>()->AddItem(game::Stat::Type::Damage, 1);
    game::PlayerStatManager::LiveStat(game::Stat::Type::MoveSpeed)->AddConstant(1);
    Step();
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

}  // namespace

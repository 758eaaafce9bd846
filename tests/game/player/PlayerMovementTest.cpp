// Walking the player: the start hold, velocity from the joystick, teleports,
// facing, and the follow camera.
#include <gtest/gtest.h>

#include <cmath>

#include "app/camera/CameraManager.h"
#include "app/input/JoystickManager.h"
#include "game/player/CameraPlayerFollower.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerOrientationController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::Stat;

class PlayerMovementTest : public testing_support::EngineTest {
  protected:
    // A player on a floor with a camera looking straight along +z (so the
    // joystick's x is world x and its y world z), a joystick, and the stats.
    void Build(float moveSpeed = 5) {
        engine->Build([&] {
            auto* manager = GameObject::Create("Stats")->AddComponent<game::PlayerStatManager>();
            // Only these two stats exist in this scene; a component that reads another one needs
            // it added here.
            manager->stats = {std::make_shared<Stat>(100, Stat::Type::MaxHealth),
                              std::make_shared<Stat>(moveSpeed, Stat::Type::MoveSpeed)};
            GameObject* camObject = GameObject::Create("Camera");
            auto* cam = camObject->AddComponent<engine::Camera>();
            auto* cameraManager = GameObject::Create("CameraManager")->AddComponent<ovrel::CameraManager>();
            cameraManager->mainCam = cam;
            joystick = GameObject::Create("Joystick")->AddComponent<ovrel::JoystickManager>();

            GameObject* floor = GameObject::Create("Floor");
            // The box is 1 unit high and centred at -0.5, so its top lies at y 0, where the player
            // stands.
            floor->transform().SetPosition({0, -0.5f, 0});
            floor->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});

            player = GameObject::Create("Player");
            body = player->AddComponent<engine::Rigidbody>();
            // Physics must not tip the capsule over; turning is done on the mesh child and leaves
            // the body's rotation alone.
            body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
            auto* capsule = player->AddComponent<engine::CapsuleCollider>();
            capsule->SetCenter({0, 1, 0});
            unit = player->AddComponent<game::PlayerUnit>();
            movement = player->AddComponent<game::PlayerMovementController>();
            movement->velocity.smoothing = 10;
            mesh = GameObject::Create("Mesh", &player->transform());
            orientation = player->AddComponent<game::PlayerOrientationController>();
            orientation->mesh = &mesh->transform();
            orientation->forward.smoothing = 1000;  // faces at once
            player->AddComponent<game::PlayerAccessor>();
        });
    }
    // The deflection stays until the next call, so the joystick counts as held through all the
    // steps between.
    void Deflect(engine::Vector2 d) { joystick->screenDelta = d; }

    ovrel::JoystickManager* joystick = nullptr;
    GameObject* player = nullptr;
    GameObject* mesh = nullptr;
    engine::Rigidbody* body = nullptr;
    game::PlayerUnit* unit = nullptr;
    game::PlayerMovementController* movement = nullptr;
    game::PlayerOrientationController* orientation = nullptr;
};

// Each entry is read after its step, so the first three frames end with a kinematic body and the
// fourth releases it. The joystick is already deflected, which shows that input doesn't cut the
// hold short.
TEST_F(PlayerMovementTest, TheBodyIsKinematicForItsFirstThreeFrames) {
    Build();
    Deflect({1, 0});
    bool kinematic[6] = {};
    for (bool& k : kinematic) {
        Step();
        k = body->isKinematic();
    }
    EXPECT_TRUE(kinematic[0]);
    EXPECT_TRUE(kinematic[1]);
    EXPECT_TRUE(kinematic[2]);
    EXPECT_FALSE(kinematic[3]);
    EXPECT_FALSE(kinematic[5]);
}

TEST_F(PlayerMovementTest, FullDeflectionWalksAtTheMoveSpeedAlongTheCameraAxes) {
    Build(5);
    Deflect({0, 1});
    Steps(60);  // 1 s: the velocity has settled
    const Vector3 before = player->transform().position();
    Steps(30);
    const Vector3 moved = player->transform().position() - before;
    // Thirty frames last 0.5 s, so the distance is divided by 0.5 to get units per second: 2.5
    // units make a speed of 5.
    EXPECT_NEAR(moved.z / 0.5f, 5, 0.05f);
    EXPECT_NEAR(moved.x, 0, 1e-3f);
    // A frame that held a fixed step moved one step's worth.
    Steps(2);
    // Here speed is the distance moved in one frame, not a velocity: 5 x 0.02 = 0.1. At 60 frames
    // and 50 fixed steps a second some frames hold no physics step and show no movement, so
    // changing the number of steps before this line can break the check.
    EXPECT_NEAR(movement->speed, 5.0f * 0.02f, 1e-3f);
    EXPECT_TRUE(movement->IsMoving());
    EXPECT_NEAR(movement->direction.z, 1, 1e-4f);
}

// The smoothed velocity outlives the input by some frames. Once the rest is reached the direction
// must be exactly zero, not a tiny leftover turned into a unit vector.
TEST_F(PlayerMovementTest, AnIdleJoystickGlidesToRest) {
    Build(5);
    Deflect({1, 0});
    Steps(60);
    Deflect({0, 0});
    Step();
    EXPECT_GT(movement->velocity.currentValue.magnitude(), 1);  // still gliding
    Steps(120);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(movement->direction, Vector3::zero());
}

TEST_F(PlayerMovementTest, ADeadPlayerCoastsToAStop) {
    Build(5);
    Deflect({1, 0});
    Steps(60);
    // The joystick stays deflected after the death, so the body can only stop because the
    // controller no longer follows the input.
    unit->TakeDamage(1000);
    Steps(120);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
}

// A teleport counts as movement for one frame only. From the origin to (10, 0, 4) the speed reads
// sqrt(100 + 16), about 10.77, and the next frame is back near 0. It also ends the start hold
// early, and the last check makes sure that the hold doesn't return.
TEST_F(PlayerMovementTest, ATeleportIsOneJumpOfDisplacementAndReleasesTheBody) {
    Build();
    Step();
    // The body must still be held here, or the release checked below would prove nothing.
    ASSERT_TRUE(body->isKinematic());
    movement->SetPlayerPos({10, 0, 4});
    EXPECT_FALSE(body->isKinematic());
    Step();
    EXPECT_NEAR(movement->displacement.x, 10, 1e-3f);
    EXPECT_NEAR(movement->displacement.z, 4, 1e-3f);
    EXPECT_NEAR(movement->speed, std::sqrt(116.0f), 1e-3f);
    Step();
    EXPECT_LT(movement->speed, 0.01f);
    Steps(5);
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(PlayerMovementTest, SlowDriftCountsAsStandingStill) {
    Build();
    // Five frames get past the start hold, so the small shift below is the only thing being
    // judged.
    Steps(5);
    player->transform().SetPosition(player->transform().position() + Vector3{0.0015f, 0, 0});  // 0.09 u/s
    Step();
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(movement->direction, Vector3::zero());
}

// Height is left out of the displacement, so jumps and drops of any of these sizes leave the
// player standing still in the eyes of whoever reads the movement.
TEST_F(PlayerMovementTest, VerticalOnlyMotionDoesNotCountAsMoving) {
    Build();
    Steps(5);
    for (const float rise : {1.0f, -0.5f, 3.0f, 0.2f}) {
        const Vector3 p = player->transform().position();
        player->transform().SetPosition({p.x, p.y + rise, p.z});
        Step();
        EXPECT_FALSE(movement->IsMoving()) << rise;
        EXPECT_EQ(movement->direction, Vector3::zero()) << rise;
        EXPECT_EQ(movement->displacement.y, 0) << rise;
    }
    // The same jump with a sideways step does count.
    const Vector3 p = player->transform().position();
    player->transform().SetPosition({p.x + 0.5f, p.y + 1, p.z});
    Step();
    EXPECT_TRUE(movement->IsMoving());
    // The height goes before the direction is normalised: a step of 0.5 sideways and 1 up gives x
    // = 1, where keeping the height would give about 0.45.
    EXPECT_NEAR(movement->direction.x, 1, 1e-4f);
    EXPECT_NEAR(movement->direction.y, 0, 1e-6f);
}

// When the player stops, the direction becomes zero, and a zero vector has no facing. The
// orientation must therefore keep its last forward and not take over the new direction.
TEST_F(PlayerMovementTest, TheMeshFacesTheWayOfTravelAndKeepsItWhenStopping) {
    Build(5);
    Deflect({1, 0});
    Steps(30);
    const Vector3 f = mesh->transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-3f);
    EXPECT_NEAR(orientation->GetForwardDir().x, 1, 1e-3f);
    Deflect({0, 0});
    Steps(120);
    EXPECT_NEAR(mesh->transform().forward().x, 1, 1e-3f);
}

// This player has neither gun nor melee controller, so the accessor's attack stays null while its
// other references are filled in. Code that reads attack has to allow for that.
TEST_F(PlayerMovementTest, AMissingAttackControllerMeansNoTarget) {
    Build();
    Step();
    ASSERT_NE(game::PlayerAccessor::instance.get(), nullptr);
    EXPECT_EQ(game::PlayerAccessor::instance->attack.get(), nullptr);
    EXPECT_EQ(game::PlayerAccessor::instance->movement.get(), movement);
    EXPECT_EQ(game::PlayerAccessor::instance->unit.get(), unit);
}

// The offset lifts the focus 1 unit above the player. At a vertical angle of 45 and a zoom of 10
// the camera sits about 7.07 up and 7.07 along +z, and so looks back towards -z.
TEST_F(PlayerMovementTest, TheCameraOrbitsAtItsAnglesAndLooksAtThePlayer) {
    Build();
    auto* follower = GameObject::Create("Follower")->AddComponent<game::CameraPlayerFollower>();
    follower->horizontalAngle = 0;
    follower->verticalAngle = 45;
    follower->zoom = 10;
    follower->offset = {0, 1, 0};
    Step();
    const Vector3 focus = movement->position + Vector3{0, 1, 0};
    const Vector3 at = follower->transform().position() - focus;
    EXPECT_NEAR(at.magnitude(), 10, 1e-3f);
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_GT(at.z, 0);
    EXPECT_NEAR(at.y, at.z, 1e-3f);  // raised at 45 degrees
    const Vector3 look = follower->transform().forward();
    EXPECT_NEAR(Vector3::Dot(look, (focus - follower->transform().position()).normalized()), 1, 1e-4f);
    EXPECT_LT(look.z, 0);
}

// Thirty frames (0.5 s) catch the zoom on its way from 10 to 20, and seventy (1.17 s) are past the
// end, where it must be exactly 20.
TEST_F(PlayerMovementTest, ASightChangeTweensTheZoomOverASecond) {
    Build();
    auto* follower = GameObject::Create("Follower")->AddComponent<game::CameraPlayerFollower>();
    follower->zoom = 10;
    // This stat belongs to the test and not to the manager, so the handler is connected by hand
    // and taken off again at the end.
    Stat sight(10, Stat::Type::AttackRange);
    sight.UpdatedEvent.Add<&game::CameraPlayerFollower::OnSightUpdated>(follower);
    sight.SetStartingValue(20);
    Steps(30);
    EXPECT_GT(follower->zoom, 10);
    EXPECT_LT(follower->zoom, 20);
    Steps(40);
    EXPECT_FLOAT_EQ(follower->zoom, 20);
    sight.UpdatedEvent.Remove<&game::CameraPlayerFollower::OnSightUpdated>(follower);
}

}  // namespace

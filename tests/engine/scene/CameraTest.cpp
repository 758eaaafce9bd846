/*
 * Checks how a camera turns world points into viewport and screen points, which camera counts as
 * the main one, and how a brain drives a camera from virtual cameras. Projection tests set up the
 * camera and ask it directly, with no frame in between. The brain works during a frame, so its
 * test has to step the engine after each change before reading the camera. The expected numbers
 * assume a screen of 1080 by 2340.
 */
#include "platform/engine/scene/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/CameraRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

class CameraTest : public testing_support::EngineTest {
  protected:
    Camera* MakeCamera(const char* name, bool main) {
        GameObject* g = GameObject::Create(name);
        if (main) g->SetTag("MainCamera");
        return g->AddComponent<Camera>();
    }
};

// The tolerance is absolute for each component, so it is tight for pixel values in the hundreds.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(CameraTest, OrthographicProjection) {
    Camera* cam = MakeCamera("Cam", true);
    cam->orthographic = true;
    cam->orthographicSize = 10;
    cam->transform().SetPosition({0, 0, -10});
    // The orthographic size is half the visible height; the width follows from the screen's
    // aspect, here about 4.615.
    const float halfWidth = 10 * 1080.0f / 2340.0f;
    ExpectNear(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    // The third component is the distance in front of the camera: 5 - (-10) = 15. Screen points
    // keep it too and start at the bottom left corner.
    ExpectNear(cam->WorldToViewportPoint({halfWidth, 10, 5}), {1, 1, 15});
    ExpectNear(cam->WorldToScreenPoint({-halfWidth, -10, 0}), {0, 0, 10});
    ExpectNear(cam->WorldToScreenPoint({0, 5, 0}), {540, 0.75f * 2340, 10});
}

TEST_F(CameraTest, PerspectiveProjectionShrinksWithDistance) {
    Camera* cam = MakeCamera("Cam", true);
    cam->fieldOfView = 90;  // half height = distance
    ExpectNear(cam->WorldToViewportPoint({0, 10, 10}), {0.5f, 1, 10});
    // At distance 20 the half height is 20, so a point 10 up lies halfway from the centre to the
    // top: 0.5 + 0.5 * 10 / 20 = 0.75.
    ExpectNear(cam->WorldToViewportPoint({0, 10, 20}), {0.5f, 0.75f, 20});
}

TEST_F(CameraTest, ProjectionFollowsTheCamerasRotation) {
    Camera* cam = MakeCamera("Cam", true);
    cam->orthographic = true;
    cam->orthographicSize = 10;
    // Looking straight down from above: world +z is screen up.
    cam->transform().SetPositionAndRotation({0, 20, 0}, engine::Quaternion::Euler(90, 0, 0));
    ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 1, 20});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("Other", false);
    Camera* off = MakeCamera("Off", true);
    // This camera has the tag and comes before the expected one, so picking by tag alone would
    // return it.
    off->SetEnabled(false);
    Camera* main = MakeCamera("Main", true);
    EXPECT_EQ(Camera::main(), main);
}

TEST_F(CameraTest, BrainTakesTheLiveVirtualCameraWithTheHighestPriority) {
    Camera* cam = MakeCamera("Cam", true);
    // The brain belongs on the camera's own object; it writes the lens and pose of the winning
    // virtual camera there.
    cam->gameObject()->AddComponent<engine::CameraBrain>();
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({5, 0, 5});

    auto* low = GameObject::Create("Low")->AddComponent<engine::VirtualCamera>();
    low->priority = 1;
    low->lens.orthographicSize = 3;
    auto* high = GameObject::Create("High")->AddComponent<engine::VirtualCamera>();
    high->priority = 5;
    high->lens.orthographicSize = 7;
    high->follow = &target->transform();
    high->followOffset = {0, 10, -10};
    high->transform().SetRotation(engine::Quaternion::Euler(45, 0, 0));
    Step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
    // Target plus offset: (5, 0, 5) + (0, 10, -10). The rotation comes from the virtual camera's
    // own transform.
    ExpectNear(cam->transform().position(), {5, 10, -5});
    EXPECT_NEAR(engine::Quaternion::Angle(cam->transform().rotation(), engine::Quaternion::Euler(45, 0, 0)),
                0, 1e-2);

    high->lens.orthographicSize = 2.5f;  // set at run time
    target->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.5f);
    ExpectNear(cam->transform().position(), {0, 10, -10});

    engine::Destroy(high->gameObject());
    // Destruction takes effect at the end of a frame, so the first step may still use the high
    // camera; the second must fall back to the low one.
    Steps(2);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
}

}  // namespace

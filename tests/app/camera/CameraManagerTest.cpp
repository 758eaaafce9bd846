/*
 * Checks how CameraManager turns two-axis input into a horizontal world direction, how the main
 * camera is found, and how the zoom pulse moves the virtual camera's lens size. Build creates a
 * camera, a virtual camera with a lens size of 10 and a manager that points at both. ZoomCamera(2,
 * 1.5) takes the size from 10 to 5 in 0.75 s, holds it for 0.75 s and returns it in 0.75 s, and
 * the tests pick their moments along those 2.25 s.
 */
#include "app/camera/CameraManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using ovrel::CameraManager;

class CameraManagerTest : public testing_support::EngineTest {
  protected:
    CameraManager* manager = nullptr;
    engine::Camera* cam = nullptr;
    engine::VirtualCamera* gameCam = nullptr;

    void Build(engine::Quaternion rotation = engine::Quaternion::Euler(45, 45, 0)) {
        engine->Build([&] {
            engine::GameObject* camObject = engine::GameObject::Create("MainCamera");
            camObject->SetTag("MainCamera");
            camObject->transform().SetRotation(rotation);
            cam = camObject->AddComponent<engine::Camera>();
            cam->orthographic = true;
            gameCam = engine::GameObject::Create("GameCam")->AddComponent<engine::VirtualCamera>();
            gameCam->lens.orthographicSize = 10;
            manager = engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
            manager->mainCam = cam;
            manager->gameCam = gameCam;
        });
        Step();
    }
    float size() const { return gameCam->lens.orthographicSize; }
    // Steps at 60 fps for `seconds`.
    void Run(double seconds) { Steps(static_cast<int>(std::lround(seconds * 60))); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST_F(CameraManagerTest, InputIsTurnedToTheTiltedCamerasHorizontalAxes) {
    Build();
    // This is the sine and cosine of 45 degrees. With a yaw of 45 the camera's flattened forward
    // is (h, 0, h) and its right is (h, 0, -h), both of length 1 despite the downward tilt.
    const float h = std::sqrt(0.5f);
    ExpectNear(manager->ConvertToCameraRelativeInput({0, 1}), {h, 0, h});
    ExpectNear(manager->ConvertToCameraRelativeInput({1, 0}), {h, 0, -h});
    const Vector3 full = manager->ConvertToCameraRelativeInput({0.6f, 0.8f});
    EXPECT_NEAR(full.magnitude(), 1, 1e-5) << "its length follows the input's";
    EXPECT_EQ(full.y, 0);
}

TEST_F(CameraManagerTest, CameraLookingStraightDownGivesOnlyTheRightComponent) {
    // Forward points straight down and has no horizontal part left to normalise, so the input's 1
    // along it vanishes and only 0.5 to the right remains.
    Build(engine::Quaternion::Euler(90, 0, 0));
    ExpectNear(manager->ConvertToCameraRelativeInput({0.5f, 1}), {0.5f, 0, 0});
}

TEST_F(CameraManagerTest, MainCameraComesFromTheManagerElseTheEngine) {
    EXPECT_EQ(CameraManager::GetMainCamera(), nullptr);
    Build();
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    // The manager's field wins over the engine's choice. Only after the manager is gone does the
    // camera tagged MainCamera come back.
    manager->mainCam = other;
    EXPECT_EQ(CameraManager::GetMainCamera(), other);
    engine::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(CameraManager::GetMainCamera(), cam) << "without a manager, the engine's main camera";
}

TEST_F(CameraManagerTest, SetCameraZoomSetsTheLensSize) {
    Build();
    manager->SetCameraZoom(6.5f);
    EXPECT_EQ(size(), 6.5f);
}

class ZoomPulseTest : public CameraManagerTest, public testing::WithParamInterface<float> {};

TEST_P(ZoomPulseTest, PulseHalvesTheSizeAndRestoresItExactly) {
    Build();
    // At scale 0 the pulse must keep the same timing as at scale 1, which holds only if it runs on
    // unscaled time.
    engine::Time::SetTimeScale(GetParam());
    manager->ZoomCamera(2, 1.5f);
    Run(0.75);
    EXPECT_FLOAT_EQ(size(), 5);
    // This reaches 1.5 s, the very end of the hold, so the return must not have begun.
    Run(0.75);
    EXPECT_FLOAT_EQ(size(), 5) << "held for half the duration";
    Run(0.4);
    EXPECT_GT(size(), 5);
    EXPECT_LT(size(), 10);
    Run(0.35);
    // The comparison is exact on purpose, as a tiny remainder would add up over many pulses.
    EXPECT_EQ(size(), 10) << "back exactly after 1.5 x the duration";
    EXPECT_FALSE(manager->isPulsing());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ZoomPulseTest, testing::Values(1.0f, 0.0f));

TEST_F(CameraManagerTest, SecondPulseMidwayStillEndsAtTheOriginalSize) {
    Build();
    // During the zoom, during the hold and during the return.
    for (double at : {0.3, 1.0, 1.9}) {
        // Starting again at 0.3, 1.0 or 1.9 s interrupts the zoom, the hold or the return. The old
        // return was due at 1.5 s, so for 0.3 it would begin 1.2 s into the new pulse, and the
        // check at 1.45 s would see the size rise above 5.
        manager->ZoomCamera(2, 1.5f);
        Run(at);
        manager->ZoomCamera(2, 1.5f);
        Run(0.75);
        EXPECT_FLOAT_EQ(size(), 5) << "the new pulse aims at half the rest size, not half of now";
        Run(0.7);
        EXPECT_FLOAT_EQ(size(), 5) << "nothing of the old pulse pulls it back during the hold, " << at;
        Run(0.8);
        EXPECT_EQ(size(), 10) << at;
    }
}

TEST_F(CameraManagerTest, RepeatedPulsesNeverRatchetTheZoom) {
    Build();
    for (int i = 0; i < 20; ++i) {
        manager->ZoomCamera(2, 1.5f);
        // Seven frames are about 0.12 s, well inside the 0.75 s zoom, so every later call meets a
        // size between 10 and 5. If a pulse took that as its rest size, the final size would fall
        // below 10.
        Steps(7);
    }
    Run(3);
    EXPECT_EQ(size(), 10);
}

TEST_F(CameraManagerTest, ZoomAmountOfZeroOrLessIsRefused) {
    Build();
    // The amount divides the lens size, as 10 / 2 gives 5, so zero has no result and a negative
    // one would turn the size negative.
    manager->ZoomCamera(0, 1.5f);
    manager->ZoomCamera(-2, 1.5f);
    Run(1);
    EXPECT_EQ(size(), 10);
    EXPECT_EQ(log->Count(engine::LogType::Warning, "zoom amount must be above 0"), 2);
}

TEST_F(CameraManagerTest, DestroyingTheManagerMidPulseStopsIt) {
    Build();
    manager->ZoomCamera(2, 1.5f);
    Run(0.5);
    // The pulse is still zooming in at 0.5 s. The lens must stay where it is, because no tween may
    // outlive the manager that started it.
    engine::Destroy(manager->gameObject());
    Step();
    const float held = size();
    Run(3);
    EXPECT_EQ(size(), held);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(CameraManagerTest, DestroyingTheVirtualCameraMidPulseIsSafe) {
    Build();
    manager->ZoomCamera(2, 1.5f);
    Run(0.9);  // the return tween is waiting out its delay
    engine::Destroy(gameCam->gameObject());
    Run(3);
    // The pulse must also count as over, although its target is gone and the size can never get
    // back to 10.
    EXPECT_FALSE(manager->isPulsing());
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

}  // namespace

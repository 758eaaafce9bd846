/*
 * Loads the base scene into the fixture's engine, runs five steps and checks the input, camera and
 * audio singletons found through their static instances.
 */
#include <gtest/gtest.h>

#include "app/audio/GlobalAudioManager.h"
#include "app/camera/CameraManager.h"
#include "app/input/InputManager.h"
#include "app/input/JoystickManager.h"
#include "content/Game.h"
#include "tests/support/EngineFixture.h"

namespace {

class BaseSceneServicesTest : public testing_support::EngineTest {};

TEST_F(BaseSceneServicesTest, InputCameraAndAudioAreReadyInTheBaseScene) {
    content::RegisterGame(*engine);
    engine->LoadScene(content::kBaseScene);
    Steps(5);
    // These two are asserted, not expected, because the lines below dereference the joystick's
    // instance.
    ASSERT_TRUE(ovrel::InputManager::instance);
    ASSERT_TRUE(ovrel::JoystickManager::instance);
    EXPECT_TRUE(ovrel::JoystickManager::instance->isActive) << "the level has started";
    // The expected y works out at 0.18 * 2340 = 421.2.
    EXPECT_EQ(ovrel::JoystickManager::instance->cradle->position(), (engine::Vector3{540, 0.18f * 2340, 0}));

    engine::Camera* cam = ovrel::CameraManager::GetMainCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam, engine::Camera::main());
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->orthographicSize, ovrel::CameraManager::instance->gameCam->lens.orthographicSize);

    const auto& audio = *ovrel::GlobalAudioManager::instance;
    EXPECT_TRUE(audio.audioSources.front()->isPlaying()) << "the music starts with the scene";
    EXPECT_TRUE(audio.audioSources.front()->loop);
    EXPECT_FALSE(audio.IsMute());
    // Checked last, so that the registration, the scene load and all five steps fall under the
    // count.
    EXPECT_EQ(log->CountOf(engine::LogType::Warning) + log->CountOf(engine::LogType::Error), 0);
}

}  // namespace

/*
 * Takes the entry scene from its display settings to the first game scene. Start applies the frame
 * rate, vsync and sleep settings, then subscribes to the SDK initializer's launch event, whose
 * handler loads the scene. A flag set by that subscription tells OnDestroy whether there is a
 * handler to remove.
 */
#include "app/flow/EntrySceneHandler.h"

#include <cmath>
#include <limits>

#include "app/flow/SDKInitializer.h"
#include "kit/scenes/SceneLoader.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/Screen.h"

namespace ovrel {

void EntrySceneHandler::Awake() {
    MonoSingleton::Awake();
    // A stray stops here, so it is not kept across scene loads.
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());
}

std::optional<int> EntrySceneHandler::RefreshRateAsFrameRate() {
    const engine::RefreshRate r = engine::Screen::currentRefreshRate();
    // Dividing as doubles keeps the fraction until the final cast: 60000/1001 is about 59.94 and
    // returns 59. A zero denominator gives infinity or NaN, which the finite check below rejects.
    const double rate = static_cast<double>(r.numerator) / static_cast<double>(r.denominator);
    // Truncation keeps values in (-2^31 - 1, 2^31); anything else is undefined.
    if (!std::isfinite(rate) || rate <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0 ||
        rate >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0) {
        engine::Debug::LogWarning("EntrySceneHandler | The screen's refresh rate " +
                                  std::to_string(r.numerator) + "/" + std::to_string(r.denominator) +
                                  " is not a usable frame rate; the target frame rate stays unchanged.");
        return std::nullopt;
    }
    return static_cast<int>(rate);
}

void EntrySceneHandler::Start() {
    if (const auto fps = RefreshRateAsFrameRate()) engine::Application::SetTargetFrameRate(*fps);
    engine::QualitySettings::SetVSyncCount(0);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    SDKInitializer::instance->InitLaunchedEvent.Add<&EntrySceneHandler::OnSDKInitLaunched>(this);
    subscribed_ = true;
}

void EntrySceneHandler::OnDestroy() {
    if (!subscribed_) return;
    // The initializer may be gone before this object, so a missing one is accepted.
    if (SDKInitializer* init = SDKInitializer::instance.get())
        init->InitLaunchedEvent.Remove<&EntrySceneHandler::OnSDKInitLaunched>(this);
}

void EntrySceneHandler::OnSDKInitLaunched() {
    SceneLoader::LoadScene(FIRST_SCENE_INDEX, false);
}

}  // namespace ovrel

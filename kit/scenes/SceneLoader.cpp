/*
 * Changes scenes by one of two routes: through the live loader's routine, which hides the change
 * behind the mask, or directly when there is no loader or the screen is skipped. The handle in
 * activeLoadOperation keeps a second routine from starting while one runs. The routine raises the
 * canvas, closes the mask and loads, then opens the mask and lowers the canvas, putting back the
 * loading priority it changed.
 */
#include "kit/scenes/SceneLoader.h"

#include "kit/saves/SaveUtility.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"

#include <algorithm>

namespace ovrel {

using engine::Vector2;

namespace {
void LogMissingScene(int index) {
    // No new scene comes: an erase's barrier lifts here instead.
    ovrel::SaveUtility::EndEraseBarrier();
    engine::Debug::LogError("SceneLoader | There is no scene with build index " + std::to_string(index) +
                            "; the current scene stays.");
}
}  // namespace

void SceneLoader::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());
    // The authored size of the mask counts as its open size: LoadRoutine shrinks the mask from it
    // and later grows it back toward it.
    if (engine::RectTransform* mask = screenMask.get()) initialScreenMaskSize = mask->sizeDelta;
    visibility = GetComponentInChildren<CanvasVisibilityController>(true);
}

void SceneLoader::LoadScene(int index, bool skipLoadingScreen) {
    if (SceneLoader* loader = instance.get(); loader && !skipLoadingScreen) {
        loader->LoadSceneInternal(index);
        return;
    }
    if (!engine::SceneManager::HasScene(index)) {
        LogMissingScene(index);
        return;
    }
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(index);
}

void SceneLoader::LoadSceneInternal(int index) {
    // A load routine that was stopped before its end (its object switched off)
    // no longer counts, so the loader is never stuck.
    if (activeLoadOperation && activeLoadOperation.running()) {
        engine::Debug::LogWarning("There is an active load operation. Ignoring.");
        return;
    }
    activeLoadOperation = StartRoutine(LoadRoutine(index));
}

void SceneLoader::SetMaskSize(Vector2 size) {
    if (engine::RectTransform* mask = screenMask.get()) mask->sizeDelta = size;
}

void SceneLoader::SetFill(float value) {
    if (engine::Image* fill = progressFill.get()) fill->SetFillAmount(value);
}

engine::Routine SceneLoader::LoadRoutine(int index) {
    if (engine::SceneManager::GetActiveScene().buildIndex != 2) co_await engine::WaitForSecondsRealtime{0.5f};

    if (CanvasVisibilityController* v = visibility.get()) v->alpha.targetValue = 1;
    SetFill(0);
    // The priority belongs to the whole application, so the earlier value is kept here and set
    // again once loading ends.
    const engine::ThreadPriority previousPriority = engine::Application::backgroundLoadingPriority();
    engine::Application::SetBackgroundLoadingPriority(loadingPriority);
    float timer = 0;

    // Closing the mask.
    for (;;) {
        SetMaskSize(Vector2::Lerp(initialScreenMaskSize, Vector2::zero(), std::clamp(timer, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
        // Unscaled time lets the mask close even when the scene left the time scale at 0, as the
        // scale is reset only after this loop.
        timer += engine::Time::unscaledDeltaTime();
        if (timer >= 1) break;
    }

    engine::Time::SetTimeScale(1);
    // A missing index does not end the routine: after the log the mask opens again over the
    // current scene, the canvas fades out and the loader can take another request.
    if (engine::SceneManager::HasScene(index)) {
        const auto load = engine::SceneManager::LoadSceneAsync(index);
        while (load && !load->isDone) {
            SetFill(load->progress);
            co_await engine::NextFrame{};
        }
    } else {
        LogMissingScene(index);
    }

    SetFill(1);
    engine::Application::SetBackgroundLoadingPriority(previousPriority);
    engine::Resources::UnloadUnusedAssets();
    timer = 0;

    // Opening the mask.
    for (;;) {
        SetMaskSize(Vector2::Lerp(Vector2::zero(), initialScreenMaskSize, std::clamp(timer, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
        timer += engine::Time::unscaledDeltaTime();
        if (timer >= 1) break;
    }

    if (CanvasVisibilityController* v = visibility.get()) v->alpha.targetValue = 0;
    co_await engine::NextFrame{};
    // Cleared as the last step, so a request made while the mask is still opening is ignored like
    // one made during the load.
    activeLoadOperation = {};
}

}  // namespace ovrel

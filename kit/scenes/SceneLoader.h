#pragma once
// Changes the scene behind a loading screen: fades the loading canvas in,
// closes a screen mask over one second, loads the scene asynchronously while a
// fill image shows the progress, opens the mask over one second and fades the
// canvas out. A persistent singleton, so its routine survives the change.
#include "kit/core/MonoSingleton.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace ovrel {

class SceneLoader : public MonoSingleton<SceneLoader> {
  public:
    engine::ThreadPriority loadingPriority = engine::ThreadPriority::High;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::RectTransform> screenMask;
    engine::Vector2 initialScreenMaskSize{};
    engine::Ref<CanvasVisibilityController> visibility;
    engine::RoutineHandle activeLoadOperation;

    void Awake() override;

    // Loads the scene behind the loading screen when a live loader exists and
    // the screen is not skipped; otherwise at once, with time scale 1.
    static void LoadScene(int index, bool skipLoadingScreen = false);
    void LoadSceneInternal(int index);

  private:
    engine::Routine LoadRoutine(int index);
    void SetMaskSize(engine::Vector2 size);
    void SetFill(float value);
};

}  // namespace ovrel

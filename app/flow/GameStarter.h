#pragma once
// Starts the level: automatically after two frames, or on the first tap on its
// screen element.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace ovrel {

class GameStarter : public engine::MonoBehaviour, public engine::IPointerDownHandler {
  public:
    bool autoStart = false;
    bool readyToReceiveScreenTap = false;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& data) override;

  private:
    engine::Routine AutoStartRoutine();
    static void StartLevel();
};

}  // namespace ovrel

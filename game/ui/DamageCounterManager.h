#pragma once
// Floating damage numbers over hit enemies.
//
// For now the manager is the scene's singleton with its Show entry point,
// which records each call; the pooled damage texts that show the numbers on
// the canvas come with the rest of the presentation.
#include <vector>

#include "kit/core/MonoSingleton.h"
#include "platform/engine/core/Math.h"

namespace game {

class DamageCounterManager : public ovrel::MonoSingleton<DamageCounterManager> {
  public:
    struct ShowCall {
        float number = 0;
        engine::Vector3 worldPosition{};
        float size = 1;
    };

    // Shows `number` at `worldPosition` at scale `size`.
    void Show(float number, engine::Vector3 worldPosition, float size);

    const std::vector<ShowCall>& shown() const { return shown_; }

  private:
    std::vector<ShowCall> shown_;
};

}  // namespace game

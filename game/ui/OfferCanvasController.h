#pragma once
// Keeps the offer's canvas across scene loads, so the offer's timer runs on
// through the base and the dungeons.
#include "platform/engine/core/Component.h"

namespace game {

class OfferCanvasController : public engine::MonoBehaviour {
  public:
    void Start() override;
};

}  // namespace game

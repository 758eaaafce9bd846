#pragma once
// Shows a DisplayInfo on whichever of its icon, label and description are set.
#include "game/ui/DisplayInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class DisplayInfoVisual : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> description;

    void Display(const DisplayInfo& info);
};

}  // namespace game

#pragma once
// Shows the dungeon's chest progress, "opened/total", refreshed whenever the
// chest manager's count changes.
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class DungeonChestManager;

class ChestDisplayer : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Text> infoText;  // authored

    void Start() override;
    void OnDestroy() override;
    void Refresh();

  private:
    engine::Ref<DungeonChestManager> manager_;
};

}  // namespace game

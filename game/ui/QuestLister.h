#pragma once
// The quest panel: one card (the registered prefab questDisplayerPrefab,
// made under questDisplayerHolder) for each quest the manager adds, and the
// icon of the last one added. When the chain has ended the panel stops
// listening and its first canvas group goes to alpha 0 at once. Without a
// quest manager it logs that and shows nothing; destroyed, it leaves no
// handler on the manager.
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class QuestManager;
class QuestSO;

class QuestLister : public engine::MonoBehaviour {
  public:
    std::string questDisplayerPrefab;                     // authored: prefab name
    engine::Ref<engine::Transform> questDisplayerHolder;  // authored
    engine::Ref<engine::Image> questIcon;                 // authored, may be absent

    void Start() override;
    void OnDestroy() override;

  private:
    void OnQuestAdded(QuestSO& quest);
    void OnAllQuestsCompleted();
    void Unsubscribe();

    engine::Ref<QuestManager> manager_;
};

}  // namespace game

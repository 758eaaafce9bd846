/*
 * Formats quest and tutorial progress for the summary line, asking live objects first and falling
 * back to the saved records, so the fields stay meaningful in a scene without those objects.
 */
#include "apps/play/QuestSummary.h"

#include <sstream>

#include "game/quests/QuestManager.h"
#include "game/quests/TutorialManager.h"
#include "kit/saves/SaveUtility.h"
#include "kit/saves/ValueDatabase.h"
#include "platform/engine/core/Engine.h"

namespace play {

namespace {
int StoredClaims() {
    using Record = ovrel::ValueDatabase<bool>::SerializedData;
    // Pairs stored with false are not counted, and a missing record gives 0.
    const auto record = ovrel::SaveUtility::LoadFromDisk<Record>(game::QuestManager::SAVE_NAME);
    int n = 0;
    if (record)
        for (const auto& pair : record->data) n += pair.value ? 1 : 0;
    return n;
}

int TutorialStep() {
    if (const auto* live = engine::FindObjectOfType<game::TutorialManager>(true))
        return live->data.tutorialIndex;
    const auto record =
        ovrel::SaveUtility::LoadFromDisk<game::TutorialManager::Data>(game::TutorialManager::SAVE_NAME);
    return record ? record->tutorialIndex : 0;
}
}  // namespace

std::string QuestFields() {
    std::ostringstream s;
    const game::QuestManager* manager = game::QuestManager::instance.get();
    std::string names;
    // The comma goes before each name but the first, so A and B give "A,B" and no quests leave the
    // string empty.
    if (manager)
        for (const auto& q : manager->GetCurrentQuests()) names += (names.empty() ? "" : ",") + q->name;
    s << " quests=" << (names.empty() ? "-" : names);
    s << " claimed=" << (manager ? manager->CompletedCount() : StoredClaims());
    const int step = TutorialStep();
    // Steps below kDoneIndex are printed as numbers; that index and later ones print as "done".
    s << " tutorial=" << (step >= game::TutorialManager::kDoneIndex ? "done" : std::to_string(step));
    return s.str();
}

}  // namespace play

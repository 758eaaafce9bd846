/*
 * Feeds the quest's progress from the farm's running total of converted seeds, once at the start
 * and then at each converter event. The farm and converter are held from StartQuest until
 * Unsubscribe, which runs first in both StartQuest and ClaimQuest, so a restart does not add a
 * second handler.
 */
#include "game/quests/SeedQuestSO.h"

#include "game/base/FarmController.h"
#include "game/base/InteractableAccessor.h"
#include "game/base/SeedConverter.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void SeedQuestSO::StartQuest() {
    Unsubscribe();
    const InteractableAccessor* accessor = InteractableAccessor::instance.get();
    if (!accessor) return ReportMissing("InteractableAccessor");
    FarmController* farm = accessor->farmController.get();
    if (!farm) return ReportMissing("FarmController");
    SeedConverter* converter = farm->GetComponentInChildren<SeedConverter>(true);
    if (!converter) return ReportMissing("SeedConverter");
    farmController = farm;
    seedConverter = converter;
    converter->SeedCovertedEvent.Add<&SeedQuestSO::OnSeedConverted>(this);
    // The total is absolute, so seeds converted earlier count at once: a farm at 4 starts the
    // quest at 4.
    UpdateQuestProgress(farm->GetTotalConvertedSeedCount());
}

void SeedQuestSO::ClaimQuest() {
    Unsubscribe();
    QuestSO::ClaimQuest();
}

void SeedQuestSO::OnSeedConverted() {
    if (const FarmController* farm = farmController.get())
        UpdateQuestProgress(farm->GetTotalConvertedSeedCount());
}

void SeedQuestSO::Unsubscribe() {
    // The handler goes first, since the converter is reached through the reference cleared next.
    if (SeedConverter* converter = seedConverter.get()) converter->SeedCovertedEvent.RemoveAll(this);
    seedConverter.Reset();
    farmController.Reset();
}

}  // namespace game

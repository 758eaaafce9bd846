/*
 * Runs a saved sequence of steps driven by events. An Enter method points the arrow, subscribes to
 * its source and tests whether the step is already met; the matching Check method unsubscribes and
 * calls ProgressTutorial, which saves and enters the next step. The private references also record
 * which subscriptions are live, so Unsubscribe can undo them at any point. LateUpdate runs apart
 * from the steps and follows whatever tutorialTarget PointAtTutorial stored last.
 */
#include "game/quests/TutorialManager.h"

#include <string>

#include "app/camera/CameraManager.h"
#include "game/base/FarmController.h"
#include "game/base/FarmSlot.h"
#include "game/base/InteractableAccessor.h"
#include "game/base/SeedConverter.h"
#include "game/dungeon/CenterCrystal.h"
#include "game/economy/StatisticManager.h"
#include "game/player/PlayerAccessor.h"
#include "game/quests/QuestManager.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/scene/Camera.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace tw = engine::tween;
using engine::Vector3;

namespace {
// Heights above the target at which the arrow's bob starts, one per step. With kBobHeight 1 the
// gem arrow moves between 5 and 6 above the crystal.
constexpr float kGemDistance = 5;
constexpr float kSeedDistance = 3;
constexpr float kSlotDistance = 2;
constexpr float kBobHeight = 1;
constexpr float kBobSeconds = 1;

// LateUpdate calls this frame after frame, so SetActive is left out when the state already
// matches.
void SetActiveIfChanged(engine::GameObject& g, bool on) {
    if (g.activeSelf() != on) g.SetActive(on);
}
}  // namespace

void TutorialManager::Start() {
    // The result is not checked: the step used is whatever data holds after the call, and its
    // initializer is 0.
    ovrel::SaveUtility::TryLoadFromDisk(SAVE_NAME, data);
    // A negative step would reach the default case of UpdateTutorial and finish the tutorial, so
    // -1 becomes 0. A step of 3 or more is kept and means done.
    if (data.tutorialIndex < 0) {
        engine::Debug::LogError("TutorialManager: the record \"Tutorial\" holds step " +
                                    std::to_string(data.tutorialIndex) + "; it starts at step 0",
                                this);
        data.tutorialIndex = 0;
    }
    if (engine::Transform* pointer = tutorialPointer.get()) {
        if (PlayerAccessor* player = PlayerAccessor::instance.get()) {
            pointer->SetParent(&player->transform(), false);
            pointer->SetLocalPosition(Vector3::zero());
            pointer->SetLocalRotation(engine::Quaternion::identity());
        } else {
            engine::Debug::LogError("TutorialManager: no player; the pointer stays where it is", this);
        }
    }
    QuestManager* quests = QuestManager::instance.get();
    if (!quests) {
        engine::Debug::LogError("TutorialManager: no QuestManager; the tutorial does not start", this);
        return;
    }
    // Kept so that the handler is later removed from the same manager it was added to.
    questManager_ = quests;
    quests->QuestAddedEvent.Add<&TutorialManager::OnQuestAdded>(this);
}

// Runs once: the handler is removed before the step is entered, so quests added later do not enter
// it again and subscribe twice.
void TutorialManager::OnQuestAdded(QuestSO&) {
    if (QuestManager* quests = questManager_.get()) quests->QuestAddedEvent.RemoveAll(this);
    questManager_.Reset();
    UpdateTutorial();
}

// Enters the step in data.tutorialIndex. A step already met calls ProgressTutorial, which comes
// back here, so the calls can nest: with all three conditions met, steps 0, 1, 2 and 3 run in one
// chain.
void TutorialManager::UpdateTutorial() {
    const int step = data.tutorialIndex;
    engine::Trace::Write(
        step >= kDoneIndex ? std::string("tutorial step: done") : "tutorial step: " + std::to_string(step),
        this);
    // An index outside 0 to 2 finishes, so a record of 7 acts like 3.
    switch (step) {
        case 0:
            return EnterGemStep();
        case 1:
            return EnterSeedStep();
        case 2:
            return EnterFarmSlotStep();
        default:
            return Finish();
    }
}

// Saves the new index before entering the next step, because that step may advance further or
// destroy this object.
void TutorialManager::ProgressTutorial() {
    data.tutorialIndex += 1;
    ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
    UpdateTutorial();
}

// Returns null after logging which link is missing, the accessor or its farm; the callers then
// return without subscribing.
FarmController* TutorialManager::Farm(const char* step) {
    const InteractableAccessor* accessor = InteractableAccessor::instance.get();
    FarmController* farm = accessor ? accessor->farmController.get() : nullptr;
    if (!farm)
        engine::Debug::LogError(std::string("TutorialManager: no ") +
                                    (accessor ? "FarmController" : "InteractableAccessor") + "; the " + step +
                                    " step waits",
                                this);
    return farm;
}

void TutorialManager::EnterGemStep() {
    // Without a current quest the target keeps its earlier value, 0 by default, which a total of 0
    // already meets.
    const QuestManager* quests = QuestManager::instance.get();
    if (quests && !quests->GetCurrentQuests().empty())
        gemTutorialTarget = quests->GetCurrentQuests().front()->questRequirement;
    const InteractableAccessor* accessor = InteractableAccessor::instance.get();
    CenterCrystal* crystal = accessor ? accessor->GetComponentInChildren<CenterCrystal>(true) : nullptr;
    // A missing crystal costs only the arrow and pointer target; the gem count below is still
    // watched.
    if (crystal) {
        PointAtTutorial(crystal->transform(), kGemDistance);
    } else {
        engine::Debug::LogError(std::string("TutorialManager: no ") +
                                    (accessor ? "CenterCrystal" : "InteractableAccessor") +
                                    "; nothing is shown",
                                this);
    }
    StatisticManager* stats = StatisticManager::instance.get();
    if (!stats) {
        engine::Debug::LogError("TutorialManager: no StatisticManager; the gem step waits", this);
        return;
    }
    statistics_ = stats;
    stats->ResourceAddedEvent.Add<&TutorialManager::CheckGemTutorial>(this);
    // A total already at the goal, say 60 against 50, advances here without waiting for a gain.
    // statistics_ must be set by now, as the check returns early without it.
    CheckGemTutorial(ResourceType::Gem);
}

void TutorialManager::CheckGemTutorial(ResourceType type) {
    StatisticManager* stats = statistics_.get();
    // Gains of other resources are ignored, and an empty statistics_ means that nothing is being
    // watched.
    if (type != ResourceType::Gem || !stats) return;
    if (stats->GetTotalResourceAmount(ResourceType::Gem) < gemTutorialTarget) return;
    // Removed before ProgressTutorial, so a gem gain during a later step cannot advance the
    // tutorial again.
    stats->ResourceAddedEvent.RemoveAll(this);
    statistics_.Reset();
    ProgressTutorial();
}

void TutorialManager::EnterSeedStep() {
    FarmController* farm = Farm("seed");
    if (!farm) return;
    // Tested before the arrow is moved or a handler added, so a met seed step leaves nothing to
    // undo.
    if (farm->GetTotalConvertedSeedCount() > 0) return ProgressTutorial();
    SeedConverter* converter = farm->GetComponentInChildren<SeedConverter>(true);
    if (!converter) {
        engine::Debug::LogError("TutorialManager: no SeedConverter; the seed step waits", this);
        return;
    }
    PointAtTutorial(converter->transform(), kSeedDistance);
    converter_ = converter;
    converter->SeedCovertedEvent.Add<&TutorialManager::CheckSeedTutorial>(this);
}

// Reads no count: the event itself shows that a seed was converted.
void TutorialManager::CheckSeedTutorial() {
    if (SeedConverter* converter = converter_.get()) converter->SeedCovertedEvent.RemoveAll(this);
    converter_.Reset();
    ProgressTutorial();
}

// Points at slot 0 but listens to all slots, since planting in any of them completes the step.
// farm_ is stored first because both the check and the unsubscribing work through it.
void TutorialManager::EnterFarmSlotStep() {
    FarmController* farm = Farm("plant");
    if (!farm) return;
    farm_ = farm;
    FarmSlot* first = farm->GetFarmSlot(0);
    if (first) PointAtTutorial(first->transform(), kSlotDistance);
    for (const auto& slot : farm->farmSlots)
        if (slot) slot->FarmSlotStateChangedEvent.Add<&TutorialManager::CheckFarmSlotTutorial>(this);
    // The slot passed only fills the handler's parameter; the check scans the whole farm. It comes
    // after the subscriptions so that success removes all of them.
    if (first) CheckFarmSlotTutorial(*first);
}

// Stops at the first Active slot. Success clears farm_, so a further call returns early.
void TutorialManager::CheckFarmSlotTutorial(FarmSlot&) {
    const FarmController* farm = farm_.get();
    if (!farm) return;
    bool planted = false;
    for (int i = 0; i < farm->GetTotalFarmSlotCount() && !planted; ++i)
        planted = farm->GetFarmSlotState(i) == FarmSlot::State::Active;
    if (!planted) return;
    UnsubscribeSlots();
    ProgressTutorial();
}

// Does nothing while farm_ is empty, so it can be called at any step; empty slots are skipped as
// they were when subscribing.
void TutorialManager::UnsubscribeSlots() {
    if (const FarmController* farm = farm_.get())
        for (const auto& slot : farm->farmSlots)
            if (slot) slot->FarmSlotStateChangedEvent.RemoveAll(this);
    farm_.Reset();
}

// Handlers go first, so no event can start another step during the teardown. The arrow's tween
// loops without end and has to be killed, and the pointer is moved from the player back under this
// object before that object is destroyed.
void TutorialManager::Finish() {
    Unsubscribe();
    if (engine::Transform* arrow = interactableArrow.get()) tw::Tweens::Kill(arrow, false);
    if (engine::Transform* pointer = tutorialPointer.get()) pointer->SetParent(&transform());
    tutorialTarget.Reset();
    engine::Destroy(gameObject());
}

// Stores the target even without an arrow, because the pointer in LateUpdate uses it too. The
// previous bob is ended before the arrow is placed, or it would go on writing the height.
void TutorialManager::PointAtTutorial(engine::Transform& target, float pointDistance) {
    tutorialTarget = &target;
    engine::Transform* arrow = interactableArrow.get();
    if (!arrow) return;
    tw::Tweens::Kill(arrow, true);
    arrow->SetPosition(target.position() + Vector3{0, pointDistance, 0});
    // The end height is taken from the new position, so this must follow SetPosition: a target at
    // height 2 with distance 3 makes the arrow swing between 5 and 6, one second each way.
    tw::MoveY(*arrow, arrow->position().y + kBobHeight, kBobSeconds)
        ->SetLoops(-1, tw::LoopType::Yoyo)
        .SetEase(tw::Ease::Linear);
}

void TutorialManager::LateUpdate() {
    if (engine::Transform* arrow = interactableArrow.get()) {
        if (const engine::Camera* camera = ovrel::CameraManager::GetMainCamera()) {
            // The reversed camera direction gives the arrow the same facing wherever it stands in
            // the view.
            arrow->SetRotation(engine::Quaternion::LookRotation(-camera->transform().forward()));
        } else if (!cameraMissingLogged_) {
            // The flag is not cleared again, so a camera that stays away logs one error instead of
            // one per frame.
            cameraMissingLogged_ = true;
            engine::Debug::LogError("TutorialManager: no main camera; the arrow keeps its facing", this);
        }
    }
    engine::Transform* pointer = tutorialPointer.get();
    if (!pointer) return;
    const engine::Transform* target = tutorialTarget.get();
    SetActiveIfChanged(*pointer->gameObject(), target != nullptr);
    if (!target) return;
    Vector3 player{};
    if (!PlayerAccessor::TryGetPosition(player)) {
        if (!playerMissingLogged_) {
            playerMissingLogged_ = true;
            engine::Debug::LogError("TutorialManager: no player; the pointer does not turn", this);
        }
        return;
    }
    const Vector3 t = target->position();
    // Height is dropped so that the pointer stays level. A player at (1, 0, 1) and a target at (4,
    // 5, 5) give d = (3, 0, 4), distance 5 and direction (0.6, 0, 0.8).
    const Vector3 d{t.x - player.x, 0, t.z - player.z};
    const float distance = d.magnitude();
    // At distance 0 there is no direction: the pointer keeps its facing.
    if (distance > 0) pointer->SetRotation(engine::Quaternion::LookRotation(d / distance));
    const bool shown = distance > kShowDistance;
    // Only the children are switched here, while the pointer object itself depends on having a
    // target. At exactly 3 units the children are hidden.
    for (engine::Transform* child : pointer->children()) SetActiveIfChanged(*child->gameObject(), shown);
}

// Covers destruction in the middle of a step; after Finish the references are already empty and
// this changes nothing.
void TutorialManager::OnDestroy() {
    Unsubscribe();
}

// Each reference is tested and then cleared, so a second call is harmless.
void TutorialManager::Unsubscribe() {
    if (QuestManager* quests = questManager_.get()) quests->QuestAddedEvent.RemoveAll(this);
    questManager_.Reset();
    if (StatisticManager* stats = statistics_.get()) stats->ResourceAddedEvent.RemoveAll(this);
    statistics_.Reset();
    if (SeedConverter* converter = converter_.get()) converter->SeedCovertedEvent.RemoveAll(this);
    converter_.Reset();
    UnsubscribeSlots();
}

}  // namespace game

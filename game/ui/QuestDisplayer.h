#pragma once
// One quest's card: its description, "<progress>/<goal>" and a slider that
// eases to progress / goal over 0.3 s (full for a goal of 0 or less; the
// slider stops at its maximum past the goal). Once the quest reaches its
// goal the card plays its pick-up effect, claims the quest 1 s of game time
// later and destroys itself. A destroyed card leaves no handler on its quest.
#include <cstdint>
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Slider.h"

namespace game {

class QuestSO;

class QuestDisplayer : public engine::MonoBehaviour {
  public:
    static constexpr float kSliderSeconds = 0.3f;
    static constexpr float kClaimDelay = 1.0f;

    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::ParticleSystem> pickUp;
    engine::Ref<engine::Slider> slider;
    std::shared_ptr<QuestSO> displayedQuest;

    void Start() override;
    void OnDestroy() override;

    void DisplayQuest(const std::shared_ptr<QuestSO>& quest);
    void ClaimQuest();

    // The slider's goal for a progress: progress / goal, 1 for a goal of 0 or less.
    static float Fraction(std::int32_t progress, std::int32_t goal);

  private:
    void OnQuestProgressUpdated(std::int32_t value);
    void OnQuestCompleted(QuestSO& quest);
    engine::Routine ClaimRoutine();
};

}  // namespace game

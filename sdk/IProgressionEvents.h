/*
 * Abstract interface through which the game reports progress without depending on the facade's
 * concrete class.
 */
#pragma once
// The game's progression events, as the facade offers them.
#include <string>

namespace Orv::TrevicSDK::Runtime::_Trevic::EventStructure {

class IProgressionEvents {
  public:
    virtual ~IProgressionEvents() = default;
    // Complete and fail need the same number as the start: the facade's implementation names its
    // frame-rate tracker after it, "Level7_FPS" for 7.
    virtual void LevelStart(int level) = 0;
    virtual void LevelComplete(int level) = 0;
    virtual void LevelFail(int level) = 0;
    virtual void TutorialStart(const std::string& tutorialName) = 0;
    virtual void TutorialComplete(const std::string& tutorialName) = 0;
    virtual void AreaUnlocked(const std::string& areaName) = 0;
    virtual void CharacterUnlocked(const std::string& characterName) = 0;
    virtual void FeatureUnlocked(const std::string& featureName) = 0;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic::EventStructure

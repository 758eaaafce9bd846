#pragma once
// The facade's standard analytics events, which every analytics adapter
// handles with members of the same names: one place registers them, each bound
// to the adapter so that it drops out once destroyed.
#include "sdk/Trevic.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

template <class Adapter>
void AddStandardAnalyticsHandlers(Adapter* adapter) {
    using A = Adapter;
    Trevic::ActionsAnalyticsLevelStart.Add(adapter, &A::LevelStart);
    Trevic::ActionsAnalyticsLevelComplete.Add(adapter, &A::LevelComplete);
    Trevic::ActionsAnalyticsLevelFail.Add(adapter, &A::LevelFail);
    Trevic::ActionsAnalyticsMinutePlayed.Add(adapter, &A::MinutePlayed);
    Trevic::ActionsAnalyticsFirstInterstitial.Add(adapter, &A::FirstInterstitial);
    Trevic::ActionsAnalyticsFirstBanner.Add(adapter, &A::FirstBanner);
    Trevic::ActionsAnalyticsFirstRewarded.Add(adapter, &A::FirstRewarded);
    Trevic::ActionsAnalyticsFirstPurchase.Add(adapter, &A::FirstPurchase);
    Trevic::ActionsAnalyticsTutorialStart.Add(adapter, &A::TutorialStart);
    Trevic::ActionsAnalyticsTutorialComplete.Add(adapter, &A::TutorialComplete);
    Trevic::ActionsAnalyticsGameEconomyChanged.Add(adapter, &A::GameEconomyChanged);
    Trevic::ActionsAnalyticsAreaUnlocked.Add(adapter, &A::AreaUnlock);
    Trevic::ActionsAnalyticsCharacterUnlocked.Add(adapter, &A::CharacterUnlock);
    Trevic::ActionsAnalyticsFeatureUnlocked.Add(adapter, &A::FeatureUnlock);
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic

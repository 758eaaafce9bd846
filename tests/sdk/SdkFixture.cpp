/*
 * Subscribes numbered recorders to the facade's analytics hooks, so that tests can compare the
 * calls that arrive with plain strings. Each recorder turns its arguments into one line and
 * appends it to the fixture's journal. All of them share that journal, so the order of its entries
 * is the order of the calls. The recorders keep a pointer to the fixture, so the hooks must not
 * fire after it is gone.
 */
#include "tests/sdk/SdkFixture.h"

namespace sdk_tests {

void SdkTest::RecordAnalyticsHooks(int handlers) {
    for (int h = 0; h < handlers; ++h) {
        const std::string who = std::to_string(h) + ":";
        // Each subscriber stores its own copy of this lambda, and the prefix is held by value
        // because the local string ends with its pass of the loop.
        auto rec = [this, who](const std::string& line) { journal.push_back(who + line); };
        Trevic::ActionsAnalyticsCustomEvent.Add([rec](const std::string& key, float value) {
            // JSON output keeps 1.5 as 1.5, where std::to_string would give 1.500000, and writes
            // NaN as null.
            rec("CustomEvent|" + key + "|" + nlohmann::json(value).dump());
        });
        Trevic::ActionsAnalyticsCustomEventDictionary.Add(
            [rec](const std::string& key, const TrevicParameters& p) {
                rec("CustomEventDictionary|" + key + "|" + p.dump());
            });
        Trevic::ActionsAnalyticsLevelStart.Add([rec](int l) { rec("LevelStart|" + std::to_string(l)); });
        Trevic::ActionsAnalyticsLevelComplete.Add(
            [rec](int l) { rec("LevelComplete|" + std::to_string(l)); });
        Trevic::ActionsAnalyticsLevelFail.Add([rec](int l) { rec("LevelFail|" + std::to_string(l)); });
        Trevic::ActionsAnalyticsMinutePlayed.Add([rec](int m) { rec("MinutePlayed|" + std::to_string(m)); });
        Trevic::ActionsAnalyticsTutorialStart.Add([rec](const std::string& s) { rec("TutorialStart|" + s); });
        Trevic::ActionsAnalyticsTutorialComplete.Add(
            [rec](const std::string& s) { rec("TutorialComplete|" + s); });
        Trevic::ActionsAnalyticsFirstRewarded.Add([rec](const std::string& s) { rec("FirstRewarded|" + s); });
        Trevic::ActionsAnalyticsFirstPurchase.Add([rec](const std::string& s) { rec("FirstPurchase|" + s); });
        Trevic::ActionsAnalyticsAreaUnlocked.Add([rec](const std::string& s) { rec("AreaUnlocked|" + s); });
        Trevic::ActionsAnalyticsCharacterUnlocked.Add(
            [rec](const std::string& s) { rec("CharacterUnlocked|" + s); });
        Trevic::ActionsAnalyticsFeatureUnlocked.Add(
            [rec](const std::string& s) { rec("FeatureUnlocked|" + s); });
        Trevic::ActionsAnalyticsFirstInterstitial.Add([rec] { rec("FirstInterstitial|"); });
        Trevic::ActionsAnalyticsFirstBanner.Add([rec] { rec("FirstBanner|"); });
        Trevic::ActionsAnalyticsGameEconomyChanged.Add(
            [rec](const std::string& key, int amount, const std::string& type, const std::string& where) {
                rec("GameEconomyChanged|" + key + "|" + std::to_string(amount) + "|" + type + "|" + where);
            });
        Trevic::ActionAnalyticsPerformance.Add(
            [rec](const std::string& type, const std::string& id, const TrevicRecords& data) {
                // Only the number of records is journaled, not their contents.
                rec("Performance|" + type + "|" + id + "|" + std::to_string(data.size()));
            });
    }
}

}  // namespace sdk_tests

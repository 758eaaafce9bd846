/*
 * Compares the stored save version with the current one, runs the converters in between and then
 * stores the new state. Awake fills versionInfo first, because ConvertAndStore both reads it and
 * writes the preference keys it was derived from. The static getters can be called without a live
 * instance and then fall back to default values or the stored date.
 */
#include "kit/version/GameVersionHandler.h"

#include <exception>
#include <string>

#include "platform/engine/io/Prefs.h"

namespace ovrel {

namespace prefs = engine::PlayerPrefs;

GameVersionHandler::GameVersionHandler() {
    converterDict[0] = [] {};
    converterDict[1] = [] {};
}

void GameVersionHandler::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());

    const int stored = prefs::GetInt(VERSION_KEY, 0);
    versionInfo.wasUpdated = stored < CURRENT_VERSION;
    // Must be read before ConvertAndStore, which writes the install date and would make every
    // start look like a later one.
    versionInfo.firstInstall = !prefs::HasKey(INSTALL_DATE_KEY);
    versionInfo.loadedVersion = stored;
    versionInfo.currentVersion = CURRENT_VERSION;

    try {
        ConvertAndStore();
    } catch (const std::exception& e) {
        logger.LogError(std::string("Save conversion failed, it will be tried again at the next start: ") +
                        e.what());
    } catch (...) {
        logger.LogError("Save conversion failed, it will be tried again at the next start.");
    }
}

void GameVersionHandler::ConvertAndStore() {
    if (versionInfo.wasUpdated) {
        logger.LogWarning("Update detected, we'll try to convert saves...");
        // Only the registered versions in [loaded, current): the same steps as
        // counting through every version, without walking a huge gap.
        const auto end = converterDict.lower_bound(CURRENT_VERSION);
        // Both bounds use lower_bound, so the range includes the loaded version and excludes the
        // current one: going from 0 to 2 would run converters 0 and 1.
        for (auto it = converterDict.lower_bound(versionInfo.loadedVersion); it != end; ++it) {
            logger.LogWarning("Running converter for version " + std::to_string(it->first) + "...");
            if (it->second) it->second();
        }
        logger.LogWarning("Saves converted from " + std::to_string(versionInfo.loadedVersion) + " to " +
                          std::to_string(CURRENT_VERSION) + ".");
    }
    if (!prefs::HasKey(INSTALL_DATE_KEY))
        prefs::SetString(INSTALL_DATE_KEY, engine::WallClock::Now().ToIso8601());
    // Reached only when no converter threw, so after a failure the old version stays stored and
    // the next start detects the update again.
    prefs::SetInt(VERSION_KEY, CURRENT_VERSION);
}

GameVersionHandler::Info GameVersionHandler::GetVersionInfo() {
    const GameVersionHandler* live = instance.get();
    return live ? live->versionInfo : Info{};
}

engine::DateTime GameVersionHandler::GetInstallDate() {
    if (prefs::HasKey(INSTALL_DATE_KEY)) {
        if (auto parsed = engine::DateTime::ParseIso8601(prefs::GetString(INSTALL_DATE_KEY))) return *parsed;
    }
    return engine::WallClock::Now();
}

}  // namespace ovrel

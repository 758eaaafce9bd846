#pragma once
// Records in the preference store which save version the game last ran with
// and when it was first installed, and converts old saves when the version
// changes. A persistent singleton of the entry scene.
//
// At creation (Awake), unless stray: reads the stored version (0 when none)
// and whether an install date is stored, fills versionInfo, and when the
// stored version is older than CURRENT_VERSION logs
// "GameVersionHandler | Update detected, we'll try to convert saves...", runs
// the converter registered for each version from the stored one up to
// CURRENT_VERSION - 1 in ascending order (logging "Running converter for
// version v..." before each; versions without one are skipped) and logs
// "Saves converted from a to b.". Then it stores the install date (the
// current local time in ISO 8601, "2026-12-30T06:16:54", when none is stored;
// a stored text is left exactly as it is) and CURRENT_VERSION.
//
// A converter that throws stops those steps: the error is logged, neither key
// is written, and the conversion is tried again at the next start.
// versionInfo does not change after creation.
#include <functional>
#include <map>

#include "kit/core/MonoSingleton.h"
#include "kit/core/NamedLogger.h"
#include "platform/engine/io/WallClock.h"

namespace ovrel {

class GameVersionHandler : public MonoSingleton<GameVersionHandler> {
  public:
    using SaveConverterDelegate = std::function<void()>;

    struct Info {
        // The stored version is lower than CURRENT_VERSION.
        bool wasUpdated = false;
        // No install date was stored when the game started.
        bool firstInstall = false;
        // The stored version (0 when none was stored).
        int loadedVersion = 0;
        int currentVersion = 0;
    };

    static constexpr int CURRENT_VERSION = 0;
    static constexpr const char* VERSION_KEY = "ovrel_game_version";
    static constexpr const char* INSTALL_DATE_KEY = "ovrel_install_date";

    NamedLogger logger{"GameVersionHandler"};
    Info versionInfo{};
    // Converter of version v: turns saves of version v into version v + 1.
    std::map<int, SaveConverterDelegate> converterDict;

    GameVersionHandler();
    void Awake() override;

    // The live instance's versionInfo, or every field false / 0 without one.
    static Info GetVersionInfo();
    // The stored install date, or the current local date and time when none
    // is stored or the stored text cannot be read as a date.
    static engine::DateTime GetInstallDate();

  private:
    void ConvertAndStore();
};

}  // namespace ovrel

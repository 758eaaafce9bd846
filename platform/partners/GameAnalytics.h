#pragma once
// Our stand-in of the GameAnalytics SDK: as much of it as the game and the
// SDK's adapter call. Every call is recorded in a journal that tests read,
// as "<Call> <arguments>" (flags as True / False).
//
// Initialize sets the "initialisation called" flag (a test may set it
// directly). An event is submitted only once Initialize has run and while
// event submission is on (the default); any other event is journaled with
// " (not submitted)" after it. The settings' three submission switches
// (errors, average and critical frame rate) start on. The SDK's own
// components (GameAnalyticsObject, GameAnalyticsSpecialEvents) carry no
// behaviour: the adapter only looks them up. Main thread only; the engine's
// static reset clears it all.
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine::partners {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class GameAnalyticsObject final : public MonoBehaviour {};
class GameAnalyticsSpecialEvents final : public MonoBehaviour {};

class GameAnalytics {
  public:
    static bool IsInitializeCalled();
    static void SetInitializeCalled(bool called);
    // Records "Initialize" and sets the flag.
    static void Initialize();
    // Records "SetEnabledEventSubmission <flag>".
    static void SetEnabledEventSubmission(bool enabled);
    static bool eventSubmissionEnabled();
    // Records "SetCustomId <id>".
    static void SetCustomId(const std::string& id);
    // Records "NewProgressionEvent <status> <part>[ <part>]".
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& part1);
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& part1,
                                    const std::string& part2);
    // Records "NewDesignEvent <eventName>[ <value>]".
    static void NewDesignEvent(const std::string& eventName);
    static void NewDesignEvent(const std::string& eventName, float value);

    // The settings' submission switches; each records "Set<Name> <flag>".
    static void SetSubmitErrors(bool on);
    static void SetSubmitFpsAverage(bool on);
    static void SetSubmitFpsCritical(bool on);
    static bool submitErrors();
    static bool submitFpsAverage();
    static bool submitFpsCritical();

    static const char* ToString(GAProgressionStatus status);
    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners

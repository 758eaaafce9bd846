#pragma once
// Our stand-in of the Facebook SDK: as much of it as the game and the SDK's
// adapter call. Every call is recorded in a journal that tests read, as
// "<Call> <arguments>" (flags as True / False).
//
// Init answers in the next web phase: it sets the "initialised" flag (unless
// a failed start is scripted) and calls the completion callback either way;
// its hide callback is kept and called by CoverGame, as when the SDK's own
// screens cover the game or leave it. The flag may also be set by a test.
// Main thread only; the engine's static reset clears it all.
#include <functional>
#include <string>
#include <vector>

namespace engine::partners {

class Facebook {
  public:
    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool isGameShown)>;

    static bool IsInitialized();
    static void SetInitialized(bool initialized);
    // Records "Init".
    static void Init(InitCallback onInit, HideCallback onHide);
    // Records "ActivateApp".
    static void ActivateApp();
    // Records "SetDataProcessingOptions <option,...> <country> <state>".
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    // Record "SetAutoLogAppEventsEnabled <flag>" and
    // "SetAdvertiserIDCollectionEnabled <flag>".
    static void SetAutoLogAppEventsEnabled(bool enabled);
    static void SetAdvertiserIDCollectionEnabled(bool enabled);

    // Scripting: the next starts fail (the flag stays false).
    static void SetInitFails(bool fails);
    // Calls the kept hide callback at once; false when Init never gave one.
    static bool CoverGame(bool isGameShown);

    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners

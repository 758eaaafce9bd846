/*
 * Journals analytics calls and marks the events that would not have been sent. Progression and
 * design events pass through one helper, which checks the initialisation and submission flags in
 * the shared State at the moment of the event. Nothing is delayed: Initialize takes effect at
 * once, so its order relative to the events decides how they are journaled.
 */
#include "platform/partners/GameAnalytics.h"

#include <charconv>
#include <cmath>

#include "platform/engine/core/StaticReset.h"
#include "platform/partners/JournalText.h"

namespace engine::partners {

using journal_text::Flag;

namespace {

struct State {
    bool initializeCalled = false;
    bool submission = true;
    // These three switches are only stored and read back; they do not affect how events are
    // journaled.
    bool submitErrors = true;
    bool submitFpsAverage = true;
    bool submitFpsCritical = true;
    std::vector<std::string> journal;
};
State& S() {
    static State state = [] {
        RegisterStaticReset([] { S() = State{}; });
        return State{};
    }();
    return state;
}

// Writes the shortest text that reads back as the same float: 0.1f gives 0.1, and 100000 gives
// 1e+05 because that is shorter than the plain digits. NaN and the infinities are handled first,
// since to_chars would spell them differently.
std::string Number(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

void Event(std::string entry) {
    State& s = S();
    // Both conditions must hold at this moment. A design event "a" with value 0.5 sent before
    // Initialize becomes "NewDesignEvent a 0.5 (not submitted)", and a later Initialize does not
    // change that entry.
    if (!s.initializeCalled || !s.submission) entry += " (not submitted)";
    s.journal.push_back(std::move(entry));
}

}  // namespace

bool GameAnalytics::IsInitializeCalled() {
    return S().initializeCalled;
}
// Changes the flag without a journal entry, unlike Initialize, so a test can set up the state
// unseen.
void GameAnalytics::SetInitializeCalled(bool called) {
    S().initializeCalled = called;
}
void GameAnalytics::Initialize() {
    S().journal.push_back("Initialize");
    S().initializeCalled = true;
}
void GameAnalytics::SetEnabledEventSubmission(bool enabled) {
    S().journal.push_back(std::string("SetEnabledEventSubmission ") + Flag(enabled));
    S().submission = enabled;
}
bool GameAnalytics::eventSubmissionEnabled() {
    return S().submission;
}
void GameAnalytics::SetCustomId(const std::string& id) {
    S().journal.push_back("SetCustomId " + id);
}
void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& part1) {
    Event(std::string("NewProgressionEvent ") + ToString(status) + " " + part1);
}
void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& part1,
                                        const std::string& part2) {
    Event(std::string("NewProgressionEvent ") + ToString(status) + " " + part1 + " " + part2);
}
void GameAnalytics::NewDesignEvent(const std::string& eventName) {
    Event("NewDesignEvent " + eventName);
}
void GameAnalytics::NewDesignEvent(const std::string& eventName, float value) {
    Event("NewDesignEvent " + eventName + " " + Number(value));
}
void GameAnalytics::SetSubmitErrors(bool on) {
    S().journal.push_back(std::string("SetSubmitErrors ") + Flag(on));
    S().submitErrors = on;
}
void GameAnalytics::SetSubmitFpsAverage(bool on) {
    S().journal.push_back(std::string("SetSubmitFpsAverage ") + Flag(on));
    S().submitFpsAverage = on;
}
void GameAnalytics::SetSubmitFpsCritical(bool on) {
    S().journal.push_back(std::string("SetSubmitFpsCritical ") + Flag(on));
    S().submitFpsCritical = on;
}
bool GameAnalytics::submitErrors() {
    return S().submitErrors;
}
bool GameAnalytics::submitFpsAverage() {
    return S().submitFpsAverage;
}
bool GameAnalytics::submitFpsCritical() {
    return S().submitFpsCritical;
}
const char* GameAnalytics::ToString(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
        case GAProgressionStatus::Undefined:
            break;
    }
    return "Undefined";
}
// The reference is to the live journal: later calls add to it, and Reset empties it in place.
const std::vector<std::string>& GameAnalytics::journal() {
    return S().journal;
}
void GameAnalytics::Reset() {
    S() = State{};
}

}  // namespace engine::partners

/*
 * Journals analytics calls as text and answers the dependency check from a scripted status. Event
 * entries all go through one helper, which formats the parameters with Text and appends the
 * collection switch read from the shared State. Only the dependency check is delayed, through
 * DeliverLater; the other calls take effect before they return.
 */
#include "platform/partners/Firebase.h"

#include <sstream>

#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Deliver.h"
#include "platform/partners/JournalText.h"

namespace engine::partners {

using journal_text::Flag;
using journal_text::Masked;

namespace {

struct State {
    // An empty optional means that the check never answers, which differs from answering with an
    // unavailable status.
    std::optional<FirebaseDependencyStatus> status = FirebaseDependencyStatus::Available;
    bool collection = true;
    std::vector<std::string> journal;
};
State& S() {
    static State state = [] {
        // Registered once, on the first use of S(). The hook calls S() again, so it must not run
        // before this initializer has returned.
        RegisterStaticReset([] { S() = State{}; });
        return State{};
    }();
    return state;
}

// A purchase's token and signature are journaled like keys: "<set>" or "<empty>".
bool Masked(const std::string& name) {
    return name == "purchaseToken" || name == "signature";
}

std::string Text(const FirebaseParameter& p) {
    std::ostringstream s;
    s << p.name << "=";
    if (Masked(p.name)) {
        // A masked parameter that holds a number has no text to test and is written as set.
        const auto* text = std::get_if<std::string>(&p.value);
        s << (text && text->empty() ? "<empty>" : "<set>");
    } else {
        // Stream defaults apply: a double keeps six significant digits, so 1234567.0 is written
        // 1.23457e+06, while the same whole number is written in full.
        std::visit([&s](const auto& v) { s << v; }, p.value);
    }
    return s.str();
}

void Event(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    std::string entry = "LogEvent " + name;
    for (const auto& p : parameters) entry += " " + Text(p);
    entry += std::string(" collection=") + Flag(S().collection);
    S().journal.push_back(std::move(entry));
}

}  // namespace

void Firebase::CheckAndFixDependencies(DependencyContinuation continuation) {
    State& s = S();
    s.journal.push_back("CheckAndFixDependencies");
    // With no scripted status the continuation is dropped here, after the call has been journaled.
    if (!s.status) return;
    // The status is copied now, so a later SetDependencyStatus changes only later checks.
    DeliverLater([continuation = std::move(continuation), status = *s.status] {
        if (continuation) continuation(status);
    });
}
FirebaseApp Firebase::DefaultInstance() {
    S().journal.push_back("DefaultInstance");
    return FirebaseApp{"[DEFAULT]"};
}
void Firebase::SetUserProperty(const std::string& name, const std::string& value) {
    S().journal.push_back("SetUserProperty " + name + " " + value);
}
void Firebase::SetAnalyticsCollectionEnabled(bool enabled) {
    S().journal.push_back(std::string("SetAnalyticsCollectionEnabled ") + Flag(enabled));
    S().collection = enabled;
}
bool Firebase::analyticsCollectionEnabled() {
    return S().collection;
}
void Firebase::SetUserId(const std::string& id) {
    S().journal.push_back("SetUserId " + id);
}
void Firebase::LogEvent(const std::string& name) {
    Event(name, {});
}
void Firebase::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Event(name, {{parameter, value}});
}
void Firebase::LogEvent(const std::string& name, const std::string& parameter, double value) {
    Event(name, {{parameter, value}});
}
void Firebase::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    Event(name, parameters);
}
void Firebase::SetDependencyStatus(std::optional<FirebaseDependencyStatus> status) {
    S().status = status;
}
const char* Firebase::ToString(FirebaseDependencyStatus status) {
    switch (status) {
        case FirebaseDependencyStatus::Available:
            return "Available";
        case FirebaseDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case FirebaseDependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case FirebaseDependencyStatus::UnavailableOther:
            // Leaves the switch so that a value outside the enumeration also gets the fallback
            // text.
            break;
    }
    return "UnavailableOther";
}
const std::vector<std::string>& Firebase::journal() {
    return S().journal;
}
void Firebase::Reset() {
    S() = State{};
}

}  // namespace engine::partners

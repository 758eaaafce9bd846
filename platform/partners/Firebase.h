#pragma once
// Our stand-in of Firebase Analytics: as much of it as the SDK's adapter
// relies on. Every call is recorded in a journal that tests read, as
// "<Call> <arguments>"; each event entry ends with the analytics collection
// switch as it stood then ("collection=True" / "collection=False"). A
// "purchaseToken" or "signature" parameter is journaled as "<set>" or
// "<empty>", never in clear.
//
// The dependency check answers in the next web phase with the scripted
// status (default: available), or never. Events are kept whatever the
// collection switch says (the journal shows it). Main thread only; the
// engine's static reset restores the defaults.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::partners {

enum class FirebaseDependencyStatus { Available, UnavailableMissing, UnavailableUpdating, UnavailableOther };

struct FirebaseApp {
    std::string name;
};

// A named event parameter: text, whole number or floating point.
struct FirebaseParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class Firebase {
  public:
    static constexpr const char* kAllowAdPersonalizationSignals = "allow_ad_personalization_signals";

    using DependencyContinuation = std::function<void(FirebaseDependencyStatus)>;

    // Records "CheckAndFixDependencies"; the continuation runs on the main
    // thread, later (see above).
    static void CheckAndFixDependencies(DependencyContinuation continuation);
    // Records "DefaultInstance".
    static FirebaseApp DefaultInstance();
    // Records "SetUserProperty <name> <value>".
    static void SetUserProperty(const std::string& name, const std::string& value);
    // Records "SetAnalyticsCollectionEnabled <flag>".
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();
    // Records "SetUserId <id>".
    static void SetUserId(const std::string& id);
    // Each records "LogEvent <name>[ <parameter>=<value>...] collection=<flag>".
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    static void LogEvent(const std::string& name, const std::string& parameter, double value);
    static void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters);

    // Scripting: the status the check answers with, or none (it never answers).
    static void SetDependencyStatus(std::optional<FirebaseDependencyStatus> status);

    static const char* ToString(FirebaseDependencyStatus status);
    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners

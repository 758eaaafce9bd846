/*
 * Journals SDK calls as lines of text and plays scripted answers back to a listener. InitSDK
 * stores the key, the listener and its owner's life token in the shared State; StartSDK copies the
 * listener, the token and the script into a deferred task. InitSDK therefore has to come first for
 * anything to be delivered, and a script set after StartSDK takes effect at the next start.
 */
#include "platform/partners/Attribution.h"

#include <memory>
#include <sstream>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Deliver.h"
#include "platform/partners/JournalText.h"

namespace engine::partners {

using journal_text::Flag;
using journal_text::Masked;

namespace {

struct State {
    std::string devKey;
    AttributionListener* listener = nullptr;
    std::shared_ptr<detail::Life> listenerLife;
    std::vector<Attribution::Answer> answers = {
        {AttributionCallback::ConversionDataSuccess, R"({"af_status":"Organic","is_first_launch":true})"}};
    std::optional<std::string> validationInfo;
    std::vector<std::string> journal;
};
State& S() {
    static State state = [] {
        // A reset replaces the whole State, so the listener and the key go along with the journal
        // and the script.
        RegisterStaticReset([] { S() = State{}; });
        return State{};
    }();
    return state;
}

// Each pair brings its own leading space, so the result can be appended straight to a name: a=1
// and b=2 after SendEvent buy give SendEvent buy a=1 b=2. An empty list adds nothing.
std::string Pairs(const Attribution::Parameters& parameters) {
    std::string out;
    for (const auto& [key, value] : parameters) out += " " + key + "=" + value;
    return out;
}

void Call(AttributionListener& listener, const Attribution::Answer& answer) {
    switch (answer.callback) {
        case AttributionCallback::ConversionDataSuccess:
            return listener.onConversionDataSuccess(answer.text);
        case AttributionCallback::ConversionDataFail:
            return listener.onConversionDataFail(answer.text);
        case AttributionCallback::AppOpenAttribution:
            return listener.onAppOpenAttribution(answer.text);
        case AttributionCallback::AppOpenAttributionFailure:
            return listener.onAppOpenAttributionFailure(answer.text);
    }
}

}  // namespace

void Attribution::InitSDK(const std::string& devKey, const std::optional<std::string>& appId,
                          AttributionListener* listener, const engine::Object* owner) {
    State& s = S();
    s.devKey = devKey;
    // A listener is kept only together with its owner's token, since delivery relies on the token
    // to know whether the listener may still be called. Without an owner it is dropped and
    // journaled as none.
    s.listener = owner ? listener : nullptr;
    s.listenerLife = owner ? owner->lifeToken() : nullptr;
    s.journal.push_back(std::string("InitSDK ") + Masked(devKey) + " " + appId.value_or("<null>") + " " +
                        (s.listener ? "listener" : "none"));
}
void Attribution::SetIsDebug(bool debug) {
    S().journal.push_back(std::string("SetIsDebug ") + Flag(debug));
}
void Attribution::SetCustomerUserId(const std::string& id) {
    S().journal.push_back("SetCustomerUserId " + id);
}
void Attribution::AnonymizeUser(bool anonymize) {
    S().journal.push_back(std::string("AnonymizeUser ") + Flag(anonymize));
}
void Attribution::StartSDK() {
    State& s = S();
    s.journal.push_back("StartSDK");
    if (!s.listener) return;
    DeliverLater(
        [listener = s.listener, life = s.listenerLife, answers = s.answers, info = s.validationInfo] {
            for (const auto& answer : answers) {
                // Tested before each answer, because a callback may itself destroy the owner.
                if (!life->alive) return;  // the listener went away in between
                Call(*listener, answer);
            }
            if (info && life->alive) listener->didReceivePurchaseRevenueValidationInfo(*info);
        });
}
void Attribution::SendEvent(const std::string& name, const std::optional<Parameters>& parameters) {
    // A missing map and an empty one give the same line.
    S().journal.push_back("SendEvent " + name + (parameters ? Pairs(*parameters) : ""));
}
void Attribution::LogAdRevenue(const AttributionAdRevenue& revenue, const Parameters& parameters) {
    std::ostringstream amount;
    // Default stream formatting keeps six significant digits: 0.01234567 is written as 0.0123457
    // and 1234567 as 1.23457e+06.
    amount << revenue.revenue;
    S().journal.push_back("LogAdRevenue " + revenue.monetizationNetwork + " " +
                          ToString(revenue.mediationNetwork) + " " + revenue.currency + " " + amount.str() +
                          Pairs(parameters));
}
void Attribution::Log(const std::string& method, const std::string& text) {
    S().journal.push_back("Log " + method + " " + text);
}
void Attribution::SetCallbacks(std::vector<Answer> answers) {
    S().answers = std::move(answers);
}
void Attribution::SetValidationInfo(std::optional<std::string> info) {
    S().validationInfo = std::move(info);
}
const std::string& Attribution::devKey() {
    return S().devKey;
}
const char* Attribution::ToString(AttributionMediationNetwork network) {
    return network == AttributionMediationNetwork::ApplovinMax ? "ApplovinMax" : "Other";
}
const std::vector<std::string>& Attribution::journal() {
    return S().journal;
}
void Attribution::Reset() {
    S() = State{};
}

}  // namespace engine::partners

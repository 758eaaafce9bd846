/*
 * Turns the privacy answers into accessors, each with its own copy of its answer, so that it may
 * outlive the Privacy it came from, and steps the engine until an adapter's routine ends or its
 * time is up.
 */
#include "tests/sdk/partners/PartnerFixture.h"

namespace partner_tests {

FuncPrivacyUserId Privacy::UserId() const {
    if (!userId) return {};
    return [id = *userId] { return id; };
}

FuncPrivacyConsent Privacy::Consent(std::vector<std::string>* asked) const {
    if (!consent) return {};
    return [answer = *consent, asked](const std::optional<std::string>& id) {
        // The list is borrowed: it must live as long as the accessor may be called.
        if (asked) asked->push_back(id.value_or("<null>"));
        return answer;
    };
}

FuncPrivacyFlag Privacy::Ccpa() const {
    if (!ccpa) return {};
    return [answer = *ccpa] { return answer; };
}

engine::Routine PartnerTest::Wrap(engine::Routine routine) {
    co_await routine;
    ended_ = true;
}

bool PartnerTest::Run(engine::MonoBehaviour& host, engine::Routine routine, double seconds) {
    ended_ = false;
    host.StartRoutine(Wrap(std::move(routine)));
    // At 60 steps a second, the default of 2 seconds allows 120 steps.
    for (int i = 0; i < seconds * 60 && !ended_; ++i) Step();
    return ended_;
}

std::vector<std::string> PartnerTest::LinesOf(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& m : log->Messages())
        if (m.rfind(prefix, 0) == 0) out.push_back(m);
    return out;
}

}  // namespace partner_tests

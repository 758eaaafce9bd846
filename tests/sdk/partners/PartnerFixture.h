#pragma once
// What the partner adapters' tests share: a fresh engine, the privacy
// accessors as the facade hands them (each one may be missing), and a way
// to run an adapter's routine to its end.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "sdk/Trevic.h"
#include "tests/support/EngineFixture.h"

namespace partner_tests {

using Orv::TrevicSDK::Runtime::_Trevic::FuncPrivacyConsent;
using Orv::TrevicSDK::Runtime::_Trevic::FuncPrivacyFlag;
using Orv::TrevicSDK::Runtime::_Trevic::FuncPrivacyUserId;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicParameters;

// The answers of the privacy accessors; nothing stands for a missing accessor.
struct Privacy {
    std::optional<bool> consent = false;
    std::optional<bool> ccpa = false;
    std::optional<std::string> userId = "user-7";

    FuncPrivacyUserId UserId() const;
    // Answers `consent` for every template id and records what it was asked.
    FuncPrivacyConsent Consent(std::vector<std::string>* asked = nullptr) const;
    FuncPrivacyFlag Ccpa() const;
};

// The privacy cases every adapter is checked against.
struct PrivacyCase {
    const char* name;
    Privacy privacy;
};
inline const PrivacyCase kConsent{"consent", {true, false, "user-7"}};
inline const PrivacyCase kNoConsent{"no consent", {false, false, "user-7"}};
inline const PrivacyCase kOptedOut{"consent with a CCPA opt-out", {true, true, "user-7"}};
inline const PrivacyCase kMissing{"missing accessors", {std::nullopt, std::nullopt, std::nullopt}};
inline const PrivacyCase kConsentNoUserId{"consent without a user-id accessor", {true, false, std::nullopt}};

class PartnerTest : public testing_support::EngineTest {
  protected:
    template <class T>
    T* Add(const char* name) {
        T* adapter = engine::GameObject::Create(name)->AddComponent<T>();
        Step();
        return adapter;
    }
    // Runs the routine on `host` until it ends; false when it is still
    // running after `seconds` of game time.
    bool Run(engine::MonoBehaviour& host, engine::Routine routine, double seconds = 2);
    // Log lines that begin with `prefix`.
    std::vector<std::string> LinesOf(const std::string& prefix) const;

  private:
    engine::Routine Wrap(engine::Routine routine);
    bool ended_ = false;
};

}  // namespace partner_tests

#pragma once
// A fresh engine per test with the SDK's static state reset, and a journal
// that records every call reaching the facade's analytics hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Trevic.h"
#include "tests/support/EngineFixture.h"

namespace sdk_tests {

using namespace Orv::TrevicSDK::Runtime::_Trevic;

class SdkTest : public testing_support::EngineTest {
  protected:
    // Registers `handlers` recorders on every analytics list; each call is
    // journaled as "<handler>:<list>|<args>".
    void RecordAnalyticsHooks(int handlers = 1);

    std::vector<std::string> journal;
};

}  // namespace sdk_tests

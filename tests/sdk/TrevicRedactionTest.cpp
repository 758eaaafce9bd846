// What log lines show of event parameters: a purchase's token and signature,
// at any depth, as "<redacted>"; everything else as it was.
#include <gtest/gtest.h>

#include "sdk/TrevicRedaction.h"

namespace {

using Orv::TrevicSDK::Runtime::_Trevic::Redacted;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicParameters;

TEST(RedactionTest, HidesTokensAndSignaturesWhereverTheyAre) {
    struct Case {
        const char* given;
        const char* shown;
    };
    // Keys match by exact spelling and case, and only as keys: the same word as an array element
    // stays. A value under a matching key is replaced whatever its type, so the number 1 becomes a
    // string too.
    const Case cases[] = {
        {R"({"productId":"p","purchaseToken":"t"})", R"({"productId":"p","purchaseToken":"<redacted>"})"},
        {R"({"receipt":{"signature":"s","data":"d"}})",
         R"({"receipt":{"signature":"<redacted>","data":"d"}})"},
        {R"({"list":[{"purchaseToken":1},2]})", R"({"list":[{"purchaseToken":"<redacted>"},2]})"},
        {R"({"PurchaseToken":"kept","token":"kept"})", R"({"PurchaseToken":"kept","token":"kept"})"},
        {R"(["purchaseToken"])", R"(["purchaseToken"])"},
        {"null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const TrevicParameters given = TrevicParameters::parse(c.given);
        EXPECT_EQ(Redacted(given).dump(), c.shown);
        // A fresh parse serves as the reference, which shows that Redacted worked on a copy and
        // left its argument unchanged.
        EXPECT_EQ(given.dump(), TrevicParameters::parse(c.given).dump()) << "the event keeps its values";
    }
}

}  // namespace

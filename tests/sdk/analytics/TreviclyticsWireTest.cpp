// The analytics service's wire format: exact request bodies and the decoding
// of its answers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/io/Json.h"
#include "sdk/analytics/TreviclyticsApi.h"

namespace {

using namespace Orv::TrevicSDK::Runtime::_Treviclytics;
using Parameters = TreviclyticsApi::Parameters;

// Fixes every argument but the three that the tests vary. The parameters are positional and many
// share a type, so the values are kept distinct: two swapped neighbours would then change the
// body.
std::string SessionBody(const TreviclyticsText& advertisingId, const TreviclyticsText& installer,
                        bool firstOpen) {
    return TreviclyticsApi::NewSessionBody(
        "game-1", "Android", "1.2.3", "Studio", "Product", "com.studio.game", "guid-9", "engine 1.0",
        "device-uid", false, advertisingId, installer, "English", "Model X", "My Phone", "Android OS 14",
        7680, 8, 2400, "ARM64", "GPU", "Vulkan", "Vendor", "Vulkan 1.3", 2048, true, 50, firstOpen);
}

// Numbers and booleans travel as texts, such as 7680 as "7680" and false as "false"; only an
// absent text becomes a bare null. event_data is itself a JSON document stored as a text, hence
// its escaped quotes. The comparison is byte for byte, so member order counts too.
TEST(TreviclyticsBody, NewSessionHasTwentyNineMembersInOrderWithNullsAndTexts) {
    const std::string expected =
        R"({"event_name":"Trevic_App:New_Session","event_data":"{\"appStatus\":\"first_open\"}",)"
        R"("game_id":"game-1","platform":"Android","build_version":"1.2.3","company_name":"Studio",)"
        R"("product_name":"Product","identifier":"com.studio.game","build_guid":"guid-9",)"
        R"("engine_version":"engine 1.0","device_unique_identifier":"device-uid",)"
        R"("advertising_tracking_enabled":"false","advertising_id":null,"installer_name":null,)"
        R"("system_language":"English","device_model":"Model X","device_name":"My Phone",)"
        R"("operating_system":"Android OS 14","system_memory_size":"7680","processor_count":"8",)"
        R"("processor_frequency":"2400","processor_type":"ARM64","graphics_device_name":"GPU",)"
        R"("graphics_device_type":"Vulkan","graphics_device_vendor":"Vendor",)"
        R"("graphics_device_version":"Vulkan 1.3","graphics_memory_size":"2048",)"
        R"("graphics_multi_threaded":"true","graphics_shader_level":"50"})";
    const std::string body = SessionBody(std::nullopt, std::nullopt, true);
    EXPECT_EQ(body, expected);
    // Parsing also proves that the body is valid JSON, which comparing two texts would not.
    EXPECT_EQ(engine::json::Parse(body).size(), 29u);
}

TEST(TreviclyticsBody, NewSessionAppStatusAndPresentTexts) {
    // Parsing removes the outer escaping, so event_data can be compared below as the plain inner
    // document.
    const auto reopen = engine::json::Parse(SessionBody("ad-id", "com.store", false));
    EXPECT_EQ(reopen["event_data"], R"({"appStatus":"re_open"})");
    EXPECT_EQ(reopen["advertising_id"], "ad-id");
    EXPECT_EQ(reopen["installer_name"], "com.store");
}

TEST(TreviclyticsBody, SmallBodiesAsSent) {
    struct Case {
        const char* name;
        std::string body;
        std::string expected;
    };
    // Inserted against alphabetical order on purpose: a map that sorts its keys would send a
    // before z and fail the insertion order row.
    Parameters ordered = Parameters::object();
    ordered["z"] = 1;
    ordered["a"] = "x";
    // The session number goes out as text, 12 as "12", and an absent map as the text "null", not
    // as a bare null. Widening 0.1f directly to double would print 0.10000000149011612;
    // FloatAsDouble keeps it at 0.1, and 60.0f keeps its decimal point. NaN has no JSON form and
    // becomes null. An invalid byte such as 0xFF becomes U+FFFD, the bytes EF BF BD; that row uses
    // an ordinary literal because raw ones do not read \x escapes. 1LL << 40 is 1099511627776,
    // beyond 32 bits, and must arrive whole.
    const std::vector<Case> cases = {
        {"remote configuration: session number as text",
         TreviclyticsApi::HandleRemoteConfigBody("g", "b", "d", "ge", "s", 12, "Android", "1.0"),
         R"({"gaid":"g","buid":"b","deid":"d","geid":"ge","seid":"s","seno":"12","platform":"Android","build_version":"1.0"})"},
        {"remote configuration: absent identifiers",
         TreviclyticsApi::HandleRemoteConfigBody(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                 std::nullopt, -3, "Android", "1.0"),
         R"({"gaid":null,"buid":null,"deid":null,"geid":null,"seid":null,"seno":"-3","platform":"Android","build_version":"1.0"})"},
        {"attribution: no geid, no seno",
         TreviclyticsApi::HandleAttributionBody("g", "b", "d", "s", {{"value", {{"k", 1}}}, {"type", "t"}}),
         R"({"gaid":"g","buid":"b","deid":"d","seid":"s","event_name":"Trevic_UA:Attribution","event_data":"{\"value\":{\"k\":1},\"type\":\"t\"}"})"},
        {"custom event: float and text in order",
         TreviclyticsApi::CustomEventBody("g", "s", "Trevic_Custom:x",
                                          {{"value", engine::json::FloatAsDouble(60.0f)}, {"name", "abc"}}),
         R"({"gaid":"g","seid":"s","event_name":"Trevic_Custom:x","event_data":"{\"value\":60.0,\"name\":\"abc\"}"})"},
        {"custom event: insertion order", TreviclyticsApi::CustomEventBody("g", "s", "e", ordered),
         R"({"gaid":"g","seid":"s","event_name":"e","event_data":"{\"z\":1,\"a\":\"x\"}"})"},
        {"custom event: absent map", TreviclyticsApi::CustomEventBody("g", "s", "e", nullptr),
         R"({"gaid":"g","seid":"s","event_name":"e","event_data":"null"})"},
        {"custom event: float 0.1 as 0.1, non-finite as null",
         TreviclyticsApi::CustomEventBody(
             "g", "s", "e",
             {{"a", engine::json::FloatAsDouble(0.1f)}, {"b", std::numeric_limits<double>::quiet_NaN()}}),
         R"({"gaid":"g","seid":"s","event_name":"e","event_data":"{\"a\":0.1,\"b\":null}"})"},
        {"custom event: invalid UTF-8 replaced",
         TreviclyticsApi::CustomEventBody("g", "s", "bad\xff", {{"t", "\xfe"}}),
         "{\"gaid\":\"g\",\"seid\":\"s\",\"event_name\":\"bad\xEF\xBF\xBD\",\"event_data\":\"{\\\"t\\\":"
         "\\\"\xEF\xBF\xBD\\\"}\"}"},
        {"custom event: nested values and lists",
         TreviclyticsApi::CustomEventBody(
             "g", std::nullopt, "e",
             {{"n", {{"i", -1}}}, {"l", {1, 2}}, {"none", nullptr}, {"big", 1LL << 40}}),
         R"({"gaid":"g","seid":null,"event_name":"e","event_data":"{\"n\":{\"i\":-1},\"l\":[1,2],\"none\":null,\"big\":1099511627776}"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.body, c.expected);
    }
}

TEST(TreviclyticsBody, UrlNamesHostPortAndPath) {
    EXPECT_EQ(TreviclyticsApi::Url("api.example", "/v1/newSession"),
              "https://api.example:8443/v1/newSession");
    EXPECT_EQ(TreviclyticsApi::Url("", "/v1/newSession"), "");
}

// A successful decode returns nullopt and fills the response; a returned text is the reason for a
// failure. An error member belongs to the first kind: it is stored in Error and the decode still
// succeeds.
TEST(TreviclyticsDecode, NewSessionMembersAnyLetterCase) {
    struct Case {
        const char* name;
        std::string body;
        TreviclyticsText gaid, seid, error;
        std::int32_t seno;
    };
    // Names match in any letter case, and of two that match, the first in the document wins: seid
    // "one" comes before SEID "two". A null leaves the default just as a missing member does. The
    // leading bytes EF BB BF are skipped, and the lowest int32 value must pass without overflow.
    const std::vector<Case> cases = {
        {"lower case", R"({"gaid":"g","seid":"s","seno":12})", "g", "s", std::nullopt, 12},
        {"mixed case", R"({"GaID":"g","SeID":"s","SeNo":7})", "g", "s", std::nullopt, 7},
        {"unknown members ignored", R"({"other":[1,2],"seid":"s","x":{"y":null}})", std::nullopt, "s",
         std::nullopt, 0},
        {"missing members stay default", "{}", std::nullopt, std::nullopt, std::nullopt, 0},
        {"null is missing", R"({"gaid":null,"seno":null})", std::nullopt, std::nullopt, std::nullopt, 0},
        {"error member", R"({"error":"bad game","seno":-1})", std::nullopt, std::nullopt, "bad game", -1},
        {"first match wins", R"({"seid":"one","SEID":"two"})", std::nullopt, "one", std::nullopt, 0},
        {"byte-order mark", "\xEF\xBB\xBF{\"seno\":3}", std::nullopt, std::nullopt, std::nullopt, 3},
        {"int32 bounds", R"({"seno":-2147483648})", std::nullopt, std::nullopt, std::nullopt,
         std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh response for each row, so that a missing member shows its default and not the
        // previous row's value.
        TreviclyticsResponseNewSession r;
        EXPECT_EQ(DecodeResponse(c.body, r), std::nullopt);
        EXPECT_EQ(r.GaID, c.gaid);
        EXPECT_EQ(r.SeID, c.seid);
        EXPECT_EQ(r.Error, c.error);
        EXPECT_EQ(r.SeNo, c.seno);
    }
}

TEST(TreviclyticsDecode, MalformedAnswersGiveAReason) {
    // Types are not converted: seno as the text "12" is refused here, although requests send it in
    // that form. 2147483648 is one above the int32 maximum. The NUL row passes its length, 14,
    // because the string would otherwise end at the NUL and leave 12 bytes of valid JSON. Invalid
    // UTF-8 is an error in an answer, whereas a request body has it replaced.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not JSON", "<html>"},
        {"truncated", R"({"seid":"s")"},
        {"array", "[1,2]"},
        {"text", R"("seid")"},
        {"number for a text", R"({"seid":5})"},
        {"text for the number", R"({"seno":"12"})"},
        {"fraction for the number", R"({"seno":1.5})"},
        {"number beyond int32", R"({"seno":2147483648})"},
        {"number for the error", R"({"error":1})"},
        {"NUL byte", std::string("{\"seid\":\"s\"}\0x", 14)},
        {"invalid UTF-8", "{\"seid\":\"\xff\"}"},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        TreviclyticsResponseNewSession r;
        const auto reason = DecodeResponse(body, r);
        // Stops before the empty optional is dereferenced below. The wording of the reason is left
        // open; it only has to be non-empty.
        ASSERT_TRUE(reason.has_value());
        EXPECT_FALSE(reason->empty());
    }
}

TEST(TreviclyticsDecode, RemoteConfigurationValuesKeepTheirTypes) {
    TreviclyticsResponseHandleRemoteConfig r;
    // The member names again mix letter cases, while the keys inside RC are looked up exactly as
    // sent.
    ASSERT_EQ(
        DecodeResponse(R"({"T":true,"ExID":"e","exidx":"x","RC":{"i":-4,"u":12,"d":0.5,"s":"v","b":false,)"
                       R"("n":null,"o":{"k":[1]},"a":[true]}})",
                       r),
        std::nullopt);
    EXPECT_TRUE(r.T);
    EXPECT_EQ(r.ExID, "e");
    EXPECT_EQ(r.ExIDX, "x");
    ASSERT_TRUE(r.Rc.has_value());
    const auto& rc = *r.Rc;
    EXPECT_TRUE(rc.at("i").is_number_integer());
    EXPECT_EQ(rc.at("i").get<std::int64_t>(), -4);
    // A positive number must count as an integer just like the negative one, whether the parser
    // stores it signed or unsigned.
    EXPECT_TRUE(rc.at("u").is_number_integer());
    EXPECT_TRUE(rc.at("d").is_number_float());
    EXPECT_TRUE(rc.at("s").is_string());
    EXPECT_TRUE(rc.at("b").is_boolean());
    // Inside the configuration a null is kept as a value under its key, unlike a null for a member
    // of the answer itself, which counts as missing.
    EXPECT_TRUE(rc.at("n").is_null());
    EXPECT_TRUE(rc.at("o").is_object());
    EXPECT_TRUE(rc.at("a").is_array());
}

TEST(TreviclyticsDecode, RemoteConfigurationMistypedOrMissing) {
    struct Case {
        const char* name;
        std::string body;
        bool malformed;
        bool hasRc;
    };
    // rc must be an object or absent: null means absent, while {} is present and empty, so the two
    // give different has_value results. An object written as a text is refused, and t accepts a
    // real boolean only, neither "true" nor 1.
    const std::vector<Case> cases = {
        {"no rc", R"({"t":false})", false, false},  {"rc null", R"({"rc":null})", false, false},
        {"empty rc", R"({"rc":{}})", false, true},  {"rc array", R"({"rc":[1]})", true, false},
        {"rc text", R"({"rc":"{}"})", true, false}, {"t as text", R"({"t":"true"})", true, false},
        {"t as number", R"({"t":1})", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreviclyticsResponseHandleRemoteConfig r;
        EXPECT_EQ(DecodeResponse(c.body, r).has_value(), c.malformed);
        // After a failed decode the content of r is not checked, so hasRc has no meaning in the
        // malformed rows.
        if (!c.malformed) {
            EXPECT_EQ(r.Rc.has_value(), c.hasRc);
        }
    }
}

TEST(TreviclyticsDecode, PlainAnswersReadOnlyTheError) {
    TreviclyticsResponseCustomEvent r;
    // The number 5 for seid would fail the decoding of a new session. This response type does not
    // read that member, so its type does not matter, and the error is still found despite its
    // capital letter.
    EXPECT_EQ(DecodeResponse(R"({"Error":"quota","seid":5})", r), std::nullopt);
    EXPECT_EQ(r.Error, "quota");
}

}  // namespace

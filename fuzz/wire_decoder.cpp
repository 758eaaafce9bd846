// Answers of the analytics service (`DecodeResponse`), as each request kind
// reads them: decoding never throws; an answer is malformed exactly when it
// is empty, not a JSON object, or its first member matching a known key
// (without letter case) is neither null nor of the field's type; a decoded
// answer holds each such member's value, and the default for a member that
// is missing or null.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/support/Check.h"
#include "fuzz/support/Sandbox.h"
#include "platform/engine/io/Json.h"
#include "sdk/analytics/TreviclyticsResponse.h"

namespace {

namespace wire = Orv::TrevicSDK::Runtime::_Treviclytics;
using Json = engine::json::Value;

bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The first member matching `key`; null when there is none.
const Json* Member(const Json& object, std::string_view key) {
    for (const auto& [name, value] : object.items())
        if (SameKey(name, key)) return &value;
    return nullptr;
}

bool Missing(const Json* v) {
    return !v || v->is_null();
}

// Whether the member fits a text field, and the text it gives.
bool FitsText(const Json* v) {
    return Missing(v) || v->is_string();
}
wire::TreviclyticsText Text(const Json* v) {
    return Missing(v) ? wire::TreviclyticsText{} : wire::TreviclyticsText{v->get<std::string>()};
}

bool FitsInt32(const Json* v) {
    if (Missing(v)) return true;
    if (!v->is_number_integer()) return false;
    if (v->is_number_unsigned())
        return v->get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    const std::int64_t s = v->get<std::int64_t>();
    return s >= std::numeric_limits<std::int32_t>::min() && s <= std::numeric_limits<std::int32_t>::max();
}

template <class Response>
std::optional<std::string> Decode(std::string_view body, Response& out) {
    try {
        return wire::DecodeResponse(body, out);
    } catch (...) {
        FUZZ_CHECK(!"DecodeResponse threw");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    wire::TreviclyticsResponse plain;
    wire::TreviclyticsResponseNewSession session;
    wire::TreviclyticsResponseHandleRemoteConfig config;
    const auto plainError = Decode(body, plain);
    const auto sessionError = Decode(body, session);
    const auto configError = Decode(body, config);

    std::optional<Json> json;
    if (!body.empty()) {
        try {
            json = engine::json::Parse(body);
        } catch (const std::exception&) {
        }
    }
    if (!json || !json->is_object()) {
        FUZZ_CHECK(plainError && sessionError && configError);
        return 0;
    }
    const Json* error = Member(*json, "error");

    // The plain answer: the error text alone.
    FUZZ_CHECK(plainError.has_value() == !FitsText(error));
    if (!plainError) FUZZ_CHECK(plain.Error == Text(error));

    // A new session's identifiers and number.
    const char* const ids[] = {"gaid", "buid", "deid", "geid", "seid"};
    bool sessionFits = FitsText(error) && FitsInt32(Member(*json, "seno"));
    for (const char* id : ids) sessionFits = sessionFits && FitsText(Member(*json, id));
    FUZZ_CHECK(sessionError.has_value() == !sessionFits);
    if (!sessionError) {
        FUZZ_CHECK(session.Error == Text(error));
        FUZZ_CHECK(session.GaID == Text(Member(*json, "gaid")));
        FUZZ_CHECK(session.BuID == Text(Member(*json, "buid")));
        FUZZ_CHECK(session.DeID == Text(Member(*json, "deid")));
        FUZZ_CHECK(session.GeID == Text(Member(*json, "geid")));
        FUZZ_CHECK(session.SeID == Text(Member(*json, "seid")));
        const Json* seno = Member(*json, "seno");
        FUZZ_CHECK(session.SeNo ==
                   (Missing(seno) ? 0 : static_cast<std::int32_t>(seno->get<std::int64_t>())));
    }

    // The remote configuration: its flag, experiment ids and map.
    const Json* t = Member(*json, "t");
    const Json* rc = Member(*json, "rc");
    const bool configFits = FitsText(error) && (Missing(t) || t->is_boolean()) &&
                            FitsText(Member(*json, "exid")) && FitsText(Member(*json, "exidx")) &&
                            (Missing(rc) || rc->is_object());
    FUZZ_CHECK(configError.has_value() == !configFits);
    if (!configError) {
        FUZZ_CHECK(config.Error == Text(error));
        FUZZ_CHECK(config.T == (!Missing(t) && t->get<bool>()));
        FUZZ_CHECK(config.ExID == Text(Member(*json, "exid")));
        FUZZ_CHECK(config.ExIDX == Text(Member(*json, "exidx")));
        FUZZ_CHECK(config.Rc.has_value() == !Missing(rc));
        if (config.Rc) {
            FUZZ_CHECK(config.Rc->size() == rc->size());
            for (const auto& [key, value] : rc->items()) {
                const auto it = config.Rc->find(key);
                FUZZ_CHECK(it != config.Rc->end() && it->second == nlohmann::json(value));
            }
        }
    }
    return 0;
}

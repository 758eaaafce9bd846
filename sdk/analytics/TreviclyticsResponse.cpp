/*
 * Decodes the analytics service's answers into typed response objects. Each DecodeResponse
 * overload lists the keys it knows, each with a reader that checks the JSON type and writes one
 * field, and Decode parses the body and applies that list. The result is empty on success and
 * otherwise the reason as text. Fields are written as the list is worked through and never
 * cleared, so the object should be new, and after a failure it may be partly filled.
 */
#include "sdk/analytics/TreviclyticsResponse.h"

#include <cctype>
#include <exception>
#include <functional>
#include <limits>

#include "platform/engine/io/Json.h"

namespace Orv::TrevicSDK::Runtime::_Treviclytics {

namespace {

using Json = engine::json::Value;

// Comparing lengths first keeps b[i] in range and keeps "exid" from matching "exidx". The casts
// are needed because std::tower on a negative char is undefined, which bytes above 127 can be.
bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// One known member: its key and how its value is read (false: mistyped).
struct Member {
    const char* key;
    std::function<bool(const Json&)> read;
};

bool ReadText(const Json& j, TreviclyticsText& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

bool ReadInt32(const Json& j, std::int32_t& out) {
    if (!j.is_number_integer()) return false;  // unsigned counts as integer too
    // Unsigned values are compared as 64-bit unsigned, since one beyond the int64 range would
    // change its value if read as signed. 2147483647 passes, 2147483648 is refused.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    const auto s = j.get<std::int64_t>();
    if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(s);
    return true;
}

// Takes a JSON true or false only; the text "true", the form in which requests send flags, is
// refused.
bool ReadBool(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

// An empty object gives a present but empty map, unlike null, which leaves the field without one.
// The map sorts by key, so the order in the answer is lost.
bool ReadMap(const Json& j, std::optional<std::map<std::string, _Trevic::TrevicValue>>& out) {
    if (!j.is_object()) return false;
    std::map<std::string, _Trevic::TrevicValue> map;
    for (const auto& [key, value] : j.items()) map.emplace(key, _Trevic::TrevicValue(value));
    out = std::move(map);
    return true;
}

std::optional<std::string> Decode(std::string_view body, const std::vector<Member>& members) {
    if (body.empty()) return std::string("the answer is empty");
    Json json;
    try {
        json = engine::json::Parse(body);
    } catch (const std::exception&) {
        return std::string("the answer is not JSON");
    }
    if (!json.is_object()) return std::string("the answer is not a JSON object");
    // Goes by the list, not by the answer, so with several mistyped members the one listed first
    // is reported.
    for (const Member& m : members) {
        for (const auto& [key, value] : json.items()) {
            if (!SameKey(key, m.key)) continue;
            if (!value.is_null() && !m.read(value))
                return "the answer's member \"" + std::string(m.key) + "\" has the wrong type";
            // Stops at the first matching key even if its value is null: {"SeNo":null,"seno":5}
            // leaves the number at 0.
            break;
        }
    }
    return std::nullopt;
}

// The reader holds a reference to `out`, so it must not outlive that object; the lists below last
// only for their Decode call. Taking the base type lets every response share it.
Member ErrorMember(TreviclyticsResponse& out) {
    return {"error", [&out](const Json& j) { return ReadText(j, out.Error); }};
}

}  // namespace

std::optional<std::string> DecodeResponse(std::string_view body, TreviclyticsResponse& out) {
    return Decode(body, {ErrorMember(out)});
}

// seno has to come as a JSON number here, although the request sends it as text: an answer with
// "3" in quotes is malformed.
std::optional<std::string> DecodeResponse(std::string_view body, TreviclyticsResponseNewSession& out) {
    return Decode(body, {
                            ErrorMember(out),
                            {"gaid", [&out](const Json& j) { return ReadText(j, out.GaID); }},
                            {"buid", [&out](const Json& j) { return ReadText(j, out.BuID); }},
                            {"deid", [&out](const Json& j) { return ReadText(j, out.DeID); }},
                            {"geid", [&out](const Json& j) { return ReadText(j, out.GeID); }},
                            {"seid", [&out](const Json& j) { return ReadText(j, out.SeID); }},
                            {"seno", [&out](const Json& j) { return ReadInt32(j, out.SeNo); }},
                        });
}

std::optional<std::string> DecodeResponse(std::string_view body,
                                          TreviclyticsResponseHandleRemoteConfig& out) {
    return Decode(body, {
                            ErrorMember(out),
                            {"t", [&out](const Json& j) { return ReadBool(j, out.T); }},
                            {"exid", [&out](const Json& j) { return ReadText(j, out.ExID); }},
                            {"exidx", [&out](const Json& j) { return ReadText(j, out.ExIDX); }},
                            {"rc", [&out](const Json& j) { return ReadMap(j, out.Rc); }},
                        });
}

}  // namespace Orv::TrevicSDK::Runtime::_Treviclytics

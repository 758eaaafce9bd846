// The SDK settings file laid over the authored configuration
// (`--sdk-settings FILE`, `TrevicConfigObject::ApplyFile`): true or false,
// never an exception. A text that is not JSON, or JSON that is no object,
// changes nothing and is one error line that shows no byte of it. Of an
// object, every member of the right type is applied, every other field keeps
// its value, and the log holds exactly one line per problem: a member of the
// wrong type by its name, an unknown member by its own name (quoted as JSON),
// never a value. True exactly when there was no problem.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "fuzz/support/Check.h"
#include "fuzz/support/Sandbox.h"
#include "sdk/TrevicConfigObject.h"

namespace {

using Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject;

bool Fits(const nlohmann::json& v, const bool*) {
    return v.is_boolean();
}
bool Fits(const nlohmann::json& v, const std::string*) {
    return v.is_string() || v.is_null();
}
const char* Kind(const bool*) {
    return "a boolean";
}
const char* Kind(const std::string*) {
    return "a string or null";
}
bool Holds(const bool& field, const nlohmann::json& v) {
    return field == v.get<bool>();
}
bool Holds(const std::string& field, const nlohmann::json& v) {
    return v.is_null() ? field.empty() : field == v.get<std::string>();
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The one line of a text that is not JSON: the kind of fault and where.
bool IsParseFailure(const std::string& line, const std::string& path) {
    const std::string start = "TrevicConfigObject: " + path + " is not valid JSON (";
    const std::string end = "); nothing applied";
    if (line.rfind(start, 0) != 0 || !EndsWith(line, end) || line.size() < start.size() + end.size())
        return false;
    const std::string what = line.substr(start.size(), line.size() - start.size() - end.size());
    const auto digitsAfter = [&](const std::string& prefix) {
        return what.rfind(prefix, 0) == 0 && what.size() > prefix.size() &&
               std::all_of(what.begin() + static_cast<long>(prefix.size()), what.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    return what == "a number out of range" || digitsAfter("at byte ") || digitsAfter("error ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox box;
    box.Write("settings.json", fuzz::Text(data, size));
    const std::filesystem::path file = box.folder() / "settings.json";
    TrevicConfigObject config;
    config.treviclytics_gameId("authored-id");
    config.maxsdk_enableAdmob(true);
    config.appsflyer_devKey("authored-key");
    const TrevicConfigObject before = config;
    box.log().Clear();
    bool applied = false;
    try {
        applied = config.ApplyFile(file);
    } catch (...) {
        FUZZ_CHECK(!"ApplyFile threw");
    }
    std::vector<std::string> lines = box.log().Messages();
    const nlohmann::json json = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded()) {
        FUZZ_CHECK(!applied && config == before);
        FUZZ_CHECK(lines.size() == 1 && IsParseFailure(lines[0], file.string()));
        return 0;
    }
    const std::string where = "TrevicConfigObject: settings.json";
    std::vector<std::string> expected;
    if (!json.is_object()) {
        FUZZ_CHECK(config == before);
        expected.push_back(where + " is not a JSON object; nothing applied");
    } else {
        std::set<std::string> known;
#define FUZZ_CHECK_FIELD(type, name, def, shared, secret)                          \
    known.insert(#name);                                                           \
    if (const auto it = json.find(#name); it == json.end()) {                      \
        FUZZ_CHECK(config.name() == before.name());                                \
    } else if (Fits(*it, static_cast<const type*>(nullptr))) {                     \
        FUZZ_CHECK(Holds(config.name(), *it));                                     \
    } else {                                                                       \
        FUZZ_CHECK(config.name() == before.name());                                \
        expected.push_back(where + ": member \"" #name "\" must be " +             \
                           Kind(static_cast<const type*>(nullptr)) + "; ignored"); \
    }
        TREVIC_CONFIG_FIELDS(FUZZ_CHECK_FIELD)
#undef FUZZ_CHECK_FIELD
        for (const auto& [key, value] : json.items())
            if (!known.count(key))
                expected.push_back(
                    where + ": unknown member " +
                    nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                    " ignored");
    }
    FUZZ_CHECK(applied == expected.empty());
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    FUZZ_CHECK(lines == expected);
    return 0;
}

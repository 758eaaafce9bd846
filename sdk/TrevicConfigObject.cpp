/*
 * Implements the configuration's operations by expanding TREVIC_CONFIG_FIELDS once for each, so
 * copying, clearing, loading and printing follow one field list. Small overloads picked by the
 * field's type, bool or std::string, do the work for a single field. A file passes through
 * ReadFile and then ApplyJson, which stores its members one at a time, so one bad member does not
 * hold back the others.
 */
#include "sdk/TrevicConfigObject.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

// Expands its argument only for fields that TrevicConfig carries.
#define TREVIC_IF_true(...) __VA_ARGS__
// The table's shared column is pasted onto TREVIC_IF_, so it must be the literal word true or
// false. For treviclytics_gameId it is false and the copy vanishes, which is why TrevicConfig
// needs no such member.
#define TREVIC_IF_false(...)

namespace {

// Switches of the record are optional; strings are copied as they are.
template <class T>
void ToRecord(const T& from, T& to) {
    to = from;
}
// Chosen for switches, where the template cannot deduce one type for both sides. The record's
// switch ends up with a value even when it is false.
void ToRecord(const bool& from, std::optional<bool>& to) {
    to = from;
}
template <class T>
void FromRecord(const T& from, T& to) {
    to = from;
}
void FromRecord(const std::optional<bool>& from, bool& to) {
    to = from.value_or(false);
}

// The pointer only selects the overload by type. ApplyJson passes a null one, so it must not be
// dereferenced.
const char* TypeName(const bool*) {
    return "a boolean";
}
const char* TypeName(const std::string*) {
    return "a string or null";
}

bool Read(const nlohmann::json& value, bool& out) {
    // There is no conversion: 1 or "true" is refused and leaves out untouched.
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}
bool Read(const nlohmann::json& value, std::string& out) {
    // An explicit null empties the string, whereas a member absent from the JSON leaves the field
    // as it was.
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

void Show(std::string& out, const bool& value, bool /*secret*/) {
    out += value ? "true" : "false";
}
void Show(std::string& out, const std::string& value, bool secret) {
    // A masked value still shows whether it was filled in, which helps in finding a missing key.
    if (secret) {
        out += value.empty() ? "<empty>" : "<set>";
    } else {
        // Dumping as JSON adds quotes and escapes control characters; invalid UTF-8 is replaced
        // because a strict dump would throw.
        out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace

// The game id is not part of TrevicConfig, so FromTrevicConfig cannot supply it.
void TrevicConfigObject::SetTreviclyticsGameId(std::string trevic_gameId) {
    _treviclytics_gameId = std::move(trevic_gameId);
}

TrevicConfig TrevicConfigObject::ToTrevicConfig() const {
    TrevicConfig c;
// For adjust_appToken this expands to ToRecord(_adjust_appToken, c.adjust_appToken).
#define TREVIC_TO_RECORD(type, name, def, shared, secret) TREVIC_IF_##shared(ToRecord(_##name, c.name);)
    TREVIC_CONFIG_FIELDS(TREVIC_TO_RECORD)
#undef TREVIC_TO_RECORD
    return c;
}

void TrevicConfigObject::FromTrevicConfig(const TrevicConfig& trevicConfig) {
#define TREVIC_FROM_RECORD(type, name, def, shared, secret) \
    TREVIC_IF_##shared(FromRecord(trevicConfig.name, _##name);)
    TREVIC_CONFIG_FIELDS(TREVIC_FROM_RECORD)
#undef TREVIC_FROM_RECORD
}

void TrevicConfigObject::Clear() {
    // The macro below resets every field, so the switches that must survive are saved here and
    // restored after it. Another such switch needs a line in both places.
    const bool treviclyticsDebug = _treviclytics_debugMode;
    const bool usercentricsDebug = _usercentrics_debugMode;
    const bool adjustDebug = _adjust_debugMode;
    const bool appsflyerDebug = _appsflyer_debugMode;
    const bool conversionData = _appsflyer_getConversionData;
// Resets to the type's empty value, not to the table's default: appsflyer_getConversionData
// defaults to true and would become false if it were not restored.
#define TREVIC_CLEAR(type, name, def, shared, secret) _##name = type{};
    TREVIC_CONFIG_FIELDS(TREVIC_CLEAR)
#undef TREVIC_CLEAR
    _treviclytics_debugMode = treviclyticsDebug;
    _usercentrics_debugMode = usercentricsDebug;
    _adjust_debugMode = adjustDebug;
    _appsflyer_debugMode = appsflyerDebug;
    _appsflyer_getConversionData = conversionData;
}

bool TrevicConfigObject::ApplyJson(const nlohmann::json& json, std::string_view source) {
    const std::string where(source);
    if (!json.is_object()) {
        engine::Debug::LogError("TrevicConfigObject: " + where + " is not a JSON object; nothing applied");
        return false;
    }
    bool ok = true;
    std::set<std::string> known;
// Each name is recorded as known even when the JSON lacks it, for the search for unknown members
// afterwards. The value is read into a temporary, so a member of the wrong type cannot disturb the
// field.
#define TREVIC_APPLY(type, name, def, shared, secret)                                                    \
    known.insert(#name);                                                                                 \
    if (auto it = json.find(#name); it != json.end()) {                                                  \
        type value{};                                                                                    \
        if (Read(*it, value)) {                                                                          \
            _##name = std::move(value);                                                                  \
        } else {                                                                                         \
            engine::Debug::LogError("TrevicConfigObject: " + where + ": member \"" #name "\" must be " + \
                                    TypeName(static_cast<const type*>(nullptr)) + "; ignored");          \
            ok = false;                                                                                  \
        }                                                                                                \
    }
    TREVIC_CONFIG_FIELDS(TREVIC_APPLY)
#undef TREVIC_APPLY
    for (const auto& [key, value] : json.items()) {
        if (known.count(key)) continue;
        // The key comes from the input, so it is dumped as JSON to be quoted and escaped in the
        // log line.
        engine::Debug::LogWarning(
            "TrevicConfigObject: " + where + ": unknown member " +
            nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " ignored");
        // The result turns false, but the members accepted above stay applied.
        ok = false;
    }
    return ok;
}

std::optional<nlohmann::json> TrevicConfigObject::ReadFile(const std::filesystem::path& file) {
    std::string error;
    const auto text = engine::files::ReadAll(file, &error);
    if (!text) {
        engine::Debug::LogError("TrevicConfigObject: cannot read " + file.string() + ": " + error);
        return std::nullopt;
    }
    // The parser's messages quote the text near the fault, which may be a
    // key: only the kind of fault and its position are reported. Every JSON
    // exception is caught here, whatever its kind (a number too large for a
    // double, 1e400, is an out_of_range, not a parse_error).
    const std::string failed = "TrevicConfigObject: " + file.string() + " is not valid JSON (";
    // The two specific handlers must come before the general one, which is their base class and
    // would catch their exceptions first.
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        engine::Debug::LogError(failed + "at byte " + std::to_string(e.byte) + "); nothing applied");
    } catch (const nlohmann::json::out_of_range&) {
        engine::Debug::LogError(failed + "a number out of range); nothing applied");
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogError(failed + "error " + std::to_string(e.id) + "); nothing applied");
    }
    return std::nullopt;
}

bool TrevicConfigObject::ApplyFile(const std::filesystem::path& file) {
    const auto json = ReadFile(file);
    // ApplyJson runs only if the file was read and parsed. False can therefore also mean that the
    // file was partly applied.
    return json && ApplyJson(*json, file.filename().string());
}

std::string TrevicConfigObject::ToString() const {
    std::string out = "TrevicConfigObject {";
    bool first = true;
// The first field follows the brace after a space and later ones after a comma, so a fresh object
// starts as TrevicConfigObject { treviclytics_gameId: "", treviclytics_isEnabled: false.
#define TREVIC_SHOW(type, name, def, shared, secret) \
    out += first ? " " : ", ";                       \
    first = false;                                   \
    out += #name ": ";                               \
    Show(out, _##name, secret);
    TREVIC_CONFIG_FIELDS(TREVIC_SHOW)
#undef TREVIC_SHOW
    out += " }";
    return out;
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic

// The preference file ("prefs.json") and the install date stored in it: the
// store never throws; a text that is not a JSON object is one error line that
// shows none of its content; every well-formed entry (one member, "int",
// "float" or "string", of a value its type holds) is kept with the file's
// value and no other; what is kept survives a save and a restart; the
// install date is the stored text when that is a date in the exact form, and
// the current date otherwise.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/support/Check.h"
#include "fuzz/support/Sandbox.h"
#include "kit/version/GameVersionHandler.h"
#include "platform/engine/io/Prefs.h"
#include "platform/engine/io/WallClock.h"

namespace {

using Entries = std::map<std::string, std::variant<int, float, std::string>>;

// The entries the store must keep of a file holding `json`.
Entries WellFormed(const nlohmann::json& json) {
    Entries out;
    for (const auto& [key, v] : json.items()) {
        if (!v.is_object() || v.size() != 1) continue;
        const std::string& type = v.begin().key();
        const nlohmann::json& value = v.begin().value();
        if (type == "int" && value.is_number_integer()) {
            if (value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= INT_MAX
                    : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX)
                out[key] = static_cast<int>(value.get<std::int64_t>());
        } else if (type == "float" && value.is_number() && std::fabs(value.get<double>()) <= FLT_MAX) {
            out[key] = static_cast<float>(value.get<double>());
        } else if (type == "string" && value.is_string()) {
            out[key] = value.get<std::string>();
        }
    }
    return out;
}

// A real calendar date and time of day, worked out apart from the parser.
bool IsRealDate(const engine::DateTime& d) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.year < 0 || d.year > 9999 || d.month < 1 || d.month > 12) return false;
    const int inMonth = days[d.month - 1] + (d.month == 2 && leap);
    return d.day >= 1 && d.day <= inMonth && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 &&
           d.second >= 0 && d.second <= 59;
}

void CheckHolds(engine::Prefs& prefs, const Entries& entries) {
    for (const auto& [key, value] : entries) {
        FUZZ_CHECK(prefs.HasKey(key));
        if (const int* i = std::get_if<int>(&value)) {
            FUZZ_CHECK(prefs.GetInt(key, *i == 0 ? 1 : 0) == *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            FUZZ_CHECK(prefs.GetFloat(key, *f == 0 ? 1.0f : 0.0f) == *f);
        } else {
            const std::string& s = std::get<std::string>(value);
            FUZZ_CHECK(prefs.GetString(key, s + "?") == s);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    fuzz::Sandbox box;
    box.Write("prefs.json", text);
    box.Restart();
    const engine::DateTime now{2026, 12, 31, 19, 30, 0};
    engine::WallClock::Inject([now] { return now; });

    engine::Prefs* prefs = nullptr;
    try {
        prefs = &box.engine().prefs();
    } catch (...) {
        FUZZ_CHECK(!"the preference store threw");
    }
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        const auto errors = box.log().Messages(engine::LogType::Error);
        FUZZ_CHECK(errors.size() == 1);
        FUZZ_CHECK(errors[0] == "Preferences file is not valid and was ignored: " + prefs->file().string());
        FUZZ_CHECK(ovrel::GameVersionHandler::GetInstallDate() == now);
        return 0;
    }
    FUZZ_CHECK(box.log().Messages(engine::LogType::Error).empty());
    const Entries kept = WellFormed(json);
    CheckHolds(*prefs, kept);
    for (const auto& [key, v] : json.items()) FUZZ_CHECK(prefs->HasKey(key) == kept.count(key) > 0);

    // The install date: the stored text exactly, or now.
    const engine::DateTime date = ovrel::GameVersionHandler::GetInstallDate();
    const auto stored = kept.find(ovrel::GameVersionHandler::INSTALL_DATE_KEY);
    const std::string* storedText =
        stored == kept.end() ? nullptr : std::get_if<std::string>(&stored->second);
    const auto parsed = storedText ? engine::DateTime::ParseIso8601(*storedText) : std::nullopt;
    if (parsed) {
        FUZZ_CHECK(date == *parsed);
        FUZZ_CHECK(IsRealDate(date));
        FUZZ_CHECK(date.ToIso8601() == *storedText);
    } else {
        FUZZ_CHECK(date == now);
    }

    // What was kept survives a save and a restart.
    FUZZ_CHECK(prefs->Save());
    box.Restart();
    CheckHolds(box.engine().prefs(), kept);
    FUZZ_CHECK(box.log().Messages(engine::LogType::Error).empty());
    return 0;
}

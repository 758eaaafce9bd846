/*
 * Holds typed values in a map and carries them to and from a JSON file. The constructor loads
 * once; after that the getters and setters touch only the map, so a change reaches the disk at the
 * next Save, which rewrites the whole file. Each value is written as an object with one member
 * named after its type, which keeps an int 2 and a float 2 apart across a restart. The PlayerPrefs
 * functions forward to the store of the current engine.
 */
#include "platform/engine/io/Prefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"

namespace engine {

Prefs::Prefs(std::filesystem::path folder) : folder_(std::move(folder)) {
    Load();
}

void Prefs::Load() {
    // An empty folder makes a store that lives in memory only: nothing is read here, and Save
    // reports success without writing.
    if (folder_.empty() || !std::filesystem::exists(file())) return;
    std::string error;
    const auto text = files::ReadAll(file(), &error);
    if (!text) {
        Debug::LogError("Preferences could not be read: " + error);
        return;
    }
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // which the next test catches.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError("Preferences file is not valid and was ignored: " + file().string());
        return;
    }
    for (const auto& [key, v] : json.items()) {
        // An entry looks like {"int": 5}. One of another shape is skipped on its own, and the rest
        // of the file still loads.
        if (!v.is_object() || v.size() != 1) continue;
        // Numbers that do not fit the stored type are dropped like any other
        // malformed entry, rather than narrowed.
        if (v.contains("int") && v["int"].is_number_integer()) {
            const auto i = v["int"].get<std::int64_t>();
            // Must come before the signed range test: 18446744073709551615 read as a signed 64-bit
            // number becomes -1, which would pass as a valid int.
            if (v["int"].is_number_unsigned() && v["int"].get<std::uint64_t>() > INT_MAX) continue;
            if (i < INT_MIN || i > INT_MAX) continue;
            values_[key] = static_cast<int>(i);
        } else if (v.contains("float") && v["float"].is_number()) {
            // Whole numbers are accepted too, so {"float": 2} loads as 2.0.
            const double d = v["float"].get<double>();
            // 1e39 is a valid double but lies above FLT_MAX, about 3.4e38, so it is dropped. The
            // negated form also refuses NaN, which compares false with everything.
            if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) continue;
            values_[key] = static_cast<float>(d);
        } else if (v.contains("string") && v["string"].is_string()) {
            values_[key] = v["string"].get<std::string>();
        }
    }
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds another type. There is no conversion: a key stored as
    // float 3 returns the default here, although HasKey is true for it.
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

bool Prefs::Save() const {
    if (folder_.empty()) return true;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            // The nested braces build an object with one member, not an array, which is the shape
            // Load expects.
            json[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            json[key] = {{"float", *f}};
        } else {
            json[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    std::string error;
    std::string text;
    try {
        // The replace handler writes invalid UTF-8 in a key or string as the replacement
        // character; the default handler would throw, and one bad string would stop the whole
        // save.
        text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Preferences could not be saved: ") + e.what());
        return false;
    }
    if (!files::WriteAtomic(file(), text, &error)) {
        Debug::LogError("Preferences could not be saved: " + error);
        return false;
    }
    return true;
}

namespace PlayerPrefs {
int GetInt(const std::string& key, int defaultValue) {
    return Engine::Current().prefs().GetInt(key, defaultValue);
}
float GetFloat(const std::string& key, float defaultValue) {
    return Engine::Current().prefs().GetFloat(key, defaultValue);
}
std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Engine::Current().prefs().GetString(key, defaultValue);
}
void SetInt(const std::string& key, int value) {
    Engine::Current().prefs().SetInt(key, value);
}
void SetFloat(const std::string& key, float value) {
    Engine::Current().prefs().SetFloat(key, value);
}
void SetString(const std::string& key, const std::string& value) {
    Engine::Current().prefs().SetString(key, value);
}
bool HasKey(const std::string& key) {
    return Engine::Current().prefs().HasKey(key);
}
void DeleteKey(const std::string& key) {
    Engine::Current().prefs().DeleteKey(key);
}
void DeleteAll() {
    Engine::Current().prefs().DeleteAll();
}
void Save() {
    // The result is not passed on, so callers of this form learn of a failure only from the log.
    Engine::Current().prefs().Save();
}
}  // namespace PlayerPrefs

}  // namespace engine

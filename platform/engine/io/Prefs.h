#pragma once
// The preference store: typed int, float and string values by key, kept in
// one file ("prefs.json") in the data folder. The file is read when the store
// is first used and written atomically on Save and when the app quits.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
  public:
    explicit Prefs(std::filesystem::path folder);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    // Writes the file; false (with an error line) when it cannot be written.
    bool Save() const;

    std::filesystem::path file() const { return folder_ / "prefs.json"; }

  private:
    void Load();
    std::filesystem::path folder_;
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

// Static access to the running engine's store.
namespace PlayerPrefs {
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();
}  // namespace PlayerPrefs

}  // namespace engine
